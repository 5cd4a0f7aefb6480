#pragma once

#include "CatalogueFile.h"
#include "TextTable.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The raw-material and goods lines of the catalogue file, and the columns of the catalogues they fill.
//
// "製造材料": 1 the word, 2 name, 3 amount per unit and 4 quantity as typed (texts), 5 the total as
// a whole number, 6 to 12 empty texts, 13 the note.
// "出售商品": 1 the word, 2 name, 3 purchase price, 4 quantity and 5 selling price as typed, 6 the
// purchase total and 7 the profit as whole numbers, 8 to 12 empty texts, 13 the note.

// 材料目錄: entries in file order, the header row at the count.
namespace materials_catalogue {
inline constexpr int kName = 0, kAmount = 1, kQuantity = 2, kNote = 3, kRunningSum = 4;
inline constexpr int kColumns = 6;     // column 5 is never written
inline constexpr int kListColumns = 5; // what a list line shows: columns 0..4
} // namespace materials_catalogue

// 商品目錄.
namespace goods_catalogue {
inline constexpr int kName = 0, kPurchase = 1, kQuantity = 2, kSelling = 3, kNote = 4, kRunningSum = 5;
inline constexpr int kColumns = 8; // columns 6 and 7 are never written
inline constexpr int kListColumns = 6;
} // namespace goods_catalogue

// How the catalogue read fills 材料目錄 and 商品目錄: the running sum of each kind adds the
// entry's amount (purchase price) times its quantity.
const CatalogueKind& materialsCatalogueKind();
const CatalogueKind& goodsCatalogueKind();

// parse(a) x parse(b) to the nearest whole number, halves to the even neighbour, in 64 bits
// (saturating far beyond any real amount).
qint64 wholeProduct(const QString& a, const QString& b);
// (parse(selling) - parse(purchase)) x parse(quantity), taken the same way.
qint64 wholeProfit(const QString& purchase, const QString& selling, const QString& quantity);

// The line an add or a rewrite writes; nullopt when a text cannot stand in the file.
std::optional<QByteArray> materialLine(const QString& name, const QString& amount, const QString& quantity,
                                       const QString& note);
std::optional<QByteArray> goodsLine(const QString& name, const QString& purchase, const QString& quantity,
                                    const QString& selling, const QString& note);

// The lines a rewrite of the kind writes: catalogue rows 0 .. entries-1 in order, those with an
// empty name left out (that is how an entry is deleted).
std::vector<std::optional<QByteArray>> rewrittenMaterialLines(const TextTable& catalogue, int entries);
std::vector<std::optional<QByteArray>> rewrittenGoodsLines(const TextTable& catalogue, int entries);
