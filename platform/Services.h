#pragma once

#include <QDateTime>
#include <QFont>
#include <QPageSize>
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

// The system printer, drawn on in twips from the printable origin: one page, then endDocument
// sends it.
class Printer {
public:
    virtual ~Printer() = default;
    // Starts the document; false when there is no printer to start it on.
    virtual bool begin(QPageSize::PageSizeId paper, bool landscape, int copies) = 0;
    virtual void setFont(const QString& family, double points, bool bold) = 0;
    // Twips from one line of the current font to the next, on the printer.
    virtual float lineHeight() const = 0;
    // The top of the text stands at y.
    virtual void text(float x, float y, const QString& line) = 0;
    virtual void box(float x1, float y1, float x2, float y2) = 0;
    virtual void line(float x1, float y1, float x2, float y2) = 0;
    virtual void endDocument() = 0;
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

// The default system printer, or, given a file name, a PDF file written in its place.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(const QString& pdfFile = {});
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;
    bool begin(QPageSize::PageSizeId paper, bool landscape, int copies) override;
    void setFont(const QString& family, double points, bool bold) override;
    float lineHeight() const override;
    void text(float x, float y, const QString& line) override;
    void box(float x1, float y1, float x2, float y2) override;
    void line(float x1, float y1, float x2, float y2) override;
    void endDocument() override;

private:
    struct State;
    QString pdfFile_;
    QFont font_;
    State* state_;
};

struct Services {
    Browser* browser = nullptr;
    MessageBox* messages = nullptr;
    Clock* clock = nullptr;
    Printer* printer = nullptr;
    // Ends the program at once: every window closes, nothing is saved or asked.
    std::function<void()> endProgram;
};

// The program's own message box, under its title, over `window`; nothing without a message box.
// A line wider than the screen is cut in its middle with an ellipsis, so the box fits the screen.
void informUser(const Services& services, QWidget* window, const QString& text);
