#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// What the program asks of the operating system, behind small seams so tests never open a
// browser or block on a modal box.
class Browser {
public:
    virtual ~Browser() = default;
    // Returns whether the browser could be asked to open the page; the call does not wait.
    virtual bool open(const QUrl& url) = 0;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A modal box with an OK button; returns when it is closed.
    virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class QtBrowser : public Browser {
public:
    bool open(const QUrl& url) override;
};

class QtMessageBox : public MessageBox {
public:
    void inform(QWidget* parent, const QString& title, const QString& text) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

struct Services {
    Browser* browser = nullptr;
    MessageBox* messages = nullptr;
    Clock* clock = nullptr;
    // Ends the program at once: every window closes, nothing is saved or asked.
    std::function<void()> endProgram;
};
