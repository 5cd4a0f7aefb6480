/*
 * Places the frames of a running window by hand, calls the layout services registered in the Shell
 * and checks where the summary bar, the basic frame, the materials frame and the scroll bar end
 * up. Measures are in twips, the window is 12000 by 9000, and one scroll step moves the work area
 * by 120. The cases sit on both sides of the limits where another frame takes over or where
 * rounding changes the result. Frames a test does not show stay hidden from startup, which several
 * cases rely on.
 */
#include "FrameLayout.h"
#include "WindowFixture.h"

namespace {

// The frames of a running window, placed by hand to the geometry each case needs.
class Layout : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        s = shell;
    }
    // The bottom that counts is 120 + panelTop + panelHeight, so (800, 1000) ends at 1920. The
    // frame's own height of 1215 plays no part in it.
    void equipmentFrame(float panelTop, float panelHeight)
    {
        s->增加設備框->place(0, 120, 7575, 1215);
        s->增加設備框->show();
        s->設備類->place(0, panelTop, 7575, panelHeight);
    }
    Shell* s = nullptr;
};

// Equipment frame at Top 120 with its panel 880 high: equipment bottom 1000.
TEST_F(Layout, SummaryBarGoesBelowTheLowerOfBasicAndEquipment)
{
    const struct {
        float basicBottom;
        float expectedTop;
    } cases[] = {{1119, 1120}, {1120, 1240}, {800, 1120}};
    // The bar goes 120 below the equipment bottom, at 1120, until the basic frame reaches that
    // line itself: a basic bottom of 1119 still gives 1120, while 1120 gives 1120 + 120 = 1240.
    for (const auto& c : cases) {
        equipmentFrame(0, 880);
        s->基本開銷->place(7695, 120, 4095, c.basicBottom - 120);
        s->基本開銷->show();
        s->總計框排列位置();
        EXPECT_FLOAT_EQ(s->總計框->top(), c.expectedTop) << "basic bottom " << c.basicBottom;
    }
}

TEST_F(Layout, SummaryBarUnderTheMaterialsFrameUnlessTheBasicFrameReachesLower)
{
    const struct {
        float basicBottom;
        float expectedTop;
    } cases[] = {{2000, 2120}, {2240, 2120}, {2241, 2361}};
    // The bar stays at 2000 + 120 = 2120 up to a basic bottom of 2240, which is 240 below the
    // materials. One twip more and the basic frame decides: 2241 + 120 = 2361.
    for (const auto& c : cases) {
        equipmentFrame(0, 880);
        s->增加材料框->place(0, 1320, 7575, 1215);
        s->材料類->place(0, 0, 7575, 680); // materials bottom 2000
        s->增加材料框->show();
        // Used whether the basic frame is visible or not.
        s->基本開銷->hide();
        s->基本開銷->place(7695, 120, 4095, c.basicBottom - 120);
        s->總計框排列位置();
        EXPECT_FLOAT_EQ(s->總計框->top(), c.expectedTop) << "basic bottom " << c.basicBottom;
    }
}

TEST_F(Layout, NothingVisibleLeavesTheSummaryBarWhereItIs)
{
    s->總計框->setTop(777);
    s->總計框排列位置();
    EXPECT_FLOAT_EQ(s->總計框->top(), 777);
}

// The scroll maximum for a work area taller than the window by a given overflow.
TEST_F(Layout, ScrollMaximumRoundsHalvesToEven)
{
    // The maximum is (overflow + 20) / 120 with halves going to the even number: 40 gives 0.5 and
    // so 0, 160 gives 1.5 and so 2, 280 gives 2.5 and again 2. The last case gives 33333.5 and so
    // 33334.
    const struct {
        float overflow;
        int maximum;
    } cases[] = {{100, 1},
                 {40, 0},
                 {160, 2},
                 {280, 2},
                 // Every category and both materials tables full: beyond what 16 bits hold.
                 {3780000, 31500},
                 {4000000, 33334}};
    const float windowHeight = s->模擬分析->heightTwips();
    ASSERT_FLOAT_EQ(windowHeight, 9000);
    for (const auto& c : cases) {
        // With no frame visible the bar stays at the top, so the height set on the next line alone
        // decides the overflow.
        s->總計框->place(0, 0, 11200, 435);
        s->限制範圍->setHeight(windowHeight + c.overflow);
        s->外框排列();
        EXPECT_TRUE(s->上下調整->visible());
        EXPECT_EQ(s->上下調整->max(), c.maximum) << "overflow " << c.overflow;
        EXPECT_FLOAT_EQ(s->上下調整->height(), windowHeight);
        EXPECT_FLOAT_EQ(s->上下調整->left(), 12000 - 255);
    }
}

TEST_F(Layout, AWorkAreaThatFitsHidesTheBarAndKeepsItsTop)
{
    s->總計框->place(0, 0, 11200, 435);
    s->限制範圍->setHeight(9000);
    // A top other than 0 shows that the layout hides the scroll bar without moving the work area
    // back.
    s->限制範圍->setTop(-240);
    s->上下調整->show();
    s->外框排列();
    EXPECT_FALSE(s->上下調整->visible());
    EXPECT_FLOAT_EQ(s->限制範圍->top(), -240);
}

TEST_F(Layout, ALowerMaximumMovesThePositionAndTheWorkAreaFollows)
{
    s->總計框->place(0, 0, 11200, 435);
    s->限制範圍->setHeight(9000 + 1100);
    s->外框排列();
    // (1100 + 20) / 120 = 9.33, so 9.
    ASSERT_EQ(s->上下調整->max(), 9);
    s->上下調整->setValue(5);
    EXPECT_FLOAT_EQ(s->限制範圍->top(), -600);
    EXPECT_EQ(s->上下調整->tag(), QStringLiteral("5"));

    s->限制範圍->setHeight(9000 + 250); // (250 + 20) / 120 = 2.25 -> 2
    s->外框排列();
    // The position 5 no longer fits the new maximum of 2 and is pulled down to it; the top and the
    // tag must follow as they do for a scroll by the user.
    EXPECT_EQ(s->上下調整->value(), 2);
    EXPECT_FLOAT_EQ(s->限制範圍->top(), -240);
    EXPECT_EQ(s->上下調整->tag(), QStringLiteral("2"));
}

// Laying the frames out again while the work area is scrolled leaves it where it is, without
// moving it at all: every move repaints the whole window.
TEST_F(Layout, AScrolledWorkAreaIsNotMovedWhenNothingChanged)
{
    s->總計框->place(0, 0, 11200, 435);
    s->限制範圍->setHeight(9000 + 1100);
    s->外框排列();
    s->上下調整->setValue(5);
    ASSERT_FLOAT_EQ(s->限制範圍->top(), -600);
    struct MoveCounter : QObject {
        int moves = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move)
                ++moves;
            // Returning false passes the event on, so counting does not change how the work area
            // behaves.
            return false;
        }
    } counter;
    // Installed only after the first layout and the scroll, so that their moves are not counted.
    s->限制範圍->widget()->installEventFilter(&counter);
    s->外框排列();
    s->限制範圍->widget()->removeEventFilter(&counter);
    EXPECT_EQ(counter.moves, 0);
    EXPECT_FLOAT_EQ(s->限制範圍->top(), -600);
    EXPECT_FLOAT_EQ(s->限制範圍->left(), 120);
}

TEST_F(Layout, TheSummaryBarStaysWithinScrollingReach)
{
    equipmentFrame(0, 880);
    s->基本開銷->place(7695, 120, 4095, 12000); // the basic frame reaches far below the window
    s->基本開銷->show();
    s->總計框->place(0, 0, 11200, 435);
    s->外框排列();
    const float barBottom = s->總計框->top() + s->總計框->height();
    // The basic frame ends at 120 + 12000 = 12120, which puts the bar at 12240 and its bottom at
    // 12675.
    EXPECT_FLOAT_EQ(s->總計框->top(), 12240);
    EXPECT_GE(s->限制範圍->height(), barBottom);
    EXPECT_TRUE(s->上下調整->visible());
    // Scrolled to the end, the window must show the bar's bottom: 12675 - 9000 = 3675 needs at
    // least 31 steps of 120.
    EXPECT_GE(s->上下調整->max() * 120 + 9000, barBottom);
}

TEST_F(Layout, BasicFrameBesideTheWidestTableOrOpenAddWindow)
{
    equipmentFrame(0, 880);
    // The panel's width counts here, not the 7575 of the frame around it.
    s->設備類->setWidth(6000); // equipment edge 6120
    s->基本框排列位置();
    EXPECT_FLOAT_EQ(s->基本開銷->left(), 6120);
    EXPECT_FLOAT_EQ(s->基本開銷->top(), 120);

    s->增加材料框->place(0, 1320, 7575, 1215);
    s->增加材料框->show();
    s->材料類->place(0, 0, 6000, 680); // materials edge equal: the same value
    s->基本框排列位置();
    EXPECT_FLOAT_EQ(s->基本開銷->left(), 6120);

    s->材料類->setWidth(7000);
    s->基本框排列位置();
    EXPECT_FLOAT_EQ(s->基本開銷->left(), 7120);

    // An open add window counts with its own left offset: its edge at 9495 passes the 7120 of the
    // materials table.
    s->增加商品窗->place(2280, 0, 7095, 735);
    s->增加商品窗->show();
    s->基本框排列位置();
    EXPECT_FLOAT_EQ(s->基本開銷->left(), 2280 + 7095 + 120);
}

TEST_F(Layout, MaterialsFrameStacksUnderTheEquipmentTables)
{
    equipmentFrame(800, 1000);
    s->增加材料框->show();
    s->材料類->place(0, 0, 7575, 2000);
    s->總計框->place(0, 0, 11200, 435);
    s->外框排列();
    // The equipment tables end at 120 + 800 + 1000 = 1920, and the materials frame starts 120
    // below that, at 2040.
    EXPECT_FLOAT_EQ(s->增加材料框->top(), 800 + 1000 + 240);
    EXPECT_FLOAT_EQ(s->增加材料框->height(), 2000 + 240);
    EXPECT_FLOAT_EQ(s->增加設備框->height(), 1000 + 800 + 240);
    EXPECT_FLOAT_EQ(s->總計框->top(), 2000 + 2040 + 120);
}

TEST_F(Layout, BordersAreDrawnOnTheVisiblePanels)
{
    equipmentFrame(0, 880);
    s->基本開銷->show();
    s->外框重繪();
    const auto& steps = s->設備類->drawing();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].color, QColor(0, 48, 166));
    EXPECT_FLOAT_EQ(steps[0].x2, 7575 - 15);
    EXPECT_EQ(steps[1].color, QColor(128, 128, 255));
    EXPECT_FLOAT_EQ(steps[1].y2, 880 - 30);
    EXPECT_EQ(s->基本開銷->drawing().size(), 2u);
    // The materials frame was never shown, so its panel gets no border.
    EXPECT_TRUE(s->材料類->drawing().empty());
}

} // namespace
