#include "KeypadFixture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>

namespace {

using KeypadPlacement = KeypadTest;

// Work-area twips. The stand-in layout: equipment frame at Top 120 with its tables panel at
// (0, 0), category 3's rows at 2190 and 2400 in it, headers 金額 at Left 2400 and 數量 at 3240;
// materials frame at Top 6105 with materials rows at 720 and 930 and the goods row at 1410;
// basic frame at (7695, 120) with its panels at Top 360, 1850 and 2620 and their tables at
// (-10, -10).
TEST_F(KeypadPlacement, BelowTheCellByCodeGroup)
{
    const struct {
        int code;
        int row;
        float top;
        float left;
    } cases[] = {
        {3, 1, 120 + 2400 + 240, 3240},                     // 桌椅數量: name cell's Top, header 數量
        {13, 0, 120 + 2190 + 240, 2400},                    // 桌椅金額: header 金額
        {20, 1, 6105 + 930 + 240, 1560},                    // 材料金額: header 11
        {21, 0, 6105 + 720 + 240, 2400},                    // 材料數量: header 12
        {22, 0, 6105 + 1410 + 240, 1560},                   // 商品金額: header 21
        {23, 0, 6105 + 1410 + 240, 2400},                   // 商品數量: header 22
        {24, 0, 6105 + 1410 + 240, 3840},                   // 商品售價: header 24
        {31, 0, 120 + 360 - 10 + 300 + 300, 7695 + 840},    // 基本租金(1)
        {34, 0, 120 + 360 - 10 + 510 + 300, 7695 + 2640},   // 基本租金(4)
        {42, 0, 120 + 1850 - 10 + 210 + 300, 7695 + 1440},  // 使用電費(2)
        {45, 0, 120 + 1850 - 10 + 420 + 300, 7695 + 600},   // 使用水費(1), Left of 使用電費(1)
        {54, 0, 120 + 2620 - 10 + 210 + 300, 7695 + 3000},  // 員工費用(4)
        {61, 0, 120 + 2620 - 10 + 1170 + 300, 7695 + 600},  // 包住費(1), Left of 說明項目C(1)
        {72, 0, 120 + 2620 - 10 + 1380 + 300, 7695 + 1440}, // 住宿開銷(2), Left of 說明項目C(2)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " row " << c.row);
        openOn(c.code, c.row);
        EXPECT_TRUE(keypad()->visible());
        EXPECT_FLOAT_EQ(keypad()->top(), c.top);
        EXPECT_FLOAT_EQ(keypad()->left(), c.left);
        EXPECT_FLOAT_EQ(keypad()->width(), 1860);
        EXPECT_FLOAT_EQ(keypad()->height(), 1725);
    }
}

TEST_F(KeypadPlacement, TheLeftComesFromTheColumnNamedNotFromTheCellItself)
{
    // Columns that do not line up with their headers show which control gives the Left.
    cells->使用水費(2)->setLeft(1500);
    cells->包住費(1)->setLeft(700);
    cells->設備[3].金額(0)->setLeft(2500);
    cells->商品售價(0)->setLeft(3900);
    const struct {
        int code;
        float left;
    } cases[] = {{46, 7695 + 1440}, {61, 7695 + 600}, {13, 2400}, {24, 3840}};
    for (const auto& c : cases) {
        openOn(c.code);
        EXPECT_FLOAT_EQ(keypad()->left(), c.left) << "code " << c.code;
    }
}

TEST_F(KeypadPlacement, FollowsTheFramesAsTheyStandWhenTheCellIsClicked)
{
    shell->基本開銷->move(9000, 600);
    shell->員工窗->setTop(3000);
    openOn(52);
    EXPECT_FLOAT_EQ(keypad()->top(), 600 + 3000 - 10 + 210 + 300);
    EXPECT_FLOAT_EQ(keypad()->left(), 9000 + 1440);

    // Scrolling moves the whole work area and the keypad with it: no term changes.
    shell->上下調整->setValue(2);
    EXPECT_FLOAT_EQ(keypad()->top(), 600 + 3000 - 10 + 210 + 300);
}

TEST_F(KeypadPlacement, InFrontOfTheFrames)
{
    openOn(31);
    QWidget* area = shell->限制範圍;
    EXPECT_EQ(area->children().last(), keypad());
    const QPoint onKey5 = keypad()->geometry().topLeft() + QPoint(45, 45);
    EXPECT_EQ(area->childAt(onKey5), static_cast<QWidget*>(key(5)));
}

// Notes where the work area and what it holds are painted, the keypad itself left out.
struct AreaPaints : QObject {
    AreaPaints(QWidget* area, QWidget* keypad) : area_(area), keypad_(keypad) { qApp->installEventFilter(this); }
    ~AreaPaints() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w == keypad_ || keypad_->isAncestorOf(w) || (w != area_ && !area_->isAncestorOf(w)))
            return false;
        painted += static_cast<QPaintEvent*>(event)->region().translated(w->mapTo(area_, QPoint(0, 0)));
        return false;
    }
    QWidget* area_;
    QWidget* keypad_;
    QRegion painted;
};

// Opened on another cell, the keypad appears there: nothing is painted where it stood before,
// whether it was never open or closed elsewhere.
TEST_F(KeypadPlacement, OpensWhereItIsNeededWithoutShowingWhereItStoodBefore)
{
    const struct {
        const char* what;
        int openedFirst;
    } cases[] = {{"never open", -1}, {"closed on 31", 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.openedFirst >= 0) {
            openOn(c.openedFirst);
            type("=");
        }
        QApplication::processEvents();
        const QRect before = keypad()->geometry();
        AreaPaints paints(shell->限制範圍, keypad());
        openOn(13);
        QApplication::processEvents();
        ASSERT_TRUE(keypad()->visible());
        ASSERT_FALSE(keypad()->geometry().intersects(before));
        EXPECT_FALSE(paints.painted.intersects(before)) << paints.painted.boundingRect().x() << ","
                                                        << paints.painted.boundingRect().y();
        type("=");
    }
}

// What restacks the frames while the keypad is open leaves it over them, so a press on a key
// never reaches a cell beneath it.
TEST_F(KeypadPlacement, StaysInFrontWhileTheFramesAreRestacked)
{
    const struct {
        const char* what;
        std::function<void()> restack;
    } cases[] = {
        {"外框排列", [&] { shell->外框排列(); }},
        {"基本框排列位置", [&] { shell->基本框排列位置(); }},
        {"總計框排列位置", [&] { shell->總計框排列位置(); }},
        {"a frame brought to the front", [&] { shell->增加材料框->bringToFront(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openOn(13);
        for (PictureBox* frame : {shell->增加材料框, shell->基本開銷, shell->總計框})
            frame->show();
        c.restack();
        // Wherever the layout put them, every frame now lies where the keypad is.
        for (PictureBox* frame : {shell->增加材料框, shell->基本開銷, shell->總計框})
            frame->place(keypad()->left() - 300, keypad()->top() - 300, 4000, 4000);
        const QPoint onKey5 = keypad()->geometry().topLeft() + QPoint(45, 45);
        EXPECT_EQ(shell->限制範圍->childAt(onKey5), static_cast<QWidget*>(key(5)));
        type("5");
        EXPECT_EQ(text(13), QStringLiteral("5"));
        type("=");
    }
}

// The keypad under the lowest cell reaches past the window; the work area and its scroll bar
// grow so that the confirm key can be scrolled into view.
TEST_F(KeypadPlacement, ALowKeypadStaysWithinScrollingReach)
{
    openOn(24);
    const float bottom = keypad()->top() + keypad()->height();
    ASSERT_FLOAT_EQ(bottom, 6105 + 1410 + 240 + 1725);
    ASSERT_GT(bottom, 9000);
    EXPECT_GE(shell->限制範圍->height(), bottom);
    ASSERT_TRUE(shell->上下調整->visible());

    shell->上下調整->setValue(shell->上下調整->max());
    const float confirmBottom = shell->限制範圍->top() + keypad()->top() + 105 + 1155;
    EXPECT_LE(confirmBottom, 9000);
    EXPECT_GE(shell->限制範圍->top() + keypad()->top(), 0);
}

} // namespace
