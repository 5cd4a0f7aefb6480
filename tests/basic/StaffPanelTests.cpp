/*
 * Drives the staff form through clicks and typing, confirms it, and checks the cells, panel sizes
 * and totals that result. needStaff() opens the question and picks the first answer, fill() types
 * wage and head count, and cells() gathers captions so that a row is compared in one go. A confirm
 * writes cells directly but only switches on a timer for the totals, so the tests call runTimers()
 * before they read a total.
 */
#include "BasicFixture.h"
#include "TotalsCaptions.h"

namespace {

class Staff : public BasicWindow {
protected:
    void needStaff()
    {
        click(staff->招聘人員);
        tick(staff->人員需求(0));
    }
    // Takes text rather than numbers, so that a case can type input such as "2.5" or "2人".
    void fill(const char* wage, const char* count)
    {
        type(staff->每月工資, QString::fromUtf8(wage));
        type(staff->員工人數, QString::fromUtf8(count));
    }
    // Captions come back in the order of the indices given, so the expected list must follow that
    // order.
    QStringList cells(ControlArray<Label>* array, std::initializer_list<int> indices) const
    {
        QStringList captions;
        for (int i : indices)
            captions << array->at(i)->caption();
        return captions;
    }
};

TEST_F(Staff, AConfirmFillsTheStaffMealAndLodgingRows)
{
    needStaff();
    fill("25000", "3");
    tick(staff->包吃住選項(0));
    type(staff->每天伙食, QStringLiteral("100"));
    tick(staff->包吃住選項(1));
    type(staff->宿舍租金, QStringLiteral("9000"));
    type(staff->水電開銷, QStringLiteral("1500"));
    staff->招聘確定->press();

    // Monthly pay is 25000 × 3 = 75000 and the daily figure a thirtieth of it, 2500. Cell 4 takes
    // the meal price as typed.
    EXPECT_EQ(cells(shell->員工費用, {1, 2, 3, 4, 6, 7}), (QStringList{"25000", "3", "75000", "100", "75000", "2500"}));
    // Meals cost 100 a day × 3 people × 30 days = 9000, or 300 a day. The rent typed above is 9000
    // too, so this row and the next agree by their inputs alone.
    EXPECT_EQ(cells(shell->包吃費, {1, 2}), (QStringList{"9000", "300"}));
    EXPECT_EQ(cells(shell->包住費, {1, 2}), (QStringList{"9000", "300"}));
    EXPECT_EQ(cells(shell->住宿開銷, {1, 2}), (QStringList{"1500", "50"}));
    EXPECT_FALSE(shell->招聘人員->visible());
    EXPECT_TRUE(shell->員工表格->visible());
    EXPECT_FLOAT_EQ(shell->員工表格->top(), -10);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1600);
    EXPECT_TRUE(coversItsPanel(shell->員工表格));
    EXPECT_FLOAT_EQ(basic->基本統計框->top(), shell->員工窗->top() + 1600 + 120);

    // The four ticked rows add up to 75000 + 9000 + 9000 + 1500 = 94500, and 94500 / 30 = 3150.
    for (int box = 5; box <= 8; ++box)
        shell->基本勾選->at(box)->setValue(1);
    runTimers();
    EXPECT_EQ(totalCaption(0), QStringLiteral("每月基本開支 94500"));
    EXPECT_EQ(totalCaption(1), QStringLiteral("每天基本開支 3150"));
}

TEST_F(Staff, ProductsTakeTheNumbersAsTyped)
{
    const struct {
        const char* wage;
        const char* count;
        const char* expected[5]; // (1), (2), (3), (6), (7)
    } cases[] = {
        {"", "", {"0", "0", "0", "0", "0"}},
        {"1001", "2.5", {"1001", "2.5", "2502.5", "2502.5", "83"}},
        {"030000", "2人", {"30000", "2", "60000", "60000", "2000"}},
        {"2700", "0.7", {"2700", "0.7", "1890", "1890", "63"}},
    };
    // Empty input counts as 0, leading zeros drop out, and "2人" is read as 2. The product keeps
    // its fraction but the daily cell is rounded: 1001 × 2.5 = 2502.5, and 2502.5 / 30 = 83.4
    // gives 83.
    for (const auto& c : cases) {
        needStaff();
        fill(c.wage, c.count);
        staff->招聘確定->press();
        EXPECT_EQ(cells(shell->員工費用, {1, 2, 3, 6, 7}),
                  (QStringList{c.expected[0], c.expected[1], c.expected[2], c.expected[3], c.expected[4]}))
            << c.wage << " x " << c.count;
    }
}

TEST_F(Staff, CellsOfUntickedInputsKeepTheirText)
{
    // A marker text tells a cell left alone from one written empty, which a blank cell could not.
    for (auto* cells : {shell->包吃費, shell->包住費, shell->住宿開銷})
        setCellText(cells, 1, QStringLiteral("舊"));
    setCellText(shell->員工費用, 4, QStringLiteral("舊"));
    needStaff();
    fill("100", "1");
    staff->招聘確定->press();
    EXPECT_EQ(shell->員工費用->at(4)->caption(), QStringLiteral("舊"));
    EXPECT_EQ(shell->包吃費->at(1)->caption(), QStringLiteral("舊"));
    EXPECT_EQ(shell->包住費->at(1)->caption(), QStringLiteral("舊"));

    // Lodging ticked but no utilities: that row stays.
    click(staff->說明項目B(0));
    tick(staff->人員需求(0));
    tick(staff->包吃住選項(1));
    type(staff->宿舍租金, QStringLiteral("600"));
    type(staff->水電開銷, QStringLiteral("0"));
    staff->招聘確定->press();
    // The rent is written, 600 / 30 = 20, while utilities of 0 leave the marker in place.
    EXPECT_EQ(shell->包住費->at(2)->caption(), QStringLiteral("20"));
    EXPECT_EQ(shell->住宿開銷->at(1)->caption(), QStringLiteral("舊"));
}

TEST_F(Staff, ThePanelTakesTheSizeOfWhatItAsks)
{
    click(staff->招聘人員);
    EXPECT_FLOAT_EQ(shell->員工窗->width(), 3855);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 270);
    EXPECT_FALSE(shell->員工表格->visible());
    tick(staff->人員需求(0));
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1245);
    tick(staff->包吃住選項(0));
    EXPECT_TRUE(staff->員工伙食->visible());
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1275) << "the lodging group shrinks to its box";
    tick(staff->包吃住選項(1));
    EXPECT_FLOAT_EQ(staff->選項欄(2)->width(), 3735);
    EXPECT_FLOAT_EQ(staff->選項欄(2)->height(), 855);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1815);
    EXPECT_FLOAT_EQ(basic->基本統計框->top(), shell->員工窗->top() + 1815 + 120);

    staff->可住人數->setListIndex(2);
    type(staff->宿舍租金, QStringLiteral("9000"));
    type(staff->每天伙食, QStringLiteral("80"));
    // A second tick clears the box: the lodging inputs are emptied and their group folds to 255,
    // while the meal box stays ticked.
    tick(staff->包吃住選項(1));
    EXPECT_EQ(staff->可住人數->textValue(), QString());
    EXPECT_EQ(staff->宿舍租金->textValue(), QString());
    EXPECT_FLOAT_EQ(staff->選項欄(2)->height(), 255);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1275);

    // With a box still ticked, the question ends in the full form with no answer chosen.
    click(staff->招聘人員);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1275);
    EXPECT_FALSE(staff->人員需求(0)->value());
    EXPECT_EQ(staff->每天伙食->textValue(), QString());
    EXPECT_FALSE(staff->員工伙食->visible());
}

TEST_F(Staff, AConfirmWithNoAnswerWritesNothingButStillRecomputes)
{
    needStaff();
    tick(staff->包吃住選項(0));
    // Asking again clears the answer, but the ticked meal box keeps the full form open, so a wage
    // can be typed with no answer chosen.
    click(staff->招聘人員);
    fill("5000", "2");
    staff->招聘確定->press();
    EXPECT_EQ(shell->員工費用->at(1)->caption(), QString());
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1275);
    EXPECT_TRUE(shell->招聘人員->visible());
    EXPECT_TRUE(basic->基本總計算.enabled());
}

TEST_F(Staff, NoStaffEmptiesTheStaffRowAndLeavesTheTotalsUntilTheirNextRun)
{
    needStaff();
    fill("20000", "2");
    tick(staff->包吃住選項(0));
    type(staff->每天伙食, QStringLiteral("50"));
    staff->招聘確定->press();
    setCellText(shell->員工費用, 8, QStringLiteral("備註"));
    // Only the wages row is counted, so the 3000 for meals stays out of the 40000.
    shell->基本勾選->at(5)->setValue(1);
    runTimers();
    ASSERT_EQ(publishedTotal(), QStringLiteral("40000"));

    click(staff->說明項目B(3));
    EXPECT_FALSE(shell->員工表格->visible());
    EXPECT_TRUE(shell->招聘人員->visible());
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 1275) << "the ticked meal box reopens the full form";
    tick(staff->人員需求(1));
    EXPECT_FLOAT_EQ(shell->員工窗->width(), 990);
    EXPECT_FLOAT_EQ(shell->員工窗->height(), 270);
    // Cell 8, set by the test itself, is emptied with the rest of the row. Cell 4 and the meal row
    // keep their values, 50 × 2 × 30 = 3000.
    EXPECT_EQ(cells(shell->員工費用, {1, 2, 3, 6, 7, 8}), QStringList(6, QString()));
    EXPECT_EQ(cells(shell->員工費用, {4}), QStringList{"50"});
    EXPECT_EQ(cells(shell->包吃費, {1, 2}), (QStringList{"3000", "100"}));
    EXPECT_FALSE(basic->基本總計算.enabled());
    EXPECT_EQ(publishedTotal(), QStringLiteral("40000")) << "stale until the next run";
    // The printed sheet takes the basic totals' texts from the document: the label's, stale too.
    EXPECT_EQ(basicTotalsCaption(0, window->document.figures(), true), basic->基本共計(0)->caption());
    // Only a new run reads the emptied cells, which then count as 0.
    basic->基本總計算.switchOn();
    runTimers();
    EXPECT_EQ(publishedTotal(), QStringLiteral("0"));
}

} // namespace
