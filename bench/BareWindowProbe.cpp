#include "FirstPaint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

// The floor of a start: a bare Qt window with one label, shown as the program shows its window.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    // Qt as it comes: the event loop the program chooses for itself (Toolkit.h) is not the floor's,
    // though a bench that starts this probe passes its own environment on.
    qunsetenv("QT_NO_GLIB");
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QLabel label(QStringLiteral("開店成本分析"), &window);
    label.move(24, 24);
    FirstPaint first(&window);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
