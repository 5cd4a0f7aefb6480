/*
 * Opens the electricity and water form, picks how each is paid, confirms, and checks the cells,
 * the panel's look and the place of the staff frame below it. open() comes first, since it shows
 * the option buttons that pay() ticks. Option 0 takes a monthly amount, option 1 a daily one, and
 * option 2 takes none and writes zeros. Totals follow in a timer, so runTimers() must run before
 * they are read.
 */
#include "BasicFixture.h"

namespace {

class Utilities : public BasicWindow {
protected:
    // A failed ASSERT in here returns from open() alone; the calling test runs on.
    void open()
    {
        click(utilities->水電設定);
        ASSERT_FLOAT_EQ(shell->電費窗->width(), 3855);
        ASSERT_FLOAT_EQ(shell->電費窗->height(), 2000);
    }
    // Chooses an option (-1 for none) and types the amount into the box it shows.
    void pay(ControlArray<OptionButton>& options, int option, TextBox* amount, const char* typed)
    {
        if (option < 0)
            return;
        tick(options(option));
        // Options 0 and 1 show the amount box and give it the focus; option 2 hides it, so there
        // is nothing to type into.
        if (option < 2) {
            EXPECT_TRUE(amount->hasFocus());
            QTest::keyClicks(amount, QString::fromUtf8(typed));
        }
    }
    QString cell(ControlArray<Label>* cells, int i) const { return cells->at(i)->caption(); }
};

TEST_F(Utilities, OpeningTheFormRestacksTheFrame)
{
    open();
    // The frame above starts at 735 and is 2000 high when open; 120 is the gap between frames.
    EXPECT_FLOAT_EQ(shell->員工窗->top(), 735 + 2000 + 120);
    EXPECT_FALSE(utilities->電費金額->visible());
    EXPECT_FALSE(utilities->水費金額->visible());
    EXPECT_FALSE(shell->水電表格->visible());
}

TEST_F(Utilities, AConfirmWritesTheMonthlyAndDailyCellsAndPicksThePanelsLook)
{
    // The values index width[] and height[] below, so their order must match those arrays.
    enum Look { Table, Collapsed, Form };
    const struct {
        int electricity;
        const char* electricityAmount;
        int water;
        const char* waterAmount;
        const char* cells[4];
        Look look;
    } cases[] = {
        {0, "1000", 2, "", {"1000", "33", "0", "0"}, Table},  {1, "35", 2, "", {"1050", "35", "0", "0"}, Table},
        {2, "", 1, "33.3", {"0", "0", "999", "33.3"}, Table}, {2, "", 0, "999", {"0", "0", "999", "33"}, Table},
        {0, "033", 2, "", {"33", "1", "0", "0"}, Table},      {0, "", 1, "", {"0", "0", "0", "0"}, Collapsed},
        {2, "", 2, "", {"0", "0", "0", "0"}, Collapsed},      {0, "-100", 2, "", {"-100", "-3", "0", "0"}, Form},
    };
    // A monthly amount is divided by 30 and rounded, 1000 giving 33. A daily one is multiplied and
    // kept as typed, 33.3 giving 999 beside 33.3. A positive amount brings up the table, zeros
    // collapse the panel, and -100 leaves the form open.
    for (const auto& c : cases) {
        // A case that ended in the table look has hidden 水電設定, and clicking a table item brings it
        // back for open() to click.
        if (!shell->水電設定->visible())
            click(utilities->水電項目(0));
        open();
        pay(utilities->繳電方式, c.electricity, utilities->電費金額, c.electricityAmount);
        pay(utilities->繳水方式, c.water, utilities->水費金額, c.waterAmount);
        utilities->水電確定->press();
        const QStringList written = {cell(shell->使用電費, 1), cell(shell->使用電費, 2), cell(shell->使用水費, 1),
                                     cell(shell->使用水費, 2)};
        EXPECT_EQ(written, (QStringList{c.cells[0], c.cells[1], c.cells[2], c.cells[3]})) << c.electricityAmount;
        EXPECT_TRUE(basic->基本總計算.enabled()) << "the totals run after every confirm";
        EXPECT_EQ(shell->水電表格->visible(), c.look == Table);
        EXPECT_EQ(shell->水電設定->visible(), c.look != Table);
        const float width[] = {3855, 1110, 3855};
        const float height[] = {650, 270, 2000};
        EXPECT_FLOAT_EQ(shell->電費窗->width(), width[c.look]) << c.electricityAmount;
        EXPECT_FLOAT_EQ(shell->電費窗->height(), height[c.look]) << c.electricityAmount;
        if (c.look == Table) {
            EXPECT_FLOAT_EQ(shell->水電表格->top(), -10);
            EXPECT_TRUE(coversItsPanel(shell->水電表格)) << c.electricityAmount;
        }
        EXPECT_FLOAT_EQ(shell->員工窗->top(), shell->電費窗->top() + shell->電費窗->height() + 120);
        // A run leaves the timer off, so the enabled() check in the next pass can be met only by
        // that pass's own confirm.
        runTimers();
    }
}

TEST_F(Utilities, AConfirmWithoutAChoiceKeepsTheCells)
{
    open();
    // With no option chosen nothing is written and the cells stay empty, unlike option 2, which
    // writes "0". The panel still collapses.
    utilities->水電確定->press();
    EXPECT_EQ(cell(shell->使用電費, 1), QString());
    EXPECT_EQ(cell(shell->使用水費, 2), QString());
    EXPECT_FLOAT_EQ(shell->電費窗->width(), 1110);
    EXPECT_FLOAT_EQ(shell->電費窗->height(), 270);
}

TEST_F(Utilities, TheAmountBoxFollowsTheChosenOption)
{
    open();
    tick(utilities->繳電方式(1));
    EXPECT_TRUE(utilities->電費金額->visible());
    // Frame, box and label move together: the box sits 10 and the label 25 below the frame's top,
    // here 590. Option 0 puts the same three at 0, 10 and 25.
    EXPECT_FLOAT_EQ(utilities->電費金額->top(), 600);
    EXPECT_FLOAT_EQ(utilities->水電費框(0)->top(), 590);
    EXPECT_FLOAT_EQ(utilities->元字(2)->top(), 615);
    EXPECT_TRUE(utilities->水電費框(0)->visible());
    // The typed text lets the next checks show that option 2 empties the box as well as hiding it.
    QTest::keyClicks(utilities->電費金額, QStringLiteral("12"));
    tick(utilities->繳電方式(2));
    EXPECT_EQ(utilities->電費金額->textValue(), QString());
    EXPECT_FALSE(utilities->電費金額->visible());
    EXPECT_FALSE(utilities->水電費框(0)->visible());
    EXPECT_FALSE(utilities->元字(2)->visible());

    tick(utilities->繳水方式(0));
    EXPECT_FLOAT_EQ(utilities->水費金額->top(), 10);
    EXPECT_FLOAT_EQ(utilities->水電費框(1)->top(), 0);
    EXPECT_FLOAT_EQ(utilities->元字(3)->top(), 25);
}

TEST_F(Utilities, BackFromTheTableKeepsTheAmountsUntilTheNextConfirm)
{
    open();
    pay(utilities->繳電方式, 0, utilities->電費金額, "3000");
    utilities->水電確定->press();
    shell->基本勾選->at(3)->setValue(1);
    runTimers();
    ASSERT_EQ(publishedTotal(), QStringLiteral("3000"));

    // Going back clears the chosen option but not the cells, and it does not start the timer, so
    // the total stays put.
    click(utilities->水電項目(2));
    EXPECT_TRUE(shell->水電設定->visible());
    EXPECT_FALSE(shell->水電表格->visible());
    EXPECT_FLOAT_EQ(shell->電費窗->height(), 2000);
    EXPECT_FALSE(utilities->繳電方式(0)->value());
    EXPECT_EQ(cell(shell->使用電費, 1), QStringLiteral("3000"));
    EXPECT_FALSE(basic->基本總計算.enabled());
    EXPECT_EQ(publishedTotal(), QStringLiteral("3000"));
}

TEST_F(Utilities, ResetClearsTheFormAndKeepsItsSize)
{
    open();
    pay(utilities->繳電方式, 0, utilities->電費金額, "10");
    pay(utilities->繳水方式, 1, utilities->水費金額, "20");
    // Taken before the reset, to show that emptying and hiding the inputs does not restack the
    // frames.
    const float staffTop = shell->員工窗->top();
    utilities->電費重設->press();
    EXPECT_EQ(utilities->電費金額->textValue(), QString());
    EXPECT_EQ(utilities->水費金額->textValue(), QString());
    EXPECT_FALSE(utilities->水費金額->visible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(utilities->繳電方式(i)->value());
        EXPECT_FALSE(utilities->繳水方式(i)->value());
    }
    EXPECT_FLOAT_EQ(shell->電費窗->height(), 2000);
    EXPECT_FLOAT_EQ(shell->員工窗->top(), staffTop);
}

} // namespace
