#include "Sheet.h"

#include "Categories.h"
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

using Ending = SheetDrawing::Ending;
using TotalsCell = SheetDrawing::TotalsCell;

// One drawing of the body: the window's controls, the panel's options and the working state.
class SheetBody {
public:
    SheetBody(SheetDrawing& d, const SheetSource& source, const SheetOptions& options)
        : d_(d), src_(source), opt_(options)
    {
    }

    void basicBlock();
    void equipmentBlock();
    void materialsBlock();
    void summaryBlock();

private:
    // 列印篩選: with "ticked rows only" a row passes only when its include box is ticked.
    bool passes(const QString& box, int index) const { return !opt_.列印勾選[0] || src_.ticked(box, index); }
    QString cap(const QString& name, int index = -1) const { return src_.caption(name, index); }
    // Row counts are 16-bit in the window; anything else is taken as far as it can go.
    int rows(const QString& name, int index = -1) const { return std::clamp(src_.count(name, index), 0, 32767); }
    // The following origin of a further table in the same block.
    qint32 followingY() const { return static_cast<qint32>(d_.currentY()) - 165; }

    void premisesBox();
    void utilitiesTable();
    void staffSummaryTable();
    void staffCostTable();
    void goodsTable();
    void boxedCell(const QString& text, qint32 left, qint32& right);

    SheetDrawing& d_;
    const SheetSource& src_;
    const SheetOptions& opt_;
};

void SheetBody::basicBlock()
{
    if (!opt_.列印勾選[1])
        return;
    d_.takeOrigin(opt_.anchorLeft[0], opt_.anchorTop[0], 160.0);
    if (src_.visible("房租表格"))
        premisesBox();
    if (src_.visible("水電表格"))
        utilitiesTable();
    if (src_.visible("員工表格")) {
        staffSummaryTable();
        staffCostTable();
    }
    d_.placeAt(static_cast<int>(d_.originX()) - 90, d_.currentY() - d_.lineHeight());
    d_.write(cap("基本共計", 0) + kSeparator + cap("基本共計", 1));
}

void SheetBody::premisesBox()
{
    const auto label = [&](int i) { return cap("說明項目A", i); };
    const auto value = [&](int i) { return cap("基本租金", i); };
    const qint32 x0 = d_.originX();
    const qint32 y0 = d_.originY();
    const double lh = d_.lineHeight();
    int n = 0;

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
    if (passes("基本勾選", 0))
        nextLine(rent);
    d_.measure(rent);

    // Deposit and transfer fee share a line; with ticked rows only, the line keeps the ticked parts.
    const QString deposit = label(2) + kColon + value(3);
    const QString fee = label(7) + kColon + value(4);
    const QString depositAndFee = deposit + kSeparator + fee;
    if (!opt_.列印勾選[0]) {
        nextLine(depositAndFee);
    } else {
        const bool withDeposit = src_.ticked("基本勾選", 1);
        const bool withFee = src_.ticked("基本勾選", 2);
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

    d_.setCurrentY(d_.currentY() + lh);
    d_.setCurrentX(d_.widest() + 60.0 + x0);
    const int left = static_cast<int>(x0) - 90;
    const int top = static_cast<int>(y0) - 45;
    d_.rule(left, top, left, d_.currentY() - 45);
    d_.rule(d_.currentX(), top, d_.currentX(), d_.currentY() - 45);
    d_.setCurrentY(y0);
    for (int k = 0; k <= n; ++k) {
        d_.rule(left, d_.currentY() - 45, d_.currentX(), d_.currentY() - 45);
        d_.setCurrentY(d_.currentY() + lh);
    }
}

void SheetBody::utilitiesTable()
{
    d_.startTable({"項目", "每月", "每天", "備註"});
    if (passes("基本勾選", 3))
        d_.storeRow({"電費", cap("使用電費", 1), cap("使用電費", 2), cap("使用電費", 3)});
    if (passes("基本勾選", 4))
        d_.storeRow({"水費", cap("使用水費", 1), cap("使用水費", 2), cap("使用水費", 3)});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    d_.drawTable(4, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::staffSummaryTable()
{
    d_.startTable({"項目", "每月工資", "人數", "共計", "每天伙食"});
    d_.storeRow({"員工", cap("員工費用", 1), cap("員工費用", 2), cap("員工費用", 3), cap("員工費用", 4)});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    d_.drawTable(5, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::staffCostTable()
{
    struct CostRow {
        const char* label;
        const char* cells;
        int first;
        int box;
    };
    static const CostRow kRows[] = {
        {"員工", "員工費用", 6, 5},
        {"伙食", "包吃費", 1, 6},
        {"住宿", "包住費", 1, 7},
        {"開銷", "住宿開銷", 1, 8},
    };
    d_.startTable({"項目", "每月", "每天", "備註"});
    for (const CostRow& r : kRows)
        if (passes("基本勾選", r.box))
            d_.storeRow({r.label, cap(r.cells, r.first), cap(r.cells, r.first + 1), cap(r.cells, r.first + 2)});
    d_.retakeOriginX(opt_.anchorLeft[0]);
    d_.drawTable(4, d_.originX(), followingY(), Ending::Open);
}

void SheetBody::equipmentBlock()
{
    if (!opt_.列印勾選[2])
        return;
    d_.startTable({"名稱", "金額", "數量", "共計", "備註"});
    for (const Category& category : equipmentCategories()) {
        const QString& p = category.prefix;
        const int count = rows("設備明細筆數", category.k);
        for (int i = 0; i < count; ++i)
            if (passes(p + "勾選", i))
                d_.storeRow({cap(p + "名稱", i), cap(p + "金額", i), cap(p + "數量", i), cap(p + "共計", i),
                             cap(p + "備註", i)});
    }
    d_.takeOrigin(opt_.anchorLeft[1], opt_.anchorTop[1], 0.0);
    d_.drawTable(5, d_.originX(), d_.originY(), Ending::Closed);
    QList<TotalsCell> cells;
    for (int c = 0; c < 12; c += 2)
        cells.append({cap("總結說明", c), cap("總結說明", c + 1), true});
    d_.drawTotalsCells(cells);
}

void SheetBody::materialsBlock()
{
    if (!opt_.列印勾選[3])
        return;
    d_.startTable({"製造材料", "金額", "數量", "共計", "備註"});
    const int count = rows("材料明細筆數");
    for (int i = 0; i < count; ++i)
        if (passes("材料勾選", i))
            d_.storeRow(
                {cap("材料名稱", i), cap("材料金額", i), cap("材料數量", i), cap("材料共計", i), cap("材料備註", i)});
    d_.takeOrigin(opt_.anchorLeft[2], opt_.anchorTop[2], 0.0);
    d_.drawTable(5, d_.originX(), d_.originY(), Ending::Open);
    goodsTable();
}

void SheetBody::goodsTable()
{
    d_.startTable({"出售商品", "金額", "數量", "共計", "出售價", "利潤", "備註"});
    const int count = rows("商品明細筆數");
    for (int i = 0; i < count; ++i)
        if (passes("商品勾選", i))
            d_.storeRow({cap("商品名稱", i), cap("商品金額", i), cap("商品數量", i), cap("商品共計", i),
                         cap("商品售價", i), cap("商品利潤", i), cap("商品備註", i)});
    d_.retakeOriginX(opt_.anchorLeft[2]);
    d_.drawTable(7, d_.originX(), followingY(), Ending::Closed);
    d_.drawTotalsCells({
        {cap("總結說明", 20), cap("總結說明", 21), true},
        {cap("總結說明", 22), cap("總結說明", 23), true},
        {cap("總結說明", 24), cap("總結說明", 25), true},
        {cap("總結說明", 26), QString(), false},
    });
}

// 框格繪製: one boxed cell of the summary row, its text at the working x on the row's line.
void SheetBody::boxedCell(const QString& text, qint32 left, qint32& right)
{
    d_.surface().setCurrentY(d_.currentY());
    d_.surface().setCurrentX(d_.currentX());
    d_.write(text);
    d_.resetWidest();
    d_.measure(text);
    bool ok = false;
    const qint32 edge = toInt32HalfEven(d_.currentX() + d_.widest() + 60.0, &ok);
    if (ok)
        right = edge;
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
    const QString texts[] = {
        "預估投資金額" + cap("預估金額"),
        cap("成本總計", 0),
        "回本期限:" + cap("回收期限", 0) + cap("回收期限", 1),
        cap("成本總計", 2),
        cap("成本總計", 3),
    };
    qint32 right = 0;
    boxedCell(texts[0], d_.originX() - 90, right);
    for (int k = 1; k < 5; ++k) {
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
        if (distance <= bestDistance) {
            best = e.height;
            bestDistance = distance;
        }
    }
    return best;
}

void drawSheetBody(SheetSurface& surface, SheetMeasurer& measurer, const SheetSource& source,
                   const SheetOptions& options)
{
    SheetDrawing drawing(surface, measurer);
    drawing.resetWidest();
    if (const std::optional<double> size = sheetPointSize(options.文字大小))
        measurer.setFontSize(*size);
    drawing.setLineHeight(lineHeightFor(options.文字大小));

    SheetBody body(drawing, source, options);
    body.basicBlock();
    body.equipmentBlock();
    body.materialsBlock();
    body.summaryBlock();
}
