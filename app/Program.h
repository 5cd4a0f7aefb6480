#pragma once

#include "MainWindow.h"
#include "Services.h"

#include <QApplication>
#include <QTranslator>
#include <memory>

// The program as it starts: what the toolkit reads of the environment (Toolkit.h), the application with the font
// substitutions and Qt's own texts in Traditional Chinese, the real services, and the main
// window of a folder, loaded.
class Program {
public:
    Program(int& argc, char** argv);
    ~Program();

    // Builds and loads the main window of the data files in `folder`.
    MainWindow& start(const QString& folder);
    int exec() { return QApplication::exec(); }

private:
    struct Toolkit {
        Toolkit();
    } toolkit_;
    // While the application starts: no display to open a window on ends the program with a
    // message and status 1.
    struct DisplayCheck {
        DisplayCheck();
    } displayCheck_;
    QApplication app_;
    QTranslator qtTexts_;
    QtBrowser browser_;
    QtMessageBox messages_;
    SystemClock clock_;
    QtPrinter printer_;
    std::unique_ptr<MainWindow> window_;
};
