// The real window with the equipment frame and the materials frame open, for looking at the
// materials frame under a virtual display and driving it with xdotool. Not a test: the screenshot
// script tests/materials/shot.sh runs it.

#include "Fonts.h"
#include "MainWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    if (argc < 2)
        return 2;
    QtMessageBox messages;
    QtBrowser browser;
    SystemClock clock;
    Services services;
    services.messages = &messages;
    services.browser = &browser;
    services.clock = &clock;
    services.endProgram = [] { QCoreApplication::quit(); };
    MainWindow window(QString::fromLocal8Bit(argv[1]), services);
    window.showWindow = [&window] {
        window.模擬分析->setGeometry(0, 0, 1280, 1024);
        window.模擬分析->show();
    };
    window.load();
    // Once a new analysis has started (the summary bar is shown), open the equipment frame the
    // way the basic frame's button does; the materials frame is then one click away.
    Shell& s = window.shell;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!s.總計框->visible() || s.增加設備框->visible())
            return;
        s.增加設備框->place(0, 120, s.設備類->width(), s.設備類->height());
        s.增加設備框->show();
        Shell::call(s.外框排列);
        Shell::call(s.基本框排列位置);
        Shell::call(s.總計框排列位置);
    });
    poll.start(200);
    return app.exec();
}
