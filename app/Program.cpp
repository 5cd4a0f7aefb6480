#include "Program.h"

#include "Fonts.h"
#include "Toolkit.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt stops with abort(), and a core dump, when it finds no display to open a window on; whoever
// started the program from a terminal is told what it needs instead.
void startingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        qtHandler(type, context, text);
        return;
    }
    std::fputs("cost-analyser: no display to open the window on. The program needs a desktop; "
               "without one, start it under a virtual display: xvfb-run -a scripts/run.sh\n",
               stderr);
    std::_Exit(1);
}

} // namespace

Program::Toolkit::Toolkit() { prepareToolkit(); }

Program::DisplayCheck::DisplayCheck() { qtHandler = qInstallMessageHandler(startingHandler); }

Program::Program(int& argc, char** argv) : app_(argc, argv)
{
    qInstallMessageHandler(qtHandler);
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
