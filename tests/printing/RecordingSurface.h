#pragma once

#include "SheetSurface.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cmath>

// Records every operation the sheet sends as one line of text, and keeps a current position the way
// a real surface does: writing a line moves y down by the font's own line (fontLine), not by 行高.
class RecordingSurface : public SheetSurface {
public:
    QStringList ops;
    int fontLine = 200;    // the surface's own text line height, deliberately unlike any 行高
    QSet<QString> refused; // operation kinds that fail: "name", "size", "x", "y", "text", "box"

    bool setFontName(const QString& name) override { return record("name", "name " + name); }
    bool setFontSize(double points) override { return record("size", "size " + QString::number(points)); }
    bool setCurrentX(int twips) override
    {
        if (!record("x", QString("x %1").arg(twips)))
            return false;
        x_ = twips;
        return true;
    }
    bool setCurrentY(int twips) override
    {
        if (!record("y", QString("y %1").arg(twips)))
            return false;
        y_ = twips;
        return true;
    }
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    bool printLine(const QString& text) override
    {
        if (!record("text", QString("text %1,%2 %3").arg(x_).arg(y_).arg(text)))
            return false;
        x_ = 0;
        y_ += fontLine;
        return true;
    }
    bool box(int x1, int y1, int x2, int y2) override
    {
        return record("box", QString("box %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2));
    }

    // Only the lines that show on the page: texts and boxes, in order.
    QStringList drawn() const
    {
        QStringList out;
        for (const QString& op : ops)
            if (op.startsWith("text ") || op.startsWith("box "))
                out << op;
        return out;
    }

private:
    bool record(const QString& kind, const QString& line)
    {
        if (refused.contains(kind))
            return false;
        ops << line;
        return true;
    }
    int x_ = 0;
    int y_ = 0;
};

// Widths as the program's Ming face gives them: a single-byte character one unit, any other two,
// one unit being (size × unitPerPoint) twips. Texts in `fixed` have exactly the width given there.
class FakeMeasurer : public SheetMeasurer {
public:
    double unitPerPoint = 10.0;
    QHash<QString, double> fixed;
    QStringList sizes; // every size set, in order
    bool refuseSize = false;

    bool setFontSize(double points) override
    {
        sizes << QString::number(points);
        if (refuseSize)
            return false;
        size_ = points;
        return true;
    }
    double widthTwips(const QString& text) override
    {
        if (fixed.contains(text))
            return fixed.value(text);
        int units = 0;
        for (QChar c : text)
            units += c.unicode() < 0x80 ? 1 : 2;
        return units * size_ * unitPerPoint;
    }
    double size() const { return size_; }

private:
    double size_ = 11.0;
};
