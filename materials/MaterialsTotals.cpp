/*
 * Builds the bar's captions, profit text and column positions from the arguments alone, keeping no
 * state; both caption builders share one word lookup.
 */
#include "MaterialsTotals.h"

#include "Numbers.h"

namespace {
const char* const kWords[kMaterialsTotals] = {"材料金額", "材料數量", "商品金額", "商品數量",
                                              "共計金額", "共計數量", "商品利潤"};
}

QString materialsTotalsWord(int label)
{
    const int i = label - kFirstMaterialsTotal;
    // A label outside 20..26 gives a null string, leaving its captions without a word.
    return i >= 0 && i < kMaterialsTotals ? QString::fromUtf8(kWords[i]) : QString();
}

QString materialsTotalsCaption(int label, const QString& number)
{
    return materialsTotalsWord(label) + QLatin1Char(' ') + number;
}

QString materialsTotalsResetText(int label) { return materialsTotalsWord(label) + QStringLiteral("：0"); }

QString goodsProfitText(const QString& purchase, const QString& selling, const QString& quantity)
{
    return plainText((parseLenient(selling) - parseLenient(purchase)) * parseLenient(quantity));
}

MaterialsBarLayout materialsBarLayout(float left20, float left21, const std::array<float, kMaterialsTotals>& widths)
{
    MaterialsBarLayout out;
    std::array<float, kMaterialsTotals>& l = out.lefts;
    // Reads the lefts when called, so columns must be filled left to right: lefts of 100 with
    // widths 900 and 700 give 100 + 900 + 240 = 1240.
    const auto rightOfPair = [&](int up, int down) {
        return widths[up] > widths[down] ? l[up] + widths[up] + 240 : l[down] + widths[down] + 240;
    };
    l[0] = left20;
    l[1] = left21;
    l[2] = l[3] = rightOfPair(0, 1);
    l[4] = l[5] = rightOfPair(2, 3);
    // Only label 24 counts here; a wider 25 below it does not push 26 right.
    l[6] = l[4] + widths[4] + 240;
    out.barWidth = l[6] + widths[6] + 120;
    return out;
}
