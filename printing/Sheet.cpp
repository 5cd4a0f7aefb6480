/*
 * Draws the printed sheet of one analysis: the basic tables, the equipment list, the materials and
 * goods lists and a row of summary boxes. drawSheetBody sets the measuring font and the line
 * height, then runs the four blocks in turn on one shared SheetDrawing. Each block checks its own
 * print option and takes its origin from its own anchor. Within a block, later tables are placed
 * from the working y that earlier ones left, so the order of calls matters. sheetTotalsOf collects
 * the totals texts beforehand, so drawing needs only the analysis, those texts and the options.
 */
#include "Sheet.h"

#include "AnalysisDocument.h"
#include "Numbers.h"
#include "SheetDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

struct LineHeightEntry {
    int size;
    int height;
};

// Text size against the distance between lines in twips. Keep the sizes ascending: lineHeightFor
// takes the last entry as the largest and gives a tie to the later one.
constexpr std::array<LineHeightEntry, 7> kLineHeights{{
    {9, 225},
    {10, 255},
    {11, 285},
    {12, 325},
    {14, 345},
    {16, 405},
    {18, 425},
}};

const QString kSeparator = QStringLiteral("   ");
const QString kColon = QStringLiteral(":");

// The words of the premises table, by the element of 說明項目A that shows each.
const char* const kPremisesWords[8] = {"項目", "每月租金", "押金", "地址", "電話", "備註", "每天", "轉讓費"};

using Ending = SheetDrawing::Ending;
using TotalsCell = SheetDrawing::TotalsCell;

// One drawing of the body: the analysis, what its totals show, the panel's options and the
// working state.
class SheetBody {
public:
    // Keeps references only, so the drawing, analysis, totals and options must outlive this
    // object; drawSheetBody holds them for the whole run.
    SheetBody(SheetDrawing& d, const Analysis& analysis, const SheetTotals& totals, const SheetOptions& options)
        : d_(d), a_(analysis), basic_(analysis.basic), totals_(totals), opt_(options)
    {
    }

    void basicBlock();
    void equipmentBlock();
    void materialsBlock();
    void summaryBlock();

private:
    // 列印篩選: with "ticked rows only" a row passes only when its include box is ticked.
    bool passes(int basicBox) const { return !opt_.列印勾選[0] || basic_.基本勾選[static_cast<size_t>(basicBox)]; }
    bool passes(const CostRow& row) const { return !opt_.列印勾選[0] || row.included; }
    const QString& cell(BasicArray array, int element) const { return basic_.cell(array, element); }
    const std::vector<CostRow>& rows(int table) const { return a_.tables[static_cast<size_t>(table)]; }
    bool shown(BasicTable table) const { return basic_.tableShown[static_cast<size_t>(table)]; }
    // The following origin of a further table in the same block.
    qint32 followingY() const { return static_cast<qint32>(d_.currentY()) - 165; }

    void premisesBox();
    void utilitiesTable();
    void staffSummaryTable();
    void staffCostTable();
    void goodsTable();
    void boxedCell(const QString& text, qint32 left, qint32& right);

    SheetDrawing& d_;
    const Analysis& a_;
    const BasicPart& basic_;
    const SheetTotals& totals_;
    const SheetOptions& opt_;
};

void SheetBody::basicBlock()
{
    if (!opt_.列印勾選[1])
        return;
    // Puts the origin at left + 90 and top + 45 + 160. An anchor at (500, 1000) gives x 590 and y
    // 1205, so the premises box, ruled 90 to the left and 45 above, starts at (500, 1160).
    d_.takeOrigin(opt_.anchorLeft[0], opt_.anchorTop[0], 160.0);
    if (shown(BasicTable::Premises))
        premisesBox();
    if (shown(BasicTable::Utilities))
        utilitiesTable();
    if (shown(BasicTable::Staff)) {
        staffSummaryTable();
        staffCostTable();
    }
    // One line back from the working y. When the premises box is the only part shown, this sets
    // the totals text 45 twips below its bottom rule.
    d_.placeAt(static_cast<int>(d_.originX()) - 90, d_.currentY() - d_.lineHeight());
    d_.write(totals_.基本共計[0] + kSeparator + totals_.基本共計[1]);
}

// Writes the lines first and rules the box afterwards, because its width and its number of lines
// are known only then. n counts the lines written.
void SheetBody::premisesBox()
{
    const auto label = [](int i) { return QString::fromUtf8(kPremisesWords[i]); };
    const auto value = [&](int i) { return cell(BasicArray::基本租金, i); };
    const qint32 x0 = d_.originX();
    const qint32 y0 = d_.originY();
    const double lh = d_.lineHeight();
    int n = 0;

    // Steps down before writing, so the working y stays on the line last written, wherever the
    // surface's own position has gone.
    const auto nextLine = [&](const QString& text) {
        d_.setCurrentY(d_.currentY() + lh);
        d_.placeAt(x0, d_.currentY());
        d_.write(text);
        ++n;
    };

    d_.resetWidest();
    const QString kind = label(0) + kColon + value(0);
    d_.placeAt(x0, d_.currentY());
    d_.write(kind);
    d_.measure(kind);
    ++n;

    const QString rent = label(1) + kColon + value(1) + kSeparator + label(6) + kColon + value(2);
    if (passes(0))
        nextLine(rent);
    // Measured even when the line is left out, so the ticks change the height of the box but not
    // its width.
    d_.measure(rent);

    // Deposit and transfer fee share a line; with ticked rows only, the line keeps the ticked parts.
    const QString deposit = label(2) + kColon + value(3);
    const QString fee = label(7) + kColon + value(4);
    const QString depositAndFee = deposit + kSeparator + fee;
    if (!opt_.列印勾選[0]) {
        nextLine(depositAndFee);
    } else {
        const bool withDeposit = basic_.基本勾選[1];
        const bool withFee = basic_.基本勾選[2];
        if (withDeposit && withFee)
            nextLine(depositAndFee);
        else if (withDeposit)
            nextLine(deposit);
        else if (withFee)
            nextLine(fee);
    }
    d_.measure(depositAndFee);

    for (const QString& line : {label(3) + kColon + value(5), label(4) + kColon + value(7) + kSeparator + value(8),
                                label(5) + kColon + value(6)}) {
        nextLine(line);
        d_.measure(line);
    }

    // One step below the last line gives the bottom edge. At size 11 with all six lines this is y0
    // + 6 * 285 = y0 + 1710, ruled at y0 + 1665.
    d_.setCurrentY(d_.currentY() + lh);
    d_.setCurrentX(d_.widest() + 60.0 + x0);
    const int left = static_cast<int>(x0) - 90;
    const int top = static_cast<int>(y0) - 45;
    d_.rule(left, top, left, d_.currentY() - 45);
    d_.rule(d_.currentX(), top, d_.currentX(), d_.currentY() - 45);
    d_.setCurrentY(y0);
    // n lines need n + 1 rules, the last one meeting the lower ends of the two uprights. The final
    // step leaves the working y one line height further down, and the next table and the totals
    // line start from there.
    for (int k = 0; k <= n; ++k) {
        d_.rule(left, d_.currentY() - 45, d_.currentX(), d_.currentY() - 45);
        d_.setCurrentY(d_.currentY() + lh);
    }
}

void SheetBody::utilitiesTable()
{
    // With ticked rows only and both boxes clear, the table holds just this header.
    d_.startTable({"項目", "每月", "每天", "備註"});
    if (passes(3))
        d_.storeRow({"電費", basic_.使用電費[1], basic_.使用電費[2], basic_.使用電費[3]});
    if (passes(4))
        d_.storeRow({"水費", basic_.使用水費[1], basic_.使用水費[2], basic_.使用水費[3]});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    // The y comes from whatever was drawn before. Without a premises box it is still the block
    // origin, so an anchor top of 1000 gives 1205 - 165 = 1040.
    d_.drawTable(4, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::staffSummaryTable()
{
    d_.startTable({"項目", "每月工資", "人數", "共計", "每天伙食"});
    const auto& staff = basic_.員工費用;
    // Stored without a tick test, so this row prints even with ticked rows only.
    d_.storeRow({"員工", staff[1], staff[2], staff[3], staff[4]});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    d_.drawTable(5, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::staffCostTable()
{
    struct StaffRow {
        const char* label;
        // The array that gives the three cells, counted from element first: the 員工 row reads
        // elements 6 to 8, as 1 to 4 are in the summary table, and the other rows read 1 to 3.
        BasicArray cells;
        int first;
        int box;
    };
    static const StaffRow kRows[] = {
        {"員工", BasicArray::員工費用, 6, 5},
        {"伙食", BasicArray::包吃費, 1, 6},
        {"住宿", BasicArray::包住費, 1, 7},
        {"開銷", BasicArray::住宿開銷, 1, 8},
    };
    d_.startTable({"項目", "每月", "每天", "備註"});
    for (const StaffRow& r : kRows)
        if (passes(r.box))
            d_.storeRow({r.label, cell(r.cells, r.first), cell(r.cells, r.first + 1), cell(r.cells, r.first + 2)});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    d_.drawTable(4, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::equipmentBlock()
{
    if (!opt_.列印勾選[2])
        return;
    d_.startTable({"名稱", "金額", "數量", "共計", "備註"});
    // All equipment categories run into one table in category order, with nothing between them.
    for (int k = 0; k < kEquipmentTableCount; ++k)
        for (const CostRow& r : rows(k))
            if (passes(r))
                d_.storeRow({r.name, r.price, r.quantity, r.total, r.remark});
    d_.takeOrigin(opt_.anchorLeft[1], opt_.anchorTop[1], 0.0);
    d_.drawTable(5, d_.originX(), d_.originY(), Ending::Closed);
    QList<TotalsCell> cells;
    // Twelve captions make six two-line cells: 0 with 1, 2 with 3, up to 10 with 11. They start
    // where the closed table left the working position, so nothing may move it in between.
    for (size_t c = 0; c < 12; c += 2)
        cells.append({totals_.總結說明[c], totals_.總結說明[c + 1], true});
    d_.drawTotalsCells(cells);
}

void SheetBody::materialsBlock()
{
    if (!opt_.列印勾選[3])
        return;
    d_.startTable({"製造材料", "金額", "數量", "共計", "備註"});
    for (const CostRow& r : rows(kMaterialsTable))
        if (passes(r))
            d_.storeRow({r.name, r.price, r.quantity, r.total, r.remark});
    // The whole block shares this anchor: goodsTable takes only the x from it again and gets its y
    // from where the materials table ended.
    d_.takeOrigin(opt_.anchorLeft[2], opt_.anchorTop[2], 0.0);
    d_.drawTable(5, d_.originX(), d_.originY(), Ending::Open);
    goodsTable();
}

void SheetBody::goodsTable()
{
    d_.startTable({"出售商品", "金額", "數量", "共計", "出售價", "利潤", "備註"});
    for (const CostRow& r : rows(kGoodsTable))
        if (passes(r))
            d_.storeRow({r.name, r.price, r.quantity, r.total, r.salePrice, r.profit, r.remark});
    d_.retakeOriginX(opt_.anchorLeft[2]);
    d_.drawTable(7, d_.originX(), followingY(), Ending::Closed);
    const auto& t = totals_.總結說明;
    // Elements 20 to 25 pair up, while 26 stands alone and is marked as a single line.
    d_.drawTotalsCells({
        {t[20], t[21], true},
        {t[22], t[23], true},
        {t[24], t[25], true},
        {t[26], QString(), false},
    });
}

// 框格繪製: one boxed cell of the summary row, its text at the working x on the row's line.
void SheetBody::boxedCell(const QString& text, qint32 left, qint32& right)
{
    // The surface needs the position again for each box, since printLine sends its x to 0 and its
    // y one line down.
    d_.surface().setCurrentY(d_.currentY());
    d_.surface().setCurrentX(d_.currentX());
    d_.write(text);
    d_.resetWidest();
    d_.measure(text);
    // The right edge is the text's start plus its width plus 60. If the conversion fails, right
    // keeps its earlier value and the box is ruled to that.
    bool ok = false;
    const qint32 edge = toInt32HalfEven(d_.currentX() + d_.widest() + 60.0, &ok);
    if (ok)
        right = edge;
    // Worked out in 64 bits so that an origin near the end of the 32-bit range cannot wrap; a box
    // that does not fit in int is not ruled.
    const long long top = static_cast<long long>(d_.originY()) - 45;
    const long long bottom = top + d_.lineHeight();
    if (top >= std::numeric_limits<int>::min() && bottom <= std::numeric_limits<int>::max())
        d_.rule(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
}

void SheetBody::summaryBlock()
{
    if (!opt_.列印勾選[4])
        return;
    d_.takeOrigin(opt_.anchorLeft[3], opt_.anchorTop[3], 0.0);
    // The third text is put together from the analysis itself; element 1 of 成本總計 is not printed
    // here.
    const QString texts[] = {
        "預估投資金額" + a_.預估金額,
        totals_.成本總計[0],
        "回本期限:" + a_.回收年 + a_.回收月,
        totals_.成本總計[2],
        totals_.成本總計[3],
    };
    qint32 right = 0;
    boxedCell(texts[0], d_.originX() - 90, right);
    for (int k = 1; k < 5; ++k) {
        // Each box starts on the right edge of the one before, so neighbours share a rule. A first
        // text at 590 that is 1000 wide gives a right edge of 1650, and the next text starts at
        // 1770.
        d_.setOriginX(right); // from here on the origin x is the left edge of the box being drawn
        d_.setCurrentX(static_cast<double>(right) + 120.0);
        boxedCell(texts[k], d_.originX(), right);
    }
}

} // namespace

std::optional<double> sheetPointSize(const QString& sizeText)
{
    bool ok = false;
    const double size = sizeText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(size))
        return std::nullopt;
    return size;
}

int lineHeightFor(const QString& sizeText)
{
    const std::optional<double> size = sheetPointSize(sizeText);
    // Not a number: the height of the largest size.
    if (!size)
        return kLineHeights.back().height;
    // A size the list does not hold takes the nearest entry, the taller one on a tie.
    int best = kLineHeights.front().height;
    double bestDistance = std::abs(*size - kLineHeights.front().size);
    for (const LineHeightEntry& e : kLineHeights) {
        const double distance = std::abs(*size - e.size);
        // The <= lets the later entry win a tie: 13 is 1 away from both 12 and 14 and gets 345.
        // Sizes beyond the list take the end entry, so 30 gets 425.
        if (distance <= bestDistance) {
            best = e.height;
            bestDistance = distance;
        }
    }
    return best;
}

SheetTotals sheetTotalsOf(const AnalysisDocument& document)
{
    SheetTotals t;
    const Figures& f = document.figures();
    for (int i = 0; i < 2; ++i)
        t.基本共計[static_cast<size_t>(i)] = basicTotalsCaption(i, f, document.basicWorked());
    // Here i is both the caption number and the table number, so tableLook is asked only where i
    // is an equipment table; the remaining captions take the Worked look.
    for (int i = 0; i < 12; ++i)
        t.總結說明[static_cast<size_t>(i)] =
            equipmentTotalsCaption(i, f, isEquipmentTable(i) ? document.tableLook(i) : TotalsLook::Worked);
    for (int i = kFirstMaterialsTotal; i < kFirstMaterialsTotal + kMaterialsTotals; ++i) {
        const int table = i == 20 || i == 21 ? kMaterialsTable : kGoodsTable;
        t.總結說明[static_cast<size_t>(i)] = materialsBarCaption(i, f, document.tableLook(table));
    }
    for (int i = 0; i < 4; ++i)
        t.成本總計[static_cast<size_t>(i)] = summaryCaption(i, f, document.summaryWorked());
    return t;
}

void drawSheetBody(SheetSurface& surface, SheetMeasurer& measurer, const Analysis& analysis, const SheetTotals& totals,
                   const SheetOptions& options)
{
    SheetDrawing drawing(surface, measurer);
    drawing.resetWidest();
    // Must come before the blocks, because the widths measured there set the box edges. With an
    // unreadable size the measurer keeps the size it has, while the line height becomes 425.
    if (const std::optional<double> size = sheetPointSize(options.文字大小))
        measurer.setFontSize(*size);
    drawing.setLineHeight(lineHeightFor(options.文字大小));

    SheetBody body(drawing, analysis, totals, options);
    body.basicBlock();
    body.equipmentBlock();
    body.materialsBlock();
    body.summaryBlock();
}
