#pragma once

#include <QString>

// The sheet's drawing target: the preview page or the printer. Coordinates in whole twips, x right,
// y down from the surface's origin. A call that fails returns false; the sheet skips it and goes on.
class SheetSurface {
public:
    virtual ~SheetSurface() = default;
    virtual bool setFontName(const QString& name) = 0;
    virtual bool setFontSize(double points) = 0;
    virtual bool setCurrentX(int twips) = 0;
    virtual bool setCurrentY(int twips) = 0;
    virtual int currentX() const = 0;
    virtual int currentY() const = 0;
    // Writes one line at the current position in the current font, top of the text at current y;
    // afterwards current x is 0 and current y is one line of the current font lower.
    virtual bool printLine(const QString& text) = 0;
    // Unfilled black rectangle with these corners, thinnest pen; corners sharing x or y make a rule.
    virtual bool box(int x1, int y1, int x2, int y2) = 0;
};

// The hidden measuring label 長度記錄: width in twips of a text at the font size last set.
class SheetMeasurer {
public:
    virtual ~SheetMeasurer() = default;
    virtual bool setFontSize(double points) = 0;
    virtual double widthTwips(const QString& text) = 0;
};
