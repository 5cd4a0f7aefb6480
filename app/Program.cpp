/*
 * Sets the font density, creates the Qt application with its fonts and translated texts, and opens
 * the main window with the real services.
 */
#include "Program.h"

#include "Fonts.h"

#include <QLibraryInfo>
#include <QLocale>

// density_ is declared before app_ so that this runs before QApplication exists. A value already
// set in the environment is kept.
Program::PixelDensity::PixelDensity()
{
    // The windows are measured in twips at 15 to the pixel; fonts must agree with that.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}

Program::Program(int& argc, char** argv) : app_(argc, argv)
{
    installFontSubstitutions();
    if (qtTexts_.load(QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts_);
}

Program::~Program() = default;

MainWindow& Program::start(const QString& folder)
{
    Services services;
    services.browser = &browser_;
    services.messages = &messages_;
    services.clock = &clock_;
    services.printer = &printer_;
    services.endProgram = [] { QApplication::exit(0); };
    // window_ is the last member, so it is destroyed before the services it points to.
    window_ = std::make_unique<MainWindow>(folder, services, MainWindow::Build::StartScreenFirst);
    window_->load();
    return *window_;
}
