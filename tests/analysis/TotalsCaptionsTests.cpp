/*
 * Builds the figures of one small shop and compares the caption functions' texts with the ones
 * expected. A caption depends on the label's number, the figures and a look or a worked flag: a
 * worked label shows word, space and number, and the other states show a fixed text, often with a
 * full-width colon. The last test changes its own copy of the figures step by step, so the order
 * of its checks matters.
 */
#include "AnalysisFixture.h"
#include "QtPrinting.h"
#include "TotalsCaptions.h"

#include <gtest/gtest.h>

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct CaptionCase {
    int label;
    TotalsLook look;
    const char* caption;
};

TEST(TotalsCaptions, TheEquipmentBarByTheLookOfEachCategory)
{
    // Labels 10 and 11 show the shop's totals even in the Design look, where the category labels 0
    // and 4 show 0. Label 4 also changes its word: 招牌 in the Design look, 宣傳 in the other two.
    const Figures f = figuresOf(smallShop());
    const CaptionCase cases[] = {
        {0, TotalsLook::Worked, "工具 590.5"}, {0, TotalsLook::Design, "工具 0"},   {0, TotalsLook::Emptied, "工具：0"},
        {4, TotalsLook::Design, "招牌 0"},     {4, TotalsLook::Emptied, "宣傳：0"}, {4, TotalsLook::Worked, "宣傳 0"},
        {9, TotalsLook::Worked, "其他 0"},     {10, TotalsLook::Design, "共計金額 590.5"},
        {11, TotalsLook::Design, "共計數量 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equipmentTotalsCaption(c.label, f, c.look), u(c.caption)) << c.label;
}

TEST(TotalsCaptions, TheMaterialsBarWordSpaceNumberOrTheResetText)
{
    // Labels 24 and 25 keep their numbers in any look tried here: 450 + 560 = 1010 stands under
    // Design and 42 under Emptied, while 23 and 26 fall back to 0.
    const Figures f = figuresOf(smallShop());
    const CaptionCase cases[] = {
        {20, TotalsLook::Worked, "材料金額 450"},  {21, TotalsLook::Worked, "材料數量 10"},
        {22, TotalsLook::Worked, "商品金額 560"},  {23, TotalsLook::Emptied, "商品數量：0"},
        {26, TotalsLook::Worked, "商品利潤 200"},  {26, TotalsLook::Design, "商品利潤 0"},
        {24, TotalsLook::Design, "共計金額 1010"}, {25, TotalsLook::Emptied, "共計數量 42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(materialsBarCaption(c.label, f, c.look), u(c.caption)) << c.label;
    for (int i = 0; i < kMaterialsTotals; ++i)
        EXPECT_EQ(materialsTotalsCaption(kFirstMaterialsTotal + i, u("37.5")),
                  materialsTotalsWord(kFirstMaterialsTotal + i) + u(" 37.5"));
}

TEST(TotalsCaptions, TheBasicTotalsAndTheSummaryShowTheirDesignTextsUntilWorkedOut)
{
    Figures f = figuresOf(smallShop());
    EXPECT_EQ(basicTotalsCaption(0, f, false), u("每月基本開支 : 0"));
    EXPECT_EQ(basicTotalsCaption(1, f, false), u("每天基本開支 : 0"));
    EXPECT_EQ(basicTotalsCaption(0, f, true), u("每月基本開支 65000"));
    EXPECT_EQ(basicTotalsCaption(1, f, true), u("每天基本開支 2166"));
    // The caption must come from the published total, not from basicMonthly, so the 3000 set here
    // may not show.
    Figures unpublished = f;
    unpublished.basicMonthly = 3000; // changed since the basic totals last ran
    EXPECT_EQ(basicTotalsCaption(0, unpublished, true), u("每月基本開支 65000"));
    EXPECT_EQ(basicTotalsCaption(1, unpublished, true), u("每天基本開支 2166"));

    const struct {
        int i;
        bool worked;
        const char* caption;
    } cases[] = {
        {0, false, "共計投資金額：0"}, {0, true, "共計投資金額 65590.5"}, {1, true, "回本期限"},
        {2, false, "每月需收入：0"},   {2, true, "每月需收入 3643"},        {3, false, "每天需收入：0"},
        {3, true, "每天需收入 121"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summaryCaption(c.i, f, c.worked), u(c.caption)) << c.i << c.worked;

    // No payback period: no income is needed; no total yet: the design text stays.
    f.summary = summaryFigures(100, 0, 0, false, u("年"), u("月"));
    EXPECT_EQ(summaryCaption(2, f, true), u("每月需收入 0"));
    EXPECT_EQ(summaryCaption(3, f, true), u("每天需收入 0"));
    // A missing total is not a zero total: even with worked set, the caption keeps the colon of
    // its design text.
    f.summary.total.reset();
    EXPECT_EQ(summaryCaption(0, f, true), u("共計投資金額：0"));
}

} // namespace
