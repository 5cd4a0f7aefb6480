#include "Fonts.h"
#include "MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Building and showing the main window offscreen, as a start of the program does after the
// usage statement was accepted.
static void BuildAndShowMainWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile marker(dir.filePath(QStringLiteral("已經同意使用條約.txt")));
    if (!marker.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the marker");
        return;
    }
    marker.close();
    Services services;
    services.endProgram = [] {};
    for (auto _ : state) {
        MainWindow window(dir.path(), services);
        window.showWindow = [&window] {
            window.模擬分析->resize(800, 600);
            window.模擬分析->show();
        };
        window.load();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.模擬分析);
    }
}
BENCHMARK(BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);
