/*
 * Builds the catalogue file's lines for raw materials and goods, and describes to the catalogue
 * reader how such lines fill the two tables. The two kind functions pair table columns with
 * 1-based line fields, so they and the line builders must agree on every position. The builders
 * store amounts as typed and add whole-number totals worked out from them. A rewrite runs each
 * remaining table row through the same builder as a new entry, so both produce the same layout.
 */
#include "MaterialsLines.h"

#include "Categories.h"
#include "LineFraming.h"
#include "Numbers.h"

namespace mc = materials_catalogue;
namespace gc = goods_catalogue;

// Built once, on the first call; the reference stays valid for the rest of the run.
const CatalogueKind& materialsCatalogueKind()
{
    static const CatalogueKind kind = [] {
        CatalogueKind k;
        k.word = rawMaterialsWord();
        // Each pair is table column, then line field. Field 5, the stored total, is not read: the
        // running sum is worked out again from quantity and amount.
        k.fields = {{mc::kName, 2}, {mc::kAmount, 3}, {mc::kQuantity, 4}, {mc::kNote, 13}};
        k.header = {QStringLiteral("名稱"), QStringLiteral("金額"), QStringLiteral("數量"), QStringLiteral("備註"),
                    QStringLiteral("累積金額")};
        k.sumColumn = mc::kRunningSum;
        k.sumOf = [](const TextTable& t, int row) {
            return parseLenient(t.at(row, mc::kQuantity)) * parseLenient(t.at(row, mc::kAmount));
        };
        return k;
    }();
    return kind;
}

const CatalogueKind& goodsCatalogueKind()
{
    static const CatalogueKind kind = [] {
        CatalogueKind k;
        k.word = goodsWord();
        k.fields = {{gc::kName, 2}, {gc::kPurchase, 3}, {gc::kQuantity, 4}, {gc::kSelling, 5}, {gc::kNote, 13}};
        k.header = {QStringLiteral("商品名稱"), QStringLiteral("進貨價"), QStringLiteral("數量"),
                    QStringLiteral("出售價"),   QStringLiteral("備註"),   QStringLiteral("累積金額")};
        k.sumColumn = gc::kRunningSum;
        // The sum uses the purchase price; the selling price plays no part in it.
        k.sumOf = [](const TextTable& t, int row) {
            return parseLenient(t.at(row, gc::kQuantity)) * parseLenient(t.at(row, gc::kPurchase));
        };
        return k;
    }();
    return kind;
}

// The product is rounded, not its factors: 2.5 x 3 = 7.5 gives 8, while 0.5 x 5 = 2.5 gives 2.
qint64 wholeProduct(const QString& a, const QString& b) { return toInt64HalfEven(parseLenient(a) * parseLenient(b)); }

qint64 wholeProfit(const QString& purchase, const QString& selling, const QString& quantity)
{
    // Rounded once, after multiplying: bought at 10, sold at 12.5, quantity 3 gives 7.5 and so 8.
    // A selling price below the purchase price gives a negative profit.
    return toInt64HalfEven((parseLenient(selling) - parseLenient(purchase)) * parseLenient(quantity));
}

namespace {

void emptyTexts(LineWriter& w, int n)
{
    for (int i = 0; i < n; ++i)
        w.text(QString());
}

} // namespace

std::optional<QByteArray> materialLine(const QString& name, const QString& amount, const QString& quantity,
                                       const QString& note)
{
    LineWriter w;
    w.text(rawMaterialsWord()).text(name).text(amount).text(quantity).whole(wholeProduct(amount, quantity));
    // Five fields are written so far; seven empty ones bring the note to field 13, where the
    // reader looks for it.
    emptyTexts(w, 7);
    w.text(note);
    return w.bytes();
}

std::optional<QByteArray> goodsLine(const QString& name, const QString& purchase, const QString& quantity,
                                    const QString& selling, const QString& note)
{
    LineWriter w;
    w.text(goodsWord()).text(name).text(purchase).text(quantity).text(selling);
    w.whole(wholeProduct(purchase, quantity)).whole(wholeProfit(purchase, selling, quantity));
    // Seven fields are written here, so five empty ones are enough to keep the note at field 13.
    emptyTexts(w, 5);
    w.text(note);
    return w.bytes();
}

std::vector<std::optional<QByteArray>> rewrittenMaterialLines(const TextTable& catalogue, int entries)
{
    std::vector<std::optional<QByteArray>> lines;
    for (int r = 0; r < entries; ++r)
        if (!catalogue.at(r, mc::kName).isEmpty())
            lines.push_back(materialLine(catalogue.at(r, mc::kName), catalogue.at(r, mc::kAmount),
                                         catalogue.at(r, mc::kQuantity), catalogue.at(r, mc::kNote)));
    return lines;
}

std::vector<std::optional<QByteArray>> rewrittenGoodsLines(const TextTable& catalogue, int entries)
{
    std::vector<std::optional<QByteArray>> lines;
    for (int r = 0; r < entries; ++r)
        if (!catalogue.at(r, gc::kName).isEmpty())
            lines.push_back(goodsLine(catalogue.at(r, gc::kName), catalogue.at(r, gc::kPurchase),
                                      catalogue.at(r, gc::kQuantity), catalogue.at(r, gc::kSelling),
                                      catalogue.at(r, gc::kNote)));
    return lines;
}
