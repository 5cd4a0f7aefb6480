#pragma once

#include "Services.h"

#include <QStringList>
#include <QUrl>
#include <functional>
#include <vector>

// Services that record what the program asked for instead of doing it.
class RecordingBrowser : public Browser {
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return succeed;
    }
    std::vector<QUrl> opened;
    bool succeed = true;
};

class RecordingMessageBox : public MessageBox {
public:
    void inform(QWidget*, const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
        if (whileShown) whileShown(text);
    }
    QStringList titles;
    QStringList texts;
    // Runs while the "modal" box would be open.
    std::function<void(const QString&)> whileShown;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7));
};
