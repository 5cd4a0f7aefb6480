#pragma once

#include "SheetSurface.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <vector>

// The working state of one drawing of the sheet, from the measuring reset to the last box, and the
// ruled-table procedure every table of the sheet shares. The working position, the row counter and
// the line height are 16-bit like the values the sheet has always kept; a step whose result leaves
// that range is skipped and the value stays as it was, exactly like a surface call that fails.
class SheetDrawing {
public:
    static constexpr int kRows = 601; // 列印表格 rows 0..600; row 0 unused, row 1 the header
    static constexpr int kColumns = 7;

    enum class Ending { Open, Closed };

    // A totals cell: one line, or two lines one text line of the surface's font apart.
    struct TotalsCell {
        QString first;
        QString second;
        bool pair = true;
    };

    SheetDrawing(SheetSurface& surface, SheetMeasurer& measurer);

    SheetSurface& surface() { return surface_; }

    // 行高
    int16_t lineHeight() const { return lineHeight_; }
    void setLineHeight(int twips);

    // The working position and the block origin.
    int16_t currentX() const { return currentX_; }
    int16_t currentY() const { return currentY_; }
    bool setCurrentX(double twips);
    bool setCurrentY(double twips);
    qint32 originX() const { return originX_; }
    qint32 originY() const { return originY_; }
    bool setOriginX(double twips);
    // The block origin from an anchor's corner: x = left + 90, y = top + 45 + extraTop, each to the
    // nearest twip; the working position starts there too.
    void takeOrigin(double anchorLeft, double anchorTop, double extraTop);
    // Only the origin x again, for a further table of the same block.
    void retakeOriginX(double anchorLeft);

    // The widest text measured since the last reset.
    void resetWidest() { widest_ = 0.0; }
    void measure(const QString& text);
    double widest() const { return widest_; }

    // Surface steps at the sheet's own position.
    void placeAt(int x, int y);
    void write(const QString& text) { surface_.printLine(text); }
    void rule(int x1, int y1, int x2, int y2) { surface_.box(x1, y1, x2, y2); }

    // 列印表格 and its row counter.
    int16_t rowCounter() const { return counter_; }
    void startTable(const QStringList& header);
    void storeRow(const QStringList& texts);
    QString cell(int row, int column, bool* ok) const;

    // 表格繪製: rows 1..counter-1, columns 0..columns-1, texts of column 0 at (x0, y0).
    void drawTable(int columns, qint32 x0, qint32 y0, Ending ending);
    // 總結格繪製, from where a closed table left the working position.
    void drawTotalsCells(const QList<TotalsCell>& cells);

private:
    void writeRow(const QStringList& texts);
    bool setCounter(int value);

    SheetSurface& surface_;
    SheetMeasurer& measurer_;
    int16_t lineHeight_ = 0;
    int16_t currentX_ = 0;
    int16_t currentY_ = 0;
    int16_t counter_ = 0;
    qint32 originX_ = 0;
    qint32 originY_ = 0;
    double widest_ = 0.0;
    std::vector<QString> table_;
};
