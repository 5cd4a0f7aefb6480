#include "Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every widget suite runs real widgets on the offscreen platform, at the pixel density the
// twips of the windows assume.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
