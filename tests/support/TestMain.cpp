#include "Fonts.h"
#include "Toolkit.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every widget suite runs real widgets on the offscreen platform, with the toolkit set up as the
// program sets it up.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    prepareToolkit();
    QApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
