#include "PanelFixture.h"

// The window of the tests is 12000 x 9000 twips; the bars are 255 twips thick.
struct PageCase {
    int paper, orientation;
    float left, top, width, height;
    bool vertical, horizontal;
    int verticalMax, horizontalMax;
    float panelWidth, panelHeight;
};

class PanelLayout : public PanelFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PanelLayout, ThePageStandsAtPaperSizeWithItsBars)
{
    const PageCase c = GetParam();
    openPanel();
    choose(c.paper, c.orientation);

    EXPECT_TRUE(panel->Picture2->visible());
    EXPECT_FLOAT_EQ(panel->Picture2->left(), c.left);
    EXPECT_FLOAT_EQ(panel->Picture2->top(), c.top);
    EXPECT_FLOAT_EQ(panel->Picture2->width(), c.width);
    EXPECT_FLOAT_EQ(panel->Picture2->height(), c.height);
    EXPECT_EQ(panel->捲軸上下->visible(), c.vertical);
    EXPECT_EQ(panel->捲軸左右->visible(), c.horizontal);
    if (c.vertical) {
        EXPECT_EQ(panel->捲軸上下->max(), c.verticalMax);
        EXPECT_FLOAT_EQ(panel->捲軸上下->left(), 12000 - 255);
        EXPECT_FLOAT_EQ(panel->捲軸上下->height(), 9000);
    }
    if (c.horizontal) {
        EXPECT_EQ(panel->捲軸左右->max(), c.horizontalMax);
        EXPECT_FLOAT_EQ(panel->捲軸左右->top(), 9000 - 255);
        EXPECT_FLOAT_EQ(panel->捲軸左右->width(), c.panelWidth);
    }
    EXPECT_FLOAT_EQ(panel->列印範圍->width(), c.panelWidth);
    EXPECT_FLOAT_EQ(panel->列印範圍->height(), c.panelHeight);
}

INSTANTIATE_TEST_SUITE_P(PapersAndOrientations, PanelLayout,
                         ::testing::Values(
                             // e = 16700 + 840 - 9000 = 8540 -> 8560 / 360 -> 24; f = 12000 + 720 - 11745 = 975 -> 3
                             PageCase{0, 0, 240, 240, 12000, 16700, true, true, 24, 3, 11745, 8745},
                             // e = 3840 -> 11; f = 16700 + 720 - 11745 = 5675 -> 5695 / 360 -> 16
                             PageCase{0, 1, 240, 240, 16700, 12000, true, true, 11, 16, 11745, 8745},
                             // narrower than the window: centred across, (12000 - 8350) / 2
                             PageCase{1, 0, 1825, 240, 8350, 12000, true, false, 11, 0, 11745, 9000},
                             // lower than the window: centred down, (9000 - 8350) / 2; as wide as the window, no bar
                             PageCase{1, 1, 240, 325, 12000, 8350, false, false, 0, 0, 12000, 9000},
                             // e = 6490 -> 6510 / 360 = 18.08 -> 18
                             PageCase{2, 0, 850, 240, 10300, 14650, true, false, 18, 0, 11745, 9000},
                             // e = 2140 -> 2160 / 360 = 6; f = 3625 -> 3645 / 360 = 10.125 -> 10
                             PageCase{2, 1, 240, 240, 14650, 10300, true, true, 6, 10, 11745, 8745}));

TEST_F(PanelFixture, APageCentredOnTheWindowStillGetsTheBarWhenTheNarrowedPanelIsSmaller)
{
    window->模擬分析->resize(810, 600); // 12150 twips: A4 portrait is narrower than the window
    openPanel();
    EXPECT_FLOAT_EQ(panel->Picture2->left(), 75);
    EXPECT_TRUE(panel->捲軸上下->visible());
    ASSERT_TRUE(panel->捲軸左右->visible());
    // f = 12000 + 720 - (12150 - 255) = 825 -> 845 / 360 = 2.35 -> 2
    EXPECT_EQ(panel->捲軸左右->max(), 2);
    EXPECT_FLOAT_EQ(panel->捲軸左右->width(), 12150 - 255);
}

TEST_F(PanelFixture, OpeningCoversTheWindowAndClosingPutsTheButtonUnderTheExit)
{
    Image* exit = shell->離開;
    EXPECT_FLOAT_EQ(panel->列印範圍->left(), exit->left());
    EXPECT_FLOAT_EQ(panel->列印範圍->top(), exit->height() + 120);
    EXPECT_FLOAT_EQ(panel->列印範圍->width(), 1155);
    EXPECT_FLOAT_EQ(panel->列印範圍->height(), 435);
    EXPECT_EQ(panel->列印範圍->childAt(30, 20), panel->列印功能(0));

    openPanel();
    EXPECT_FLOAT_EQ(panel->列印範圍->left(), 0);
    EXPECT_FLOAT_EQ(panel->列印範圍->top(), 0);
    EXPECT_FALSE(panel->列印功能(0)->visible());
    EXPECT_TRUE(panel->選項欄(3)->visible());
    EXPECT_FLOAT_EQ(panel->選項欄(3)->top(), 0);
    // The panel is in front of everything of the window, and the bars in front of the panel.
    EXPECT_EQ(window->模擬分析->childAt(100, 100), panel->Picture2);
    const QRect horizontal = panel->捲軸左右->geometry();
    EXPECT_EQ(window->模擬分析->childAt(horizontal.center()), panel->捲軸左右);
    EXPECT_EQ(window->模擬分析->childAt(panel->捲軸上下->geometry().center()), panel->捲軸上下);

    pressButton(1);
    EXPECT_TRUE(panel->選項欄(4)->visible());
    // The strip and the box stand in front of the page.
    for (PictureBox* over : {panel->選項欄(3), panel->選項欄(4)}) {
        const QPoint inside = over->geometry().topLeft() + QPoint(3, over->geometry().height() / 2);
        QWidget* top = panel->列印範圍->childAt(inside);
        EXPECT_TRUE(top == over || over->isAncestorOf(top));
    }
    pressButton(3);
    EXPECT_FALSE(panel->捲軸上下->visible());
    EXPECT_FALSE(panel->捲軸左右->visible());
    EXPECT_FALSE(panel->選項欄(3)->visible());
    EXPECT_TRUE(panel->選項欄(4)->visible()); // closing leaves the box; the small panel hides it
    EXPECT_TRUE(panel->Picture2->visible());
    EXPECT_FLOAT_EQ(panel->列印範圍->width(), 1155);
    EXPECT_FLOAT_EQ(panel->列印範圍->height(), 435);
    EXPECT_FLOAT_EQ(panel->列印範圍->top(), exit->height() + 120);
    // The page at (240, 240) reaches into the small panel; the open button stays in front of it.
    EXPECT_EQ(panel->列印範圍->childAt(40, 25), panel->列印功能(0));

    openPanel();
    EXPECT_FALSE(panel->列印功能(0)->visible());
    EXPECT_TRUE(panel->捲軸上下->visible());
}

TEST_F(PanelFixture, AButtonShowsItsPressedLookUntilReleased)
{
    openPanel();
    for (int k : {1, 2}) {
        Image* b = panel->列印功能(k);
        const QString name = k == 1 ? QStringLiteral("功能一") : QStringLiteral("功能二");
        QTest::mousePress(b, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_EQ(b->picture().toImage(), window->圖庫.get(name + "(1)").toImage());
        EXPECT_EQ(k == 1, !panel->選項欄(4)->visible()); // nothing happens on the press
        QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_EQ(b->picture().toImage(), window->圖庫.get(name + "(0)").toImage());
    }
    EXPECT_TRUE(panel->選項欄(4)->visible());
}

TEST_F(PanelFixture, ScrollingMovesThePageAndALaterLayoutPutsItBackWithoutAnEcho)
{
    openPanel();
    panel->捲軸上下->setValue(20);
    panel->捲軸左右->setValue(2);
    EXPECT_FLOAT_EQ(panel->Picture2->top(), 240 - 20 * 360);
    EXPECT_FLOAT_EQ(panel->Picture2->left(), 240 - 2 * 360);

    // Landscape: the vertical maximum falls to 11 and takes the bar's value down with it, but
    // the page stays where the layout put it.
    click(panel->列印方向(1));
    EXPECT_EQ(panel->捲軸上下->max(), 11);
    EXPECT_EQ(panel->捲軸上下->value(), 11);
    EXPECT_FLOAT_EQ(panel->Picture2->top(), 240);
    EXPECT_FLOAT_EQ(panel->Picture2->left(), 240);
    EXPECT_EQ(panel->捲軸左右->value(), 2); // the bars keep their values until moved

    panel->捲軸上下->setValue(5);
    EXPECT_FLOAT_EQ(panel->Picture2->top(), 240 - 5 * 360);
}

TEST_F(PanelFixture, TheOrientationIconFollowsTheChoice)
{
    openPanel();
    pressButton(1);
    EXPECT_TRUE(panel->讀檔方式(20)->visible());
    EXPECT_FALSE(panel->讀檔方式(21)->visible());
    click(panel->列印方向(1));
    EXPECT_FALSE(panel->讀檔方式(20)->visible());
    EXPECT_TRUE(panel->讀檔方式(21)->visible());
    click(panel->列印方向(0));
    EXPECT_TRUE(panel->讀檔方式(20)->visible());
    EXPECT_FALSE(panel->讀檔方式(21)->visible());
}

TEST_F(PanelFixture, TheMouseOverThePageTakesTheBoxAwayAndTheStripUp)
{
    openPanel();
    pressButton(1);
    mouse(panel->Picture2, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(panel->選項欄(4)->visible());
    EXPECT_FLOAT_EQ(panel->選項欄(3)->top(), -4680);
    // Over the strip's edge that stays in view, it comes down again.
    mouse(panel->選項欄(3), QEvent::MouseMove, QPoint(40, 318), Qt::NoButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(panel->選項欄(3)->top(), 0);
    // The box is shown only by its button; the strip stays where it was left.
    mouse(panel->選項欄(4), QEvent::MouseMove, QPoint(10, 10), Qt::NoButton, Qt::NoButton);
    pressButton(3);
    mouse(panel->Picture2, QEvent::MouseMove, QPoint(300, 300), Qt::NoButton, Qt::NoButton);
    openPanel();
    EXPECT_FLOAT_EQ(panel->選項欄(3)->top(), -4680);
}
