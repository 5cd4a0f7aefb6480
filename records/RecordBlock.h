#pragma once

#include "RecordFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What one saved analysis holds: the 行標記 of each kind of line, the texts of the window that a
// save turns into a block of 記錄行, and how a load reads an include state back.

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

// One row of a cost table: its cell captions in the order of the line's values, and its include box.
struct CostRowTexts {
    QStringList cells;
    bool included = false;
};

// The texts the window shows, by the element index of each cell array.
struct AnalysisTexts {
    std::array<QString, 7> 基本租金;
    std::array<QString, 4> 使用電費, 使用水費, 包吃費, 包住費, 住宿開銷;
    std::array<QString, 9> 員工費用;
    std::array<bool, 9> 基本勾選{};
    std::array<std::vector<CostRowTexts>, 10> 設備;
    std::vector<CostRowTexts> 材料; // 名稱, 金額, 數量, 共計, 備註
    std::vector<CostRowTexts> 商品; // 名稱, 金額, 數量, 共計, 售價, 利潤, 備註
    QString 預估金額;
    QString 回收年 = QStringLiteral("年");
    QString 回收月 = QStringLiteral("月");
};

// The block of one analysis in the order of 行標記表: a basic row only when it holds something,
// one line per table row, the payback line always last. Nothing caps the number of lines.
std::vector<記錄行> collectBlock(const QString& name, const AnalysisTexts& texts);

QString includeText(bool included); // "1" or "0"

// An include box from its saved value. Lenient: the leading number, to the nearest whole number
// (halves to even); anything but 0 ticks, an empty or non-numeric value unticks. Strict: the value
// must be a number as a whole, else nothing is set.
bool includeLenient(const QString& value);
std::optional<bool> includeStrict(const QString& value);
// Equipment category k: the tools and the decoration rows read leniently, the eight others
// strictly.
std::optional<bool> equipmentInclude(int k, const QString& value);
// The row table's include flag for a saved value: "1" where the lenient rule ticks, else "0".
QString includeFlag(const QString& value);
