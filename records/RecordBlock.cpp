/*
 * Turns an Analysis into the marked lines of a saved record and back. collectBlock writes a line
 * for each basic row that holds something, one for each cost row and a closing payback line;
 * analysisOfBlock picks the target of each line by its marker and fills a new Analysis. The two
 * must agree on the position of every value, so a change in one needs the matching change in the
 * other; for cost rows both rely on columnsOf. Include boxes are saved as 1 or 0 but read back by
 * a looser or a stricter rule, depending on the kind of line.
 */
#include "RecordBlock.h"

#include "Numbers.h"
#include "TextTable.h"

#include <span>

namespace {

// The index is the equipment category and also its table number, so this order ties saved lines to
// their tables.
const QString kEquipmentMarkers[10] = {
    QStringLiteral("設備_工具"), QStringLiteral("設備_裝修飾"), QStringLiteral("設備_電器"),
    QStringLiteral("設備_桌椅"), QStringLiteral("設備_宣傳"),   QStringLiteral("設備_文具"),
    QStringLiteral("設備_照明"), QStringLiteral("設備_機械"),   QStringLiteral("設備_清潔"),
    QStringLiteral("設備_其他"),
};

// A cell's leading number is not 0; a number too large to read counts as one that is not 0.
bool holdsNumber(const QString& text)
{
    bool ok = true;
    const double v = parseLenient(text, &ok);
    return !ok || v != 0;
}

記錄行 lineOf(const QString& name, const QString& kind, const QStringList& values)
{
    記錄行 line;
    line.name = name;
    line.marker = kind;
    // Values beyond kRecordValues are dropped and missing ones keep their default, so each kind of
    // line can pass as many as it needs.
    for (qsizetype i = 0; i < values.size() && i < kRecordValues; ++i)
        line.values[static_cast<size_t>(i)] = values[i];
    return line;
}

QStringList rowValues(const CostRow& row, bool goods)
{
    QStringList values = lineCellsOf(row, goods);
    // The tick follows the cells directly: value 6 for an equipment or materials row, value 8 for
    // a goods row. analysisOfBlock reads it at the same places.
    values.append(includeText(row.included));
    return values;
}

// These two orders are the saved layout of a cost row; moving a column would make existing records
// load into the wrong cells.
const CostColumn kRowColumns[] = {CostColumn::Name, CostColumn::Price, CostColumn::Quantity, CostColumn::Total,
                                  CostColumn::Remark};
const CostColumn kGoodsColumns[] = {CostColumn::Name,      CostColumn::Price,  CostColumn::Quantity, CostColumn::Total,
                                    CostColumn::SalePrice, CostColumn::Profit, CostColumn::Remark};

std::span<const CostColumn> columnsOf(bool goods)
{
    if (goods)
        return kGoodsColumns;
    return kRowColumns;
}

// Takes an optional sign, digits and at most one point, with at least one digit somewhere. "-.5"
// and "3." pass; "1e3", "1,000", "." and an empty text do not.
bool isNumberAsAWhole(const QString& value)
{
    const QString t = value.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9') {
            digit = true;
        } else if (t[i] == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

// A k outside 0 to 9 gets the marker of category 9, so the index cannot leave the array.
const QString& marker::設備(int k) { return kEquipmentMarkers[k >= 0 && k < 10 ? k : 9]; }

int marker::equipmentCategoryOf(const QString& text)
{
    for (int k = 0; k < 10; ++k)
        if (kEquipmentMarkers[k] == text)
            return k;
    return -1;
}

const QStringList& 行標記表()
{
    // Built on the first call and then kept, so the returned reference stays valid between calls.
    static const QStringList table = [] {
        QStringList t{marker::場地, marker::電費, marker::水費, marker::員工, marker::包吃, marker::包住, marker::開銷};
        for (const QString& m : kEquipmentMarkers)
            t.append(m);
        t << marker::材料 << marker::商品 << marker::回收期限;
        return t;
    }();
    return table;
}

QString includeText(bool included) { return included ? QStringLiteral("1") : QStringLiteral("0"); }

QStringList lineCellsOf(const CostRow& row, bool goods)
{
    QStringList cells;
    for (const CostColumn c : columnsOf(goods))
        cells.append(row[c]);
    return cells;
}

CostRow costRowOfCells(const QStringList& cells, bool goods, bool included)
{
    CostRow row;
    const std::span<const CostColumn> columns = columnsOf(goods);
    // Stops at the shorter of the two lists: surplus cells are ignored, and columns without a cell
    // stay as CostRow creates them.
    for (size_t i = 0; i < columns.size() && i < static_cast<size_t>(cells.size()); ++i)
        row[columns[i]] = cells[static_cast<qsizetype>(i)];
    row.included = included;
    return row;
}

std::vector<記錄行> collectBlock(const QString& name, const Analysis& a)
{
    const BasicPart& t = a.basic;
    std::vector<記錄行> block;
    const auto add = [&](const QString& kind, const QStringList& values) {
        block.push_back(lineOf(name, kind, values));
    };
    const auto inc = [&](int i) { return includeText(t.基本勾選[static_cast<size_t>(i)]); };

    // The premises line depends on element 0 alone. Elements 7 and 8, which the sheet prints as
    // phone numbers, are not saved and so do not return on load.
    if (!t.基本租金[0].isEmpty())
        add(marker::場地, {t.基本租金[0], t.基本租金[1], t.基本租金[2], t.基本租金[3], t.基本租金[4], t.基本租金[5],
                           t.基本租金[6], inc(0), inc(1), inc(2)});
    // Each of the other basic rows is kept when its monthly cell or its remark holds something.
    const struct {
        const QString& kind;
        const std::array<QString, 4>& cells;
        int box;
    } threeCellRows[] = {{marker::電費, t.使用電費, 3}, {marker::水費, t.使用水費, 4}};
    // A monthly "0" does not count as content: with no remark the row is left out, with a remark
    // it is kept.
    for (const auto& row : threeCellRows)
        if (holdsNumber(row.cells[1]) || !row.cells[3].isEmpty())
            add(row.kind, {row.cells[1], row.cells[2], row.cells[3], inc(row.box)});
    if (holdsNumber(t.員工費用[1]) || !t.員工費用[8].isEmpty())
        add(marker::員工,
            {t.員工費用[1], t.員工費用[2], t.員工費用[3], t.員工費用[6], t.員工費用[7], t.員工費用[8], inc(5)});
    // Element 4 of 員工費用 travels here as the first value, which moves the 包吃費 cells to values 2 to
    // 4 and the tick to value 5.
    if (holdsNumber(t.包吃費[1]) || !t.包吃費[3].isEmpty())
        add(marker::包吃, {t.員工費用[4], t.包吃費[1], t.包吃費[2], t.包吃費[3], inc(6)});
    const struct {
        const QString& kind;
        const std::array<QString, 4>& cells;
        int box;
    } lodgingRows[] = {{marker::包住, t.包住費, 7}, {marker::開銷, t.住宿開銷, 8}};
    for (const auto& row : lodgingRows)
        if (holdsNumber(row.cells[1]) || !row.cells[3].isEmpty())
            add(row.kind, {row.cells[1], row.cells[2], row.cells[3], inc(row.box)});

    // Cost rows are written without a test for content, so blank rows are saved too.
    for (int k = 0; k < kEquipmentTableCount; ++k)
        for (const CostRow& row : a.tables[static_cast<size_t>(k)])
            add(marker::設備(k), rowValues(row, false));
    for (const CostRow& row : a.tables[kMaterialsTable])
        add(marker::材料, rowValues(row, false));
    for (const CostRow& row : a.tables[kGoodsTable])
        add(marker::商品, rowValues(row, true));
    // Added without a condition, so even a blank analysis gives a block of one line.
    add(marker::回收期限, {a.預估金額, a.回收年, a.回收月});
    return block;
}

Analysis analysisOfBlock(const std::vector<記錄行>& lines)
{
    Analysis a;
    BasicPart& b = a.basic;
    const auto tick = [&b](int box, const QString& value) { b.基本勾選[static_cast<size_t>(box)] = includeLenient(value); };
    const auto show = [&b](BasicTable table) { b.tableShown[static_cast<size_t>(table)] = true; };
    const auto addRow = [&a](int table, const 記錄行& line, bool included) {
        auto& rows = a.tables[static_cast<size_t>(table)];
        // The size before the push is the index of the new row. Once that is no longer valid,
        // further lines for this table are passed over without an error.
        if (!TextTable::validRow(static_cast<int>(rows.size())))
            return;
        const bool goods = table == kGoodsTable;
        const qsizetype cells = static_cast<qsizetype>(columnsOf(goods).size());
        QStringList values;
        // The cells count from 0 but the line's values from 1, hence the + 1.
        for (qsizetype c = 0; c < cells; ++c)
            values.append(line.value(static_cast<int>(c) + 1));
        rows.push_back(costRowOfCells(values, goods, included));
    };

    // Order between lines matters only within one kind, where a later basic line overwrites an
    // earlier one and cost rows keep their sequence. A marker that matches no branch is ignored.
    for (const 記錄行& line : lines) {
        const QString& m = line.marker;
        if (m == marker::場地) {
            for (int i = 0; i <= 6; ++i)
                b.基本租金[static_cast<size_t>(i)] = line.value(i + 1);
            // Values 8 to 10 hold the ticks for boxes 0 to 2: rent, deposit and transfer fee.
            for (int box = 0; box < 3; ++box)
                tick(box, line.value(8 + box));
            show(BasicTable::Premises);
        } else if (m == marker::電費 || m == marker::水費) {
            auto& cells = m == marker::電費 ? b.使用電費 : b.使用水費;
            for (int i = 1; i <= 3; ++i)
                cells[static_cast<size_t>(i)] = line.value(i);
            tick(m == marker::電費 ? 3 : 4, line.value(4));
            show(BasicTable::Utilities);
        } else if (m == marker::員工) {
            // Value and element numbers part ways here: values 1 to 3 go to elements 1 to 3, but
            // values 4 to 6 go to elements 6 to 8. Element 4 is filled by the 包吃 line.
            const int cells[] = {1, 2, 3, 6, 7, 8};
            for (int i = 0; i < 6; ++i)
                b.員工費用[static_cast<size_t>(cells[i])] = line.value(i + 1);
            tick(5, line.value(7));
            show(BasicTable::Staff);
        } else if (m == marker::包吃) {
            b.員工費用[4] = line.value(1);
            for (int i = 1; i <= 3; ++i)
                b.包吃費[static_cast<size_t>(i)] = line.value(i + 1);
            tick(6, line.value(5));
            show(BasicTable::Staff);
        } else if (m == marker::包住 || m == marker::開銷) {
            auto& cells = m == marker::包住 ? b.包住費 : b.住宿開銷;
            for (int i = 1; i <= 3; ++i)
                cells[static_cast<size_t>(i)] = line.value(i);
            tick(m == marker::包住 ? 7 : 8, line.value(4));
            show(BasicTable::Staff);
        } else if (const int k = marker::equipmentCategoryOf(m); k >= 0) {
            // A value the category reads strictly and cannot take leaves the new row's box as
            // it comes, unticked.
            addRow(k, line, equipmentInclude(k, line.value(6)).value_or(false));
        } else if (m == marker::材料 || m == marker::商品) {
            const bool goods = m == marker::商品;
            addRow(goods ? kGoodsTable : kMaterialsTable, line, includeLenient(line.value(goods ? 8 : 6)));
            // Depends on the line being there, not on whether addRow had room for its row.
            a.materialsOpen = true;
        } else if (m == marker::回收期限) {
            a.預估金額 = line.value(1);
            a.回收年 = line.value(2);
            a.回收月 = line.value(3);
        }
    }
    return a;
}

// Rounding decides, not the sign: "0.5" goes to the even 0 and unticks, "0.6" becomes 1 and ticks,
// and "-1" ticks as well.
bool includeLenient(const QString& value) { return roundHalfEven(parseLenient(value)) != 0; }

std::optional<bool> includeStrict(const QString& value)
{
    // The form is checked first because the lenient reading would take "1x" as 1. Here it gives no
    // value, and the caller decides what that means.
    if (!isNumberAsAWhole(value))
        return std::nullopt;
    return includeLenient(value);
}

std::optional<bool> equipmentInclude(int k, const QString& value)
{
    // A saved "1x" therefore ticks a row in categories 0 and 1, while in the others the result is
    // empty and analysisOfBlock leaves the row unticked.
    if (k == 0 || k == 1)
        return includeLenient(value);
    return includeStrict(value);
}

