#include "PanelFixture.h"

// Anchors are 240 x 240 twips (16 pixels); a pixel of mouse movement is 15 twips.
TEST_F(PanelFixture, ADraggedAnchorFollowsTheMouseWithinTheClamps)
{
    openPanel(); // A4 portrait, 12000 x 16700
    Image* a = panel->列印位置(1);
    ASSERT_FLOAT_EQ(a->left(), 1200);
    ASSERT_FLOAT_EQ(a->top(), 240);

    drag(1, QPoint(4, 6), QPoint(10, 20));
    EXPECT_FLOAT_EQ(a->left(), 1200 + 150);
    EXPECT_FLOAT_EQ(a->top(), 240 + 300);
    EXPECT_FLOAT_EQ(panel->拖曳橫座標, 60);
    EXPECT_FLOAT_EQ(panel->拖曳縱座標, 90);

    drag(1, QPoint(4, 6), QPoint(5000, 5000));
    EXPECT_FLOAT_EQ(a->left(), 12000 - 270);
    EXPECT_FLOAT_EQ(a->top(), 16700 - 300);
    drag(1, QPoint(4, 6), QPoint(-5000, -5000));
    EXPECT_FLOAT_EQ(a->left(), 30);
    EXPECT_FLOAT_EQ(a->top(), 30);
}

TEST_F(PanelFixture, OnlyTheLeftButtonAloneDragsButAnyReleaseRedraws)
{
    openPanel();
    Image* a = panel->列印位置(2);
    for (Qt::MouseButtons held :
         {Qt::MouseButtons(Qt::RightButton), Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)}) {
        panel->Picture2->drawBox(0, 0, 100, 100, Qt::red); // stands until the next preview clears it
        drag(2, QPoint(4, 4), QPoint(30, 30), held);
        EXPECT_FLOAT_EQ(a->left(), 1200);
        EXPECT_FLOAT_EQ(a->top(), 1680);
        EXPECT_TRUE(panel->Picture2->drawing().empty());
    }
}

TEST_F(PanelFixture, APaperChangePullsAnchorsBackWithinTheDragClamps)
{
    openPanel();
    // Far down on the portrait page, and just below the landscape page's clamp.
    drag(3, QPoint(0, 0), QPoint(0, 5000));
    ASSERT_FLOAT_EQ(panel->列印位置(3)->top(), 16400);
    drag(2, QPoint(0, 0), QPoint(0, (11880 - 1680) / 15));
    ASSERT_FLOAT_EQ(panel->列印位置(2)->top(), 11880);
    // Far right, and just right of the A5 page's clamp.
    drag(1, QPoint(0, 0), QPoint(5000, 0));
    ASSERT_FLOAT_EQ(panel->列印位置(1)->left(), 11730);
    drag(0, QPoint(0, 0), QPoint((8250 - 1920) / 15, 0));
    ASSERT_FLOAT_EQ(panel->列印位置(0)->left(), 8250);

    click(panel->列印方向(1));                               // A4 landscape, 16700 x 12000
    EXPECT_FLOAT_EQ(panel->列印位置(3)->top(), 12000 - 360); // beyond the page
    EXPECT_FLOAT_EQ(panel->列印位置(2)->top(), 12000 - 300); // on the page, below the clamp

    click(panel->列印方向(0));
    tick(panel->紙張大小(1)); // A5 portrait, 8350 x 12000
    EXPECT_FLOAT_EQ(panel->列印位置(1)->left(), 8350 - 360);
    EXPECT_FLOAT_EQ(panel->列印位置(0)->left(), 8350 - 270);
    // Each one stands whole on the page, where it can be grabbed again.
    for (int k = 0; k < 4; ++k) {
        const Image* a = panel->列印位置(k);
        EXPECT_TRUE(panel->Picture2->rect().contains(a->geometry())) << k;
    }
}
