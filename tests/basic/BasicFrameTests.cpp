/*
 * Drives the cost frame through the fixture's window and compares captions, tags, visibility and
 * geometry with fixed values. The first test pins the state before any input. The total tests fill
 * amount cells, set include boxes, run the timers and then read the total from the captions and
 * the tag, because the sums are made by the timer 基本總計算 and not at the moment a cell or box
 * changes. The last tests cover layout: stacking the panels, redrawing the border and opening the
 * equipment frame beside this one.
 */
#include "BasicFixture.h"
#include "InvestmentSummary.h"

#include <QStyleOptionButton>

namespace {

using BasicFrame = BasicWindow;

// Reads from index 0 upwards, so count must not exceed the number of cells in the array. The
// result keeps index order, which lets a test compare a whole row with one list.
QStringList captionsOf(const ControlArray<Label>* cells, int count)
{
    QStringList captions;
    for (int i = 0; i < count; ++i)
        captions << cells->at(i)->caption();
    return captions;
}

// What the keypad, the record load and printing read of the frame before anything is entered.
TEST_F(BasicFrame, StartsAsItsNeighboursReadIt)
{
    // The starting captions carry " : " before the zero. A computed total has a plain space there,
    // as the totals test expects, so the two forms tell an untouched frame from one whose total
    // has run.
    EXPECT_EQ(totalCaption(0), QStringLiteral("每月基本開支 : 0"));
    EXPECT_EQ(totalCaption(1), QStringLiteral("每天基本開支 : 0"));
    EXPECT_EQ(totalTag(), QString());
    EXPECT_EQ(captionsOf(shell->說明項目A, 8),
              (QStringList{"項目", "每月租金", "押金", "地址", "電話", "備註", "每天", "轉讓費"}));
    EXPECT_EQ(captionsOf(shell->說明項目C, 4), (QStringList{"項目", "每月", "每天", "備註"}));
    EXPECT_EQ(captionsOf(shell->基本租金, 9), QStringList(9, QString()));
    EXPECT_EQ(captionsOf(shell->使用電費, 4), (QStringList{"電費", "", "", ""}));
    EXPECT_EQ(captionsOf(shell->使用水費, 4), (QStringList{"水費", "", "", ""}));
    EXPECT_EQ(captionsOf(shell->員工費用, 9), (QStringList{"員工", "", "", "", "", "員工", "", "", ""}));
    EXPECT_EQ(shell->包吃費->at(0)->caption(), QStringLiteral("伙食"));
    EXPECT_EQ(shell->包住費->at(0)->caption(), QStringLiteral("住宿"));
    EXPECT_EQ(shell->住宿開銷->at(0)->caption(), QStringLiteral("開銷"));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(shell->基本勾選->at(i)->value(), 0) << i;

    // The flags compared here are the controls' own. A control can have its flag set while the
    // collapsed panel around it keeps it out of sight.
    EXPECT_FALSE(shell->房租表格->visible());
    EXPECT_FALSE(shell->水電表格->visible());
    EXPECT_TRUE(shell->員工表格->visible()) << "outside the collapsed panel, but its own flag is set";
    EXPECT_FALSE(shell->修改基本->visible());
    EXPECT_EQ(shell->修改基本->tag(), QStringLiteral("99"));
    EXPECT_TRUE(shell->水電設定->visible());
    EXPECT_TRUE(shell->招聘人員->visible());
    EXPECT_FALSE(shell->門面地址->visible());
    EXPECT_FALSE(shell->門面租金->visible());
    EXPECT_TRUE(basic->基本完成->visible());
    EXPECT_EQ(basic->基本完成->caption(), QStringLiteral("完成設定"));

    // Positions as loaded, before any stacking. The gaps differ from the stacked ones: 電費窗 starts
    // at 720, which is 105 below the end of 門面窗 (360 + 255), while stacking leaves 120.
    const struct {
        Control* c;
        float left, top, width, height;
    } places[] = {
        {shell->門面窗, 120, 360, 1095, 255},     {shell->電費窗, 120, 720, 1095, 255},
        {shell->員工窗, 120, 1080, 975, 255},     {basic->基本統計框, 120, 1800, 3855, 360},
        {shell->房租表格, 0, 3840, 3855, 1370},   {shell->水電表格, -10, 2160, 3855, 650},
        {shell->員工表格, -10, 1920, 3855, 1600},
    };
    for (const auto& p : places) {
        EXPECT_FLOAT_EQ(p.c->left(), p.left);
        EXPECT_FLOAT_EQ(p.c->top(), p.top);
        EXPECT_FLOAT_EQ(p.c->width(), p.width);
        EXPECT_FLOAT_EQ(p.c->height(), p.height);
    }
    EXPECT_FLOAT_EQ(shell->基本開銷->width(), 4095);
    EXPECT_FLOAT_EQ(shell->基本開銷->height(), 1500);
}

// Each case enters a rent and perhaps a deposit, runs the timers and checks both captions, the tag
// and the summary. Halves go to the even neighbour, so 100.5 gives 100 and 101.5 gives 102.
// Rounding follows each addition: 0.4 becomes 0, then 0 + 0.4 becomes 0 again, where a single
// rounding of 0.8 would give 1. The daily figure is the month divided by 30 and cut toward zero:
// 35000 gives 1166 and -31 gives -1. Text is read up to the first character that does not fit, so
// "1,500" counts as 1.
TEST_F(BasicFrame, TotalsRoundAfterEveryAdditionAndPublishTheMonthlyTotal)
{
    const struct {
        const char* rent;
        const char* deposit;
        const char* monthly;
        const char* daily;
    } cases[] = {
        {"100.5", nullptr, "100", "3"},
        {"101.5", nullptr, "102", "3"},
        {"0.4", "0.4", "0", "0"},
        {"15000", "20000", "35000", "1166"},
        {"29", nullptr, "29", "0"},
        {"59", nullptr, "59", "1"},
        {"-31", nullptr, "-31", "-1"},
        {"1,500", nullptr, "1", "0"},
        {"", "", "0", "0"},
        {"3000000000", nullptr, "3000000000", "100000000"},
    };
    InvestmentSummary* summary = window->summary.get();
    for (const auto& c : cases) {
        // The boxes are cleared because cells keep their text between cases. After the case with
        // deposit 20000, the next one sets no deposit, and only the cleared box keeps the old
        // 20000 out of its total of 29.
        for (int i = 0; i < 9; ++i)
            shell->基本勾選->at(i)->setValue(0);
        count(shell->基本租金, 1, 0, QString::fromUtf8(c.rent));
        if (c.deposit)
            count(shell->基本租金, 3, 1, QString::fromUtf8(c.deposit));
        // Entering an amount starts the timer but computes nothing yet; the captions are right
        // only after the timers have run.
        EXPECT_TRUE(basic->基本總計算.enabled());
        runTimers();
        EXPECT_EQ(totalCaption(0), QStringLiteral("每月基本開支 ") + QString::fromUtf8(c.monthly)) << c.rent;
        EXPECT_EQ(totalCaption(1), QStringLiteral("每天基本開支 ") + QString::fromUtf8(c.daily)) << c.rent;
        EXPECT_EQ(totalTag(), QString::fromUtf8(c.monthly));
        EXPECT_EQ(summary->成本總計(0)->tag(), QString::fromUtf8(c.monthly)) << "the summary follows";
        Label* monthly = shell->基本共計->at(0);
        // The daily caption is placed from the monthly one's right edge, so it has to move
        // whenever the monthly text changes width.
        EXPECT_FLOAT_EQ(shell->基本共計->at(1)->left(), monthly->left() + monthly->width() + 120);
    }
}

TEST_F(BasicFrame, EachIncludeBoxCountsItsOwnRow)
{
    // The cell each box adds, given a value of its own; the cells beside it must not count.
    const struct {
        // The position in this table is the number of the include box, so the order of the entries
        // is part of what is tested.
        ControlArray<Label>* cells;
        int index;
    } added[] = {
        {shell->基本租金, 1}, {shell->基本租金, 3}, {shell->基本租金, 4}, {shell->使用電費, 1}, {shell->使用水費, 1},
        {shell->員工費用, 3}, {shell->包吃費, 1},   {shell->包住費, 1},   {shell->住宿開銷, 1},
    };
    // Large values in neighbouring cells: if a box added one of these instead of its own cell, the
    // total would be off by 100000 or more.
    shell->基本租金->at(2)->setCaption(QStringLiteral("100000"));
    shell->員工費用->at(6)->setCaption(QStringLiteral("100000"));
    shell->使用電費->at(2)->setCaption(QStringLiteral("100000"));
    // The cells get the powers of two from 1 to 256, which add up to 511. A missing, doubled or
    // swapped cell therefore changes the sum in a way that points to the box concerned.
    for (int i = 0; i < 9; ++i)
        count(added[i].cells, added[i].index, i, QString::number(1 << i));
    runTimers();
    EXPECT_EQ(totalTag(), QStringLiteral("511"));
    // Taking out box 3, for example, must leave 511 - 8 = 503, and ticking it again must bring
    // back 511. The second half uses a real tick, so the path from the user's action to the timer
    // is covered too.
    for (int i = 0; i < 9; ++i) {
        shell->基本勾選->at(i)->setValue(0);
        runTimers();
        EXPECT_EQ(totalTag(), QString::number(511 - (1 << i))) << "box " << i << " out";
        tick(shell->基本勾選->at(i));
        EXPECT_EQ(shell->基本勾選->at(i)->value(), 1);
        runTimers();
        EXPECT_EQ(totalTag(), QStringLiteral("511")) << "box " << i << " in again";
    }
}

// The boxes are only 200 twips high; their whole mark, border and tick, must show inside them.
TEST_F(BasicFrame, EveryIncludeBoxShowsItsWholeMark)
{
    for (int i = 0; i < 9; ++i) {
        CheckBox* box = shell->基本勾選->at(i);
        ASSERT_FLOAT_EQ(box->height(), 200) << i;
        QStyleOptionButton option;
        // initFrom copies the box's size and state into the option; without it the style would
        // work out the mark for an empty rectangle. At 15 twips a pixel the box is about 13 pixels
        // high, which leaves little room for the mark.
        option.initFrom(box);
        const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        EXPECT_TRUE(box->rect().contains(mark)) << "box " << i << ": mark " << mark.y() << "+" << mark.height()
                                                << " in a box " << box->rect().height() << " high";
    }
}

TEST_F(BasicFrame, StackingPutsThePanelsAndTheStripUnderOneAnotherAndRedrawsTheBorder)
{
    // Stacking starts at 門面窗's top of 360 and adds height and a gap of 120 per panel: 360 + 255 +
    // 120 = 735, then 1110, then 1485 for the strip. The frame ends 60 below the strip: 1485 + 360
    // + 60 = 1905.
    shell->基本表格排列();
    EXPECT_FLOAT_EQ(shell->電費窗->top(), 735);
    EXPECT_FLOAT_EQ(shell->員工窗->top(), 1110);
    EXPECT_FLOAT_EQ(basic->基本統計框->top(), 1485);
    EXPECT_FLOAT_EQ(shell->基本開銷->height(), 1905);
    // The border is two recorded drawing steps, an outer one ending 15 inside the frame's size and
    // an inner one starting at 15 and ending 30 inside. Both depend on the new height, so the
    // border must be drawn after the frame is resized.
    const auto& steps = shell->基本開銷->drawing();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].color, QColor(0, 48, 166));
    EXPECT_FLOAT_EQ(steps[0].x2, 4095 - 15);
    EXPECT_FLOAT_EQ(steps[0].y2, 1905 - 15);
    EXPECT_EQ(steps[1].color, QColor(128, 128, 255));
    EXPECT_FLOAT_EQ(steps[1].x1, 15);
    EXPECT_FLOAT_EQ(steps[1].y2, 1905 - 30);

    // A panel that grows pushes everything below it down at the next stacking. The count of two
    // steps afterwards shows that drawing replaces the earlier border and does not add to it.
    shell->門面窗->setHeight(1370);
    shell->基本表格排列();
    EXPECT_FLOAT_EQ(shell->電費窗->top(), 360 + 1370 + 120);
    EXPECT_FLOAT_EQ(shell->基本開銷->height(), 1850 + 255 + 120 + 255 + 120 + 360 + 60);
    EXPECT_EQ(shell->基本開銷->drawing().size(), 2u) << "the old border is cleared first";
}

TEST_F(BasicFrame, FinishingOpensTheEquipmentFrameOnceAndMovesTheFrameBesideIt)
{
    // The size given here is arbitrary; the equipment frame must take it over, and this frame must
    // then start 120 to the right of it, at 7120. The finish button hides itself, so it cannot be
    // pressed a second time.
    shell->設備類->place(0, 0, 7000, 900);
    basic->基本完成->press();
    EXPECT_TRUE(shell->增加設備框->visible());
    EXPECT_FLOAT_EQ(shell->增加設備框->top(), 120);
    EXPECT_FLOAT_EQ(shell->增加設備框->left(), 0);
    EXPECT_FLOAT_EQ(shell->增加設備框->width(), 7000);
    EXPECT_FLOAT_EQ(shell->增加設備框->height(), 900);
    EXPECT_FLOAT_EQ(shell->基本開銷->left(), 7000 + 120);
    EXPECT_FLOAT_EQ(shell->基本開銷->top(), 120);
    EXPECT_FALSE(basic->基本完成->visible());
}

} // namespace
