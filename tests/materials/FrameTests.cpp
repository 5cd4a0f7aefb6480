// Opening and closing the materials frame and its catalogue area.

#include "MaterialsFixture.h"

namespace {

using Frame = MaterialsFrame;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST_F(Frame, OpeningShowsThePanelBelowTheEquipmentTablesAndCountsItInTheSummary)
{
    EXPECT_FALSE(m->增加材料框->visible());
    EXPECT_TRUE(m->增加原材料->isEnabled());
    EXPECT_EQ(m->增加原材料->parentWidget(), s->設備類);

    m->增加原材料->press();
    // The press leaves the summary timer switched on; the recount itself waits for runTimers, so
    // the captions are compared after it.
    EXPECT_TRUE(s->總結合計->enabled());
    runTimers();
    EXPECT_TRUE(m->增加材料框->visible());
    EXPECT_FALSE(m->增加原材料->isEnabled());
    EXPECT_EQ(m->增加材料框->width(), 7575);
    EXPECT_EQ(m->增加材料框->height(), 1215);
    EXPECT_EQ(m->增加材料框->top(), s->設備類->top() + s->設備類->height() + 240);
    EXPECT_EQ(s->materials.共計框->at(1)->top(), 480);
    // Headers 10 to 14 belong to the materials table and 20 to 26 to the goods table. The indexes
    // between them belong to neither, hence the spelled-out list.
    for (int i : {10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26})
        EXPECT_FALSE(s->materials.開頭說明->at(i)->visible()) << i;
    const char* const captions[] = {"材料金額 0", "材料數量 0", "商品金額 0", "商品數量 0",
                                    "共計金額 0", "共計數量 0", "商品利潤 0"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(total(20 + i)->caption(), u(captions[i]));

    m->不需原材料->press();
    EXPECT_TRUE(s->總結合計->enabled());
    runTimers();
    EXPECT_FALSE(m->增加材料框->visible());
    EXPECT_TRUE(m->增加原材料->isEnabled());
}

TEST_F(Frame, ReopenedAfterTheCatalogueAreaMovedThePanelTheFrameHoldsThePanelWhole)
{
    openOn(mixedCatalogue());
    // Choosing option 0 shows the entry panel and moves 材料類 down to 800 twips. Its left side, set
    // by the width of the lists, stays as it was.
    m->記錄選項鈕(0)->setValue(true);
    EXPECT_EQ(m->材料類->top(), 800);
    EXPECT_TRUE(m->增加材料窗->visible());
    const float left = m->材料類->left();
    ASSERT_GT(left, 0);

    m->不需原材料->press();
    runTimers();
    m->增加原材料->press();
    runTimers();
    EXPECT_EQ(m->材料類->left(), left);
    // The panel no longer starts at the frame's corner, so the frame has to add the panel's offset
    // to its size on both axes. With the panel's own width and height alone, its right and bottom
    // parts would be cut off.
    EXPECT_EQ(m->增加材料框->width(), left + m->材料類->width());
    EXPECT_EQ(m->增加材料框->height(), 800 + m->材料類->height());
}

TEST_F(Frame, ClosingTheCatalogueAreaCoversItAndReopeningReadsTheFileAgain)
{
    openOn(mixedCatalogue());
    m->記錄選項鈕(1)->setValue(true);
    m->結束材增->press();
    runTimers();
    EXPECT_EQ(m->材料類->left(), 0);
    EXPECT_EQ(m->材料類->top(), 0);
    EXPECT_TRUE(m->材料功能->visible());
    for (Control* c : std::initializer_list<Control*>{m->材料清單, m->商品清單, s->materials.清單說明->at(10),
                                                      s->materials.清單說明->at(11), m->增加材料窗, m->增加商品窗})
        EXPECT_FALSE(c->visible());
    EXPECT_FALSE(m->記錄選項鈕(1)->value());
    EXPECT_EQ(m->增加材料框->width(), m->材料類->width() + 120);

    QStringList file = mixedCatalogue();
    file << materialLineText(u("鹽"), u("1"), u("1"), u("1"));
    writeCatalogue(file);
    openArea();
    EXPECT_TRUE(m->材料清單->visible());
    // Four lines are the header and three entries: 麵粉 and 砂糖 from mixedCatalogue and the appended
    // 鹽. The last line of the file comes first under the header.
    EXPECT_EQ(lines(0).size(), 4);
    EXPECT_TRUE(lines(0)[1].startsWith(u("鹽")));
}

} // namespace
