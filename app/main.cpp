#include "Fonts.h"
#include "MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    // The windows are measured in twips at 15 to the pixel; fonts must agree with that.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    installFontSubstitutions();

    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QtBrowser browser;
    QtMessageBox messages;
    SystemClock clock;
    QtPrinter printer;
    Services services;
    services.browser = &browser;
    services.messages = &messages;
    services.clock = &clock;
    services.printer = &printer;
    services.endProgram = [] { QApplication::exit(0); };

    MainWindow window(QCoreApplication::applicationDirPath(), services);
    window.load();
    return QApplication::exec();
}
