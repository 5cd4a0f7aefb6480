// The two catalogue lists: their lines, sizes and places, their clicks and their captions.

#include "MaterialsFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

namespace {

using Lists = MaterialsFrame;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST_F(Lists, LinesAlignByCodePageBytesWithTheHeaderFirstAndTheNewestNext)
{
    openOn({materialLineText(u("ABC"), u("5"), u("2"), u("10")),
            materialLineText(u("麵粉"), u("12.5"), u("3"), u("38"), u("中筋")),
            goodsLineText(u("汽水"), u("12"), u("3"), u("10"), u("36"), u("-6"), u("冰"))});
    // Every column, the last one too, is filled up to one byte more than its widest cell.
    EXPECT_EQ(lines(0), (QStringList{u("名稱 金額 數量 備註 累積金額 "), u("麵粉 12.5 3    中筋 47.5     "),
                                     u("ABC  5    2         10       ")}));
    EXPECT_EQ(lines(1), (QStringList{u("商品名稱 進貨價 數量 出售價 備註 累積金額 "),
                                     u("汽水     12     3    10     冰   36       ")}));
}

TEST_F(Lists, ListsTakeOneLineOf210TwipsPerEntryAndTheHeaderUpToNineLines)
{
    openFrame();
    openArea();
    // Two entries and the header make 3 x 210 = 630, eight make 9 x 210 = 1890. Nine entries would
    // need 2100 for their ten lines, but the list stops at 1980, which is nine lines and 90 twips
    // more.
    for (const auto& [entries, height] : {std::pair{2, 630.f}, std::pair{8, 1890.f}, std::pair{9, 1980.f}}) {
        QStringList file;
        for (int i = 0; i < entries; ++i)
            file << materialLineText(QStringLiteral("m%1").arg(i), u("1"), u("1"), u("1"));
        writeCatalogue(file);
        // The frame stays open through the loop; switching this timer on is what has the rewritten
        // file read again.
        m->讀取材料檔案.switchOn();
        runTimers();
        EXPECT_EQ(list(0)->height(), height) << entries << " entries";
    }
}

TEST_F(Lists, BothListsStackDownTheLeftWithTheirCaptionsAndThePanelStandsRightOfTheWiderOne)
{
    openOn(mixedCatalogue());
    ListBox* materials = list(0);
    ListBox* goods = list(1);
    EXPECT_EQ(materials->left(), 720);
    EXPECT_EQ(materials->top(), 840);
    EXPECT_EQ(goods->left(), 720);
    EXPECT_EQ(goods->top(), 840 + materials->height() + 60);
    EXPECT_EQ(s->materials.清單說明->at(10)->top(), 840);
    EXPECT_EQ(s->materials.清單說明->at(11)->top(), goods->top());
    EXPECT_TRUE(s->materials.清單說明->at(10)->visible());
    EXPECT_TRUE(s->materials.清單說明->at(11)->visible());
    const float right = std::max(materials->left() + materials->width(), goods->left() + goods->width());
    // The panel's place is worked out from the rounded right edge, so the test rounds before it
    // adds the 120 twips; an unrounded sum could differ by a fraction.
    EXPECT_EQ(m->材料類->left(), std::round(right) + 120);
    EXPECT_EQ(m->材料類->top(), 0);
    // The frame reaches across the window.
    EXPECT_EQ(m->增加材料框->width(), s->模擬分析->widthTwips() - m->增加材料框->left());

    // Each list shows its widest line whole.
    for (ListBox* l : {materials, goods}) {
        const QFontMetricsF metrics(l->font());
        // Qt's item delegate keeps this margin on both sides of a line's text, so the room for the
        // text is the viewport less twice the margin.
        const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        for (int i = 0; i < l->lineCount(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(l->line(i)), l->viewport()->width() - 2 * margin) << i;
    }
}

TEST_F(Lists, GoodsAloneStandAtTheTopAndAnEmptiedListIsEmptiedAndHidden)
{
    openOn({goodsLineText(u("汽水"), u("12"), u("3"), u("10"), u("36"), u("-6"))});
    EXPECT_FALSE(list(0)->visible());
    EXPECT_EQ(list(1)->top(), 840);
    EXPECT_EQ(m->材料類->left(), std::round(list(1)->left() + list(1)->width()) + 120);

    // The last raw material goes while goods remain, then the last goods entry.
    addMaterial(u("鹽"), u("1"), u("1"));
    ASSERT_TRUE(list(0)->visible());
    // With a materials list above it, the goods list gives up its place at 840 and moves 60 twips
    // below that list's bottom edge.
    EXPECT_EQ(list(1)->top(), 840 + list(0)->height() + 60);
    m->記錄選項鈕(2)->setValue(true);
    pick(0, 1);
    m->刪除材料->press();
    runTimers();
    EXPECT_FALSE(list(0)->visible());
    EXPECT_EQ(list(0)->lineCount(), 0);
    EXPECT_FALSE(s->materials.清單說明->at(10)->visible());
    EXPECT_EQ(list(1)->top(), 840);

    pick(1, 1);
    m->刪除材料->press();
    runTimers();
    EXPECT_FALSE(list(1)->visible());
    EXPECT_EQ(list(1)->lineCount(), 0);
    EXPECT_EQ(m->材料類->left(), 0);
    EXPECT_FALSE(m->記錄選項鈕(2)->isEnabled());
}

TEST_F(Lists, PickingAnEntryAddsARowEveryTimeAndTheHeaderLineAddsNothing)
{
    openOn(mixedCatalogue());
    pick(0, 0);
    EXPECT_EQ(count(0), 0);
    pick(1, 2);
    pick(1, 1);
    pick(1, 2);
    ASSERT_EQ(count(1), 3);
    EXPECT_EQ(row(1, 0)[0], u("汽水"));
    EXPECT_EQ(row(1, 1)[0], u("豆漿"));
    EXPECT_EQ(row(1, 2)[0], u("汽水"));
}

TEST_F(Lists, TheCaptionOfTheListUnderThePointerLightsUp)
{
    openOn(mixedCatalogue());
    // The caption's index is part of the picture's name, so caption 10 is compared with 清單圖亮(10)
    // or 清單圖暗(10). The images are compared by content, since two pixmaps may hold the same picture
    // apart.
    const auto shows = [this](int caption, const char* picture) {
        return s->materials.清單說明->at(caption)->picture().toImage()
               == s->圖庫->get(QString::fromUtf8(picture).arg(caption)).toImage();
    };
    const auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(list(0)->viewport());
    EXPECT_TRUE(shows(10, "清單圖亮(%1)"));
    EXPECT_TRUE(shows(11, "清單圖暗(%1)"));
    moveOver(list(1)->viewport());
    EXPECT_TRUE(shows(11, "清單圖亮(%1)"));
    // Neither list has a mouse-leave check here: a move over the frame around them is what turns
    // both captions dark.
    moveOver(m->增加材料框);
    EXPECT_TRUE(shows(10, "清單圖暗(%1)"));
    EXPECT_TRUE(shows(11, "清單圖暗(%1)"));
}

} // namespace
