/*
 * Turns the texts of one analysis into record lines in a fixed order, and reads saved include
 * values back as ticks. collectBlock decides which basic rows deserve a line, while rowValues pads
 * cost rows so that their include flag lands in a fixed place. lineOf then puts the values into
 * the ten slots of a line. For loading there is a lenient and a strict reading of a flag, and
 * equipmentInclude picks one by category.
 */
#include "RecordBlock.h"

#include "Numbers.h"

namespace {

// The position here is the category number, and equipmentCategoryOf matches the whole text.
// Changing a text would make lines saved with the old one come back as -1.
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
    // Values past the tenth are dropped, and slots without a value stay empty.
    for (qsizetype i = 0; i < values.size() && i < kRecordValues; ++i)
        line.values[static_cast<size_t>(i)] = values[i];
    return line;
}

QStringList rowValues(const CostRowTexts& row, qsizetype cells)
{
    QStringList values = row.cells.mid(0, cells);
    // Padding keeps the flag in place: a row of three cells saved with cells = 5 gets two empty
    // texts, and its flag is still value 6.
    while (values.size() < cells)
        values.append(QString());
    values.append(includeText(row.included));
    return values;
}

bool isNumberAsAWhole(const QString& value)
{
    // Accepts an optional sign, then digits with at most one point: "-.5" and "5." pass, while
    // "1e3", "1,000", a lone "." and an empty text do not.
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

// An index outside 0 to 9 falls back to the last category, so the array is never read out of
// bounds.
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

std::vector<記錄行> collectBlock(const QString& name, const AnalysisTexts& t)
{
    std::vector<記錄行> block;
    const auto add = [&](const QString& kind, const QStringList& values) {
        block.push_back(lineOf(name, kind, values));
    };
    const auto inc = [&](int i) { return includeText(t.基本勾選[static_cast<size_t>(i)]); };

    // Seven cells and three flags fill all ten values, so this line has no room for another one.
    if (!t.基本租金[0].isEmpty())
        add(marker::場地, {t.基本租金[0], t.基本租金[1], t.基本租金[2], t.基本租金[3], t.基本租金[4], t.基本租金[5],
                           t.基本租金[6], inc(0), inc(1), inc(2)});
    // Each of the other basic rows is kept when its monthly cell or its remark holds something.
    const struct {
        // Cell 0 of these arrays is not saved. Cells 1 to 3 become values 1 to 3 and the flag is
        // value 4.
        const QString& kind;
        const std::array<QString, 4>& cells;
        int box;
    } threeCellRows[] = {{marker::電費, t.使用電費, 3}, {marker::水費, t.使用水費, 4}};
    for (const auto& row : threeCellRows)
        if (holdsNumber(row.cells[1]) || !row.cells[3].isEmpty())
            add(row.kind, {row.cells[1], row.cells[2], row.cells[3], inc(row.box)});
    // The values close up over the cells left out, so cell 6 becomes value 4 and the flag is value
    // 7. Cell 4 travels in the next line instead.
    if (holdsNumber(t.員工費用[1]) || !t.員工費用[8].isEmpty())
        add(marker::員工,
            {t.員工費用[1], t.員工費用[2], t.員工費用[3], t.員工費用[6], t.員工費用[7], t.員工費用[8], inc(5)});
    if (holdsNumber(t.包吃費[1]) || !t.包吃費[3].isEmpty())
        add(marker::包吃, {t.員工費用[4], t.包吃費[1], t.包吃費[2], t.包吃費[3], inc(6)});
    // Kept apart from the first table because the staff and meal lines must stand between the two
    // pairs to follow the order of 行標記表.
    const struct {
        const QString& kind;
        const std::array<QString, 4>& cells;
        int box;
    } lodgingRows[] = {{marker::包住, t.包住費, 7}, {marker::開銷, t.住宿開銷, 8}};
    for (const auto& row : lodgingRows)
        if (holdsNumber(row.cells[1]) || !row.cells[3].isEmpty())
            add(row.kind, {row.cells[1], row.cells[2], row.cells[3], inc(row.box)});

    for (int k = 0; k < 10; ++k)
        for (const CostRowTexts& row : t.設備[static_cast<size_t>(k)])
            add(marker::設備(k), rowValues(row, 5));
    for (const CostRowTexts& row : t.材料)
        add(marker::材料, rowValues(row, 5));
    for (const CostRowTexts& row : t.商品)
        add(marker::商品, rowValues(row, 7));
    // Added without a condition, so a block is never empty and a saved name has at least one line.
    add(marker::回收期限, {t.預估金額, t.回收年, t.回收月});
    return block;
}

// Rounding comes before the test: "0.5" rounds to 0 and unticks, "1.5" rounds to 2 and ticks, and
// "-1" ticks too.
bool includeLenient(const QString& value) { return roundHalfEven(parseLenient(value)) != 0; }

std::optional<bool> includeStrict(const QString& value)
{
    // The check only guards the form. A value that passes is rounded like a lenient one, so "0.5"
    // gives false here, not nullopt.
    if (!isNumberAsAWhole(value))
        return std::nullopt;
    return includeLenient(value);
}

std::optional<bool> equipmentInclude(int k, const QString& value)
{
    if (k == 0 || k == 1)
        return includeLenient(value);
    return includeStrict(value);
}

QString includeFlag(const QString& value) { return includeText(includeLenient(value)); }
