#pragma once

#include "CatalogueFile.h"
#include "TextTable.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The equipment lines of the catalogue file: field 1 the category word, 2 the name, 3 the unit
// price, 4 the quantity, 5 the stored total, 6 to 12 empty texts, 13 the note.

// Columns of the catalogue table 設備目錄(k).
namespace equipment_catalogue {
inline constexpr int kName = 0, kPrice = 1, kQuantity = 2, kNote = 3, kRunningSum = 4, kStoredTotal = 5;
inline constexpr int kColumns = 6;
} // namespace equipment_catalogue

// The kinds of the ten categories, by k: the running sum adds the unit price alone.
const std::vector<CatalogueKind>& equipmentCatalogueKinds();

// Unit price times quantity to the nearest whole number, halves to the even neighbour, in 64 bits
// (saturating far beyond any real price).
qint64 storedTotal(double price, double quantity);

// The line an add writes: price and quantity as the bare leading numbers of what was typed.
std::optional<QByteArray> addedEquipmentLine(const QString& word, const QString& name, const QString& price,
                                             const QString& quantity, const QString& note);

// The line a category rewrite writes for catalogue row `row`: price and quantity as quoted texts,
// unchanged.
std::optional<QByteArray> rewrittenEquipmentLine(const QString& word, const TextTable& catalogue, int row);

// The lines a rewrite of one category writes: rows 0 .. entries-1 whose name is not empty.
std::vector<std::optional<QByteArray>> rewrittenEquipmentLines(const QString& word, const TextTable& catalogue,
                                                               int entries);
