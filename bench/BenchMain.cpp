#include "Fonts.h"
#include "Toolkit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The benchmarks time real widgets on the offscreen platform, with the toolkit set up as the
// program sets it up; a platform named in QT_QPA_PLATFORM (xcb under xvfb-run) measures the
// window on a display instead.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    prepareToolkit();
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
