/*
 * Lays out ruled tables and totals cells on a surface from a small running state: a 16-bit
 * position, a row counter and the widest text measured so far. A table is filled first with
 * startTable and storeRow, then drawTable prints it column by column and learns each column's
 * width from the texts as it goes. The line height must be set before drawTable, because it starts
 * at 0 and spaces the rows. drawTotalsCells carries on from the position a Closed table leaves.
 */
#include "SheetDrawing.h"

#include "Numbers.h"

#include <limits>

namespace {

bool fitsInt(long long v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// To the nearest twip into a working value; a result out of its range leaves the value as it was.
template <typename T>
bool assignRounded(T& target, double twips, T (*convert)(double, bool*))
{
    bool ok = false;
    const T value = convert(twips, &ok);
    if (ok)
        target = value;
    return ok;
}

} // namespace

SheetDrawing::SheetDrawing(SheetSurface& surface, SheetMeasurer& measurer)
    : surface_(surface), measurer_(measurer), table_(static_cast<size_t>(kRows) * kColumns)
{
}

void SheetDrawing::setLineHeight(int twips)
{
    if (twips >= std::numeric_limits<int16_t>::min() && twips <= std::numeric_limits<int16_t>::max())
        lineHeight_ = static_cast<int16_t>(twips);
}

bool SheetDrawing::setCurrentX(double twips) { return assignRounded(currentX_, twips, toInt16HalfEven); }

bool SheetDrawing::setCurrentY(double twips) { return assignRounded(currentY_, twips, toInt16HalfEven); }

bool SheetDrawing::setOriginX(double twips) { return assignRounded(originX_, twips, toInt32HalfEven); }

void SheetDrawing::takeOrigin(double anchorLeft, double anchorTop, double extraTop)
{
    // 90 and 45 twips are the inset of the text from the block's corner, and drawTable takes the
    // same amounts off again to place its border. With anchorLeft 1000 the origin x is 1090, and a
    // table drawn from there has its left rule at 1000.
    setOriginX(anchorLeft + 90.0);
    assignRounded(originY_, anchorTop + 45.0 + extraTop, toInt32HalfEven);
    setCurrentX(originX_);
    setCurrentY(originY_);
}

void SheetDrawing::retakeOriginX(double anchorLeft) { setOriginX(anchorLeft + 90.0); }

void SheetDrawing::measure(const QString& text)
{
    const double width = measurer_.widthTwips(text);
    if (widest_ < width)
        widest_ = width;
}

void SheetDrawing::placeAt(int x, int y)
{
    surface_.setCurrentX(x);
    surface_.setCurrentY(y);
}

bool SheetDrawing::setCounter(int value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return false;
    counter_ = static_cast<int16_t>(value);
    return true;
}

void SheetDrawing::writeRow(const QStringList& texts)
{
    if (counter_ < 1 || counter_ >= kRows)
        return; // past the table: the row is counted and ruled, but keeps no text
    const int columns = std::min(static_cast<int>(texts.size()), kColumns);
    for (int c = 0; c < columns; ++c)
        table_[static_cast<size_t>(counter_) * kColumns + static_cast<size_t>(c)] = texts[c];
}

void SheetDrawing::startTable(const QStringList& header)
{
    setCounter(1);
    writeRow(header);
    // The counter names the next free row: with two rows stored after the header it stands at 4,
    // and drawTable covers rows 1 to 3.
    setCounter(2);
}

void SheetDrawing::storeRow(const QStringList& texts)
{
    writeRow(texts);
    setCounter(counter_ + 1);
}

QString SheetDrawing::cell(int row, int column, bool* ok) const
{
    *ok = row >= 0 && row < kRows && column >= 0 && column < kColumns;
    if (!*ok)
        return {};
    return table_[static_cast<size_t>(row) * kColumns + static_cast<size_t>(column)];
}

void SheetDrawing::drawTable(int columns, qint32 x0, qint32 y0, Ending ending)
{
    // Worked out in 64 bits, so an x0 near the lower limit cannot overflow before fitsInt has
    // judged the result.
    const long long left = static_cast<long long>(x0) - 90;
    const long long top = static_cast<long long>(y0) - 45;
    const bool rulesFit = fitsInt(left) && fitsInt(top);
    const auto ruleFrom = [&](long long x1, long long y1, long long x2, long long y2) {
        if (rulesFit && fitsInt(x2) && fitsInt(y2))
            rule(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    };

    setCurrentY(y0);
    setCurrentX(x0);
    for (int c = 0; c < columns; ++c) {
        if (c > 0) {
            // With x0 1090 and a widest text of 500, the first column's right rule stands at 1650
            // and the next column's text starts at 1770.
            setCurrentX(currentX_ + 120.0);
            setCurrentY(y0);
        }
        resetWidest();
        for (int r = 1; r < counter_; ++r) {
            // Placed anew for each row, because printLine sets the surface's x to 0 and moves its
            // y by the font's line, not by lineHeight_.
            placeAt(currentX_, currentY_);
            bool ok = false;
            const QString text = cell(r, c, &ok);
            if (ok)
                write(text);
            setCurrentY(currentY_ + static_cast<double>(lineHeight_));
            if (ok)
                measure(text);
        }
        setCurrentX(currentX_ + widest_ + 60.0);
        // currentY_ is now one row below the last text: with y0 1045, line height 300 and counter
        // 4 it is 1945, so the rule ends at 1900.
        if (c == 0)
            ruleFrom(left, top, left, currentY_ - 45LL);
        ruleFrom(currentX_, top, currentX_, currentY_ - 45LL);
    }

    setCurrentY(y0);
    // Draws one rule more than there are rows, for the bottom edge: in the same example at 1000,
    // 1300, 1600 and 1900. currentX_ still holds the last column's right rule.
    for (int r = 1; r <= counter_; ++r) {
        ruleFrom(left, currentY_ - 45LL, currentX_, currentY_ - 45LL);
        setCurrentY(currentY_ + static_cast<double>(lineHeight_));
    }

    if (ending == Ending::Closed) {
        // The loop stepped once past the bottom rule, so going back one row leaves y at the first
        // text line under the table, 1945 in the example.
        setCurrentY(currentY_ - static_cast<double>(lineHeight_));
        setCurrentX(x0);
    }
}

void SheetDrawing::drawTotalsCells(const QList<TotalsCell>& cells)
{
    for (const TotalsCell& c : cells) {
        resetWidest();
        placeAt(currentX_ - 90, currentY_);
        write(c.first);
        measure(c.first);
        if (c.pair) {
            // printLine has already moved the surface down one font line and reset its x, so x
            // alone is set again.
            surface_.setCurrentX(currentX_ - 90);
            write(c.second);
            measure(c.second);
        }
        setCurrentX(currentX_ + widest_ + 120.0);
    }
}
