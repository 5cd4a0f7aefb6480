/*
 * Translates between the catalogue tables and the lines of the catalogue file. The kinds tell the
 * reader which field fills which column, and the line functions write the same fields in the same
 * order, so a change of layout has to be made in both. An added line is built from typed texts, a
 * rewritten one from a table row.
 */
#include "EquipmentLines.h"

#include "Categories.h"
#include "LineFraming.h"
#include "Numbers.h"

namespace ec = equipment_catalogue;

const std::vector<CatalogueKind>& equipmentCatalogueKinds()
{
    // Built once, on the first call; later calls return the same vector.
    static const std::vector<CatalogueKind> kinds = [] {
        std::vector<CatalogueKind> out;
        for (const Category& c : equipmentCategories()) {
            CatalogueKind kind;
            kind.word = c.word;
            // Pairs of table column and field number in the file. The running sum has no field, as
            // it is worked out through sumOf.
            kind.fields = {{ec::kName, 2}, {ec::kPrice, 3}, {ec::kQuantity, 4}, {ec::kNote, 13}, {ec::kStoredTotal, 5}};
            kind.header = {QStringLiteral("名稱"), QStringLiteral("金額"), QStringLiteral("數量"),
                           QStringLiteral("備註"), QStringLiteral("累積費用")};
            kind.sumColumn = ec::kRunningSum;
            kind.sumOf = [](const TextTable& t, int row) { return parseLenient(t.at(row, ec::kPrice)); };
            out.push_back(kind);
        }
        return out;
    }();
    return kinds;
}

// A price of 12.5 gives 12 for quantity 1 and 38 for quantity 3, since 37.5 also goes to the even
// neighbour.
qint64 storedTotal(double price, double quantity) { return toInt64HalfEven(price * quantity); }

namespace {

// Fills fields 6 to 12, so that the note lands in field 13, where the kinds look for it.
LineWriter& sevenEmptyTexts(LineWriter& w)
{
    for (int i = 0; i < 7; ++i)
        w.text(QString());
    return w;
}

} // namespace

std::optional<QByteArray> addedEquipmentLine(const QString& word, const QString& name, const QString& price,
                                             const QString& quantity, const QString& note)
{
    const double p = parseLenient(price);
    const double q = parseLenient(quantity);
    LineWriter w;
    w.text(word).text(name).number(p).number(q).whole(storedTotal(p, q));
    sevenEmptyTexts(w).text(note);
    return w.bytes();
}

std::optional<QByteArray> rewrittenEquipmentLine(const QString& word, const TextTable& catalogue, int row)
{
    const QString price = catalogue.at(row, ec::kPrice);
    const QString quantity = catalogue.at(row, ec::kQuantity);
    LineWriter w;
    w.text(word).text(catalogue.at(row, ec::kName)).text(price).text(quantity);
    // Worked out afresh from price and quantity; the total in the table may date from before an
    // edit.
    w.whole(storedTotal(parseLenient(price), parseLenient(quantity)));
    sevenEmptyTexts(w).text(catalogue.at(row, ec::kNote));
    return w.bytes();
}

std::vector<std::optional<QByteArray>> rewrittenEquipmentLines(const QString& word, const TextTable& catalogue,
                                                               int entries)
{
    std::vector<std::optional<QByteArray>> lines;
    for (int p = 0; p < entries; ++p)
        if (!catalogue.at(p, ec::kName).isEmpty())
            lines.push_back(rewrittenEquipmentLine(word, catalogue, p));
    return lines;
}
