#pragma once

#include "Figures.h"

#include <QString>

// What the totals labels show: the equipment bar 總結說明(0..11), the materials bar
// 總結說明(20..26), the basic totals 基本共計(0..1) and the summary 成本總計(0, 2, 3). A label shows
// its design text until its figures are first worked out; a table's labels show their reset text
// once its last row is gone.
enum class TotalsLook { Design, Worked, Emptied };

// The categories' totals words and texts, by k.
QString totalsWord(int k);  // "工具 ", ..., "宣傳 ", ...
QString resetText(int k);   // "工具：0", ...
QString initialText(int k); // "工具 0", ..., "招牌 0", ...

inline constexpr int kFirstMaterialsTotal = 20;
inline constexpr int kMaterialsTotals = 7; // 20..26

// 20 材料金額, 21 材料數量, 22 商品金額, 23 商品數量, 24 共計金額, 25 共計數量, 26 商品利潤.
QString materialsTotalsWord(int label);
// The word, a space and the number: "材料金額 37.5".
QString materialsTotalsCaption(int label, const QString& number);
// What a table's labels show once its last row is gone: "材料金額：0" (20, 21, 22, 23, 26).
QString materialsTotalsResetText(int label);

// 總結說明(label) of the equipment bar: 0..9 by the look of category k, 10 the amount and 11 the
// quantity of every category.
QString equipmentTotalsCaption(int label, const Figures& figures, TotalsLook categoryLook);
// 總結說明(label) of the materials bar, 20..26; look is that of the table the label sums (the
// materials for 20 and 21, the goods for 22, 23 and 26; 24 and 25 always show their figure).
QString materialsBarCaption(int label, const Figures& figures, TotalsLook tableLook);
// 基本共計(0) the monthly and (1) the daily basic total.
QString basicTotalsCaption(int i, const Figures& figures, bool worked);
// 成本總計(0) the total investment, (2) the monthly and (3) the daily income needed; (1) the word
// beside the payback boxes.
QString summaryCaption(int i, const Figures& figures, bool worked);
