#pragma once

#include "Analysis.h"
#include "RecordFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What one saved analysis holds: the 行標記 of each kind of line, the block of 記錄行 a save makes
// of an analysis, the analysis a load reads out of one, and how an include state reads back.

namespace marker {
inline const QString 場地 = QStringLiteral("基本_場地");
inline const QString 電費 = QStringLiteral("基本_電費");
inline const QString 水費 = QStringLiteral("基本_水費");
inline const QString 員工 = QStringLiteral("基本_員工");
inline const QString 包吃 = QStringLiteral("基本_包吃");
inline const QString 包住 = QStringLiteral("基本_包住");
inline const QString 開銷 = QStringLiteral("基本_開銷");
inline const QString 材料 = QStringLiteral("原料_材料");
inline const QString 商品 = QStringLiteral("原料_商品");
inline const QString 回收期限 = QStringLiteral("回收期限");
// The marker of equipment category k (0..9); category 1 is "設備_裝修飾".
const QString& 設備(int k);
// The category whose marker this is, or -1.
int equipmentCategoryOf(const QString& text);
} // namespace marker

// The twenty markers in the order their lines stand in a block.
const QStringList& 行標記表();

// A cost row's cells in the order of its line's values: 名稱, 金額, 數量, 共計, 備註; a goods
// row 名稱, 金額, 數量, 共計, 售價, 利潤, 備註.
QStringList lineCellsOf(const CostRow& row, bool goods);
CostRow costRowOfCells(const QStringList& cells, bool goods, bool included);

// The block of one analysis in the order of 行標記表: a basic row only when it holds something
// (the premises' address, remark and kind, never their phone numbers), one line per table row, the
// payback line always last. Nothing caps the number of lines.
std::vector<記錄行> collectBlock(const QString& name, const Analysis& analysis);

// What a load makes of the lines of one name in a fresh window: each basic line fills its cells and
// include boxes and shows its table, later lines of a kind over earlier ones; each table line adds
// a row, beyond the 16-bit row count none; the materials section opens for a materials or goods
// row; the last payback line gives the estimate and the period.
Analysis analysisOfBlock(const std::vector<記錄行>& lines);

QString includeText(bool included); // "1" or "0"

// An include box from its saved value. Lenient: the leading number, to the nearest whole number
// (halves to even); anything but 0 ticks, an empty or non-numeric value unticks. Strict: the value
// must be a number as a whole, else nothing is set.
bool includeLenient(const QString& value);
std::optional<bool> includeStrict(const QString& value);
// Equipment category k: the tools and the decoration rows read leniently, the eight others
// strictly.
std::optional<bool> equipmentInclude(int k, const QString& value);
