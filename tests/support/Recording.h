#pragma once

#include "Services.h"

#include <QSizeF>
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
        if (whileShown)
            whileShown(text);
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

// Records what would be printed, one line per call.
class RecordingPrinter : public Printer {
public:
    bool begin(QPageSize::PageSizeId paper, bool landscape, int copies) override
    {
        const QSizeF mm = QPageSize::size(paper, QPageSize::Millimeter);
        calls << QStringLiteral("begin %1x%2mm %3 %4").arg(mm.width()).arg(mm.height()).arg(landscape).arg(copies);
        return succeed;
    }
    void setFont(const QString& family, double points, bool bold) override
    {
        calls << QStringLiteral("font %1 %2 %3").arg(family).arg(points).arg(bold);
        fontPoints = points;
    }
    // A line of text is as high as its size in points, at 20 twips to the point.
    float lineHeight() const override { return static_cast<float>(fontPoints * 20); }
    void text(float x, float y, const QString& line) override
    {
        calls << QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(line);
    }
    void box(float x1, float y1, float x2, float y2) override
    {
        calls << QStringLiteral("box %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void line(float x1, float y1, float x2, float y2) override
    {
        calls << QStringLiteral("line %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2);
    }
    void endDocument() override { calls << QStringLiteral("end"); }
    QStringList calls;
    bool succeed = true;
    double fontPoints = 0;
};
