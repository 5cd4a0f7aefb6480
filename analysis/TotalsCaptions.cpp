/*
 * Turns worked-out figures into the texts of the totals bars, the basic totals and the summary.
 * The caption functions take a label number, the figures and a look or worked flag, and return one
 * text; they keep nothing between calls. For a label they do not know, the equipment, materials
 * bar, basic and summary functions return an empty string. The helpers by category index the
 * category list without testing k themselves, so a caller must pass a valid category, as
 * equipmentTotalsCaption does by asking isEquipmentTable first.
 */
#include "TotalsCaptions.h"

#include "Categories.h"
#include "Numbers.h"

namespace {
// Indexed by label minus kFirstMaterialsTotal, so the order must follow labels 20 to 26: label 22
// reads entry 2, 商品金額.
const char* const kWords[kMaterialsTotals] = {"材料金額", "材料數量", "商品金額", "商品數量",
                                              "共計金額", "共計數量", "商品利潤"};
}

QString totalsWord(int k) { return equipmentCategories()[k].prefix + QLatin1Char(' '); }
QString resetText(int k) { return equipmentCategories()[k].prefix + QStringLiteral("：0"); }
QString initialText(int k)
{
    // Category 4 has a design word of its own; its worked and reset texts use the category's
    // prefix like the others.
    return k == 4 ? QStringLiteral("招牌 0") : equipmentCategories()[k].prefix + QStringLiteral(" 0");
}

QString materialsTotalsWord(int label)
{
    const int i = label - kFirstMaterialsTotal;
    return i >= 0 && i < kMaterialsTotals ? QString::fromUtf8(kWords[i]) : QString();
}

QString materialsTotalsCaption(int label, const QString& number)
{
    return materialsTotalsWord(label) + QLatin1Char(' ') + number;
}

QString materialsTotalsResetText(int label) { return materialsTotalsWord(label) + QStringLiteral("：0"); }

QString equipmentTotalsCaption(int label, const Figures& f, TotalsLook look)
{
    // 10 and 11 are not categories, so they are answered before the table test and whatever the
    // look.
    if (label == 10)
        return QStringLiteral("共計金額 ") + plainText(f.equipmentAmount);
    if (label == 11)
        return QStringLiteral("共計數量 ") + plainText(f.equipmentQuantity);
    if (!isEquipmentTable(label))
        return QString();
    switch (look) {
    case TotalsLook::Design:
        return initialText(label);
    case TotalsLook::Emptied:
        return resetText(label);
    case TotalsLook::Worked:
        break;
    }
    return totalsWord(label) + plainText(f.tables[static_cast<size_t>(label)].amount);
}

QString materialsBarCaption(int label, const Figures& f, TotalsLook look)
{
    const CostTableFigures& materials = f.tables[kMaterialsTable];
    const CostTableFigures& goods = f.tables[kGoodsTable];
    double value = 0;
    switch (label) {
    case 20:
        value = materials.amount;
        break;
    case 21:
        value = materials.quantity;
        break;
    case 22:
        value = goods.amount;
        break;
    case 23:
        value = goods.quantity;
        break;
    case 24:
        return materialsTotalsCaption(label, plainText(f.materialsAmount));
    case 25:
        return materialsTotalsCaption(label, plainText(f.materialsQuantity));
    case 26:
        value = goods.profit;
        break;
    default:
        return QString();
    }
    // For label 20, Design gives "材料金額 0", Emptied gives "材料金額：0", and Worked leaves the switch to
    // show the value picked above.
    switch (look) {
    case TotalsLook::Design:
        return materialsTotalsCaption(label, QStringLiteral("0"));
    case TotalsLook::Emptied:
        return materialsTotalsResetText(label);
    case TotalsLook::Worked:
        break;
    }
    return materialsTotalsCaption(label, plainText(value));
}

QString basicTotalsCaption(int i, const Figures& f, bool worked)
{
    // The basic totals show what their last run published, as the summary adds it: a cell emptied
    // without a run leaves both as they were.
    if (i == 0)
        return worked ? monthlyTotalCaption(f.basicPublished) : QStringLiteral("每月基本開支 : 0");
    if (i == 1)
        return worked ? dailyTotalCaption(f.basicPublished) : QStringLiteral("每天基本開支 : 0");
    return QString();
}

QString summaryCaption(int i, const Figures& f, bool worked)
{
    const SummaryFigures& s = f.summary;
    switch (i) {
    case 0:
        // The total is optional and is read only after this test; without one the design text
        // stays, even when worked.
        return worked && s.total ? QStringLiteral("共計投資金額 ") + plainText(*s.total)
                                 : QStringLiteral("共計投資金額：0");
    case 1:
        return QStringLiteral("回本期限");
    case 2:
        if (!worked)
            return QStringLiteral("每月需收入：0");
        // Unlike the total, a missing monthly income still takes the worked wording, with a space
        // and 0. A present one shows its whole part.
        return QStringLiteral("每月需收入 ") + QString::number(s.monthly ? s.monthly->wholePart() : 0);
    case 3:
        if (!worked)
            return QStringLiteral("每天需收入：0");
        return QStringLiteral("每天需收入 ") + QString::number(s.daily ? s.daily->wholePart() : 0);
    default:
        return QString();
    }
}
