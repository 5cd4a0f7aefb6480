/*
 * Puts amounts and a payback period into the document, lets the summary timer run and reads the
 * captions of the summary bar. The usual order is publish() and then period(), because the
 * captions are worked out in the timer's run and not when the document changes. Other tests work
 * the boxes directly, to show which actions start that timer and which leave it off. The income
 * figures follow from total / months, then a thirtieth of that for the day.
 */
#include "InvestmentSummary.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

namespace {

// Opens the main window for each test and offers helpers that fill the document and run the
// summary. The summary pointer is borrowed from the window.
class Summary : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        summary = window->summary.get();
    }
    // The equipment and the materials amounts stand in the document as one ticked row each.
    void publish(double basic, double equipment, double materials = 0)
    {
        // Written with no decimals and no exponent, so a fraction in equipment is rounded away;
        // the overload below takes the price as text when the exact digits matter.
        publish(basic, QString::number(equipment, 'f', 0), materials);
    }
    void publish(double basic, const QString& equipment, double materials = 0)
    {
        // With a quantity of 1 and the tick set, the row's amount is its price.
        const auto amount = [](const QString& price) {
            CostRow r;
            r.price = price;
            r.quantity = QStringLiteral("1");
            r.included = true;
            return r;
        };
        Analysis a;
        a.tables[0] = {amount(equipment)};
        a.tables[kMaterialsTable] = {amount(QString::number(materials, 'f', 0))};
        // load() replaces the whole analysis, so the open state of the materials frame is carried
        // over; otherwise each publish() would reset it.
        a.materialsOpen = window->document.value().materialsOpen;
        // Comes before the basic cell is written, since loading a fresh analysis afterwards would
        // wipe it.
        window->document.load(a);
        // The basic total as the basic totals last showed it: one ticked rent.
        window->document.setBasicCell(BasicArray::基本租金, 1, QString::number(basic, 'f', 0));
        window->document.setBasicIncluded(0, true);
        // The summary adds the basic total as last published, so without this call it would go on
        // using the earlier one.
        window->document.publishBasicTotal();
    }
    QString monthlyIncome() const
    {
        const auto& monthly = window->document.figures().summary.monthly;
        // An empty text stands for no monthly income at all, which the tests keep apart from an
        // income of 0.
        return monthly ? monthly->text() : QString();
    }
    void period(const QString& years, const QString& months)
    {
        summary->回收期限(0)->setTextValue(years);
        summary->回收期限(1)->setTextValue(months);
        // The document gets the period directly, so the run does not depend on whether setting the
        // boxes' text passes it on.
        window->document.setPayback(years, months);
        // The run is started by hand and finished here, so the captions are up to date when this
        // helper returns.
        summary->總結合計.switchOn();
        runTimers();
    }
    QString caption(int i) const { return summary->成本總計(i)->caption(); }
    InvestmentSummary* summary = nullptr;
};

TEST_F(Summary, IncomesAreRoundedToFourDecimalsBeforeTheirWholePart)
{
    // 100000 over 12 months is 8333.3333 after rounding to four decimals, and a thirtieth of that
    // is 277.77. The captions show only the whole parts, 8333 and 277, while the figure keeps its
    // decimals.
    publish(30000, 70000);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(caption(0), QStringLiteral("共計投資金額 100000"));
    EXPECT_EQ(caption(2), QStringLiteral("每月需收入 8333"));
    EXPECT_EQ(monthlyIncome(), QStringLiteral("8333.3333"));
    EXPECT_EQ(caption(3), QStringLiteral("每天需收入 277"));
}

TEST_F(Summary, MaterialsCountOnlyWhileTheirFrameIsOpen)
{
    publish(30000, 70000, 5000);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(caption(0), QStringLiteral("共計投資金額 100000"));
    // Opening or closing the frame only changes the document; the caption follows with the next
    // period(). The 5000 then counts, giving 105000, and drops out again after closing.
    window->document.setMaterialsOpen(true);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(caption(0), QStringLiteral("共計投資金額 105000"));
    window->document.setMaterialsOpen(false);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(caption(0), QStringLiteral("共計投資金額 100000"));
}

TEST_F(Summary, NoPeriodClearsEarlierIncomes)
{
    publish(30000, 70000);
    // An income is worked out first, 100000 / 30 = 3333 for two years and six months, so that
    // there is something to clear. Each pair in the loop stands for no period.
    period(QStringLiteral("2年"), QStringLiteral("6月"));
    EXPECT_EQ(caption(2), QStringLiteral("每月需收入 3333"));
    for (const auto& [y, m] : {std::pair{QStringLiteral("年"), QStringLiteral("月")},
                               std::pair{QStringLiteral("關閉"), QStringLiteral("關閉")}}) {
        period(y, m);
        EXPECT_EQ(caption(2), QStringLiteral("每月需收入 0"));
        EXPECT_EQ(caption(3), QStringLiteral("每天需收入 0"));
        EXPECT_EQ(monthlyIncome(), QString());
    }
}

TEST_F(Summary, AZeroTotalGivesAZeroMonthlyIncomeAndNoDailyIncome)
{
    publish(0, 0);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    // With a period set, a total of 0 still gives a monthly figure, 0 / 12 = 0, whereas without a
    // period the text is empty.
    EXPECT_EQ(monthlyIncome(), QStringLiteral("0"));
    EXPECT_EQ(caption(3), QStringLiteral("每天需收入 0"));
}

TEST_F(Summary, AQuotientOutsideTheMoneyRangeLeavesNoStaleIncome)
{
    publish(30000, 70000);
    period(QStringLiteral("1年"), QStringLiteral("月"));
    ASSERT_EQ(caption(3), QStringLiteral("每天需收入 277"));
    // A 1 followed by 25 zeros, passed as text so that the digits reach the row as they are. The
    // 277 asserted before makes a value left over from the first run visible.
    publish(30000, QStringLiteral("1") + QString(25, '0'));
    period(QStringLiteral("1年"), QStringLiteral("月"));
    EXPECT_EQ(caption(2), QStringLiteral("每月需收入 0"));
    EXPECT_EQ(caption(3), QStringLiteral("每天需收入 0"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(caption(i).contains(QStringLiteral("inf"))) << i;
        EXPECT_FALSE(caption(i).contains(QStringLiteral("nan"))) << i;
    }
}

TEST_F(Summary, TheBarFollowsItsTexts)
{
    publish(0, 0);
    period(QStringLiteral("年"), QStringLiteral("月"));
    // Taken with a total of 0, the shortest text, to compare with the places after the total has
    // grown to nine digits.
    const float shortSave = summary->儲存此格式->left();
    const float shortPeriod = summary->成本總計(1)->left();
    publish(123456789, 0);
    period(QStringLiteral("年"), QStringLiteral("月"));
    EXPECT_GT(summary->成本總計(1)->left(), shortPeriod);
    EXPECT_GT(summary->儲存此格式->left(), shortSave);
    // Each control is placed from the right edge of the one before it: 240 units to the period's
    // label, 60 more to the first box. The bar itself ends where the save control ends.
    EXPECT_FLOAT_EQ(summary->成本總計(1)->left(), summary->成本總計(0)->left() + summary->成本總計(0)->width() + 240);
    EXPECT_FLOAT_EQ(summary->回收期限(0)->left(), summary->成本總計(1)->left() + summary->成本總計(1)->width() + 60);
    EXPECT_FLOAT_EQ(summary->總計框->width(), summary->儲存此格式->left() + summary->儲存此格式->width());
}

TEST_F(Summary, ChoosingAPeriodSwitchesTheTimerOn)
{
    EXPECT_EQ(summary->回收期限(0)->itemText(0), QStringLiteral("關閉"));
    EXPECT_EQ(summary->回收期限(0)->lineCount(), 11);
    EXPECT_EQ(summary->回收期限(1)->lineCount(), 13);
    EXPECT_EQ(summary->回收期限(1)->itemText(0), QStringLiteral("關閉"));
    // 關閉 takes index 0, so in the month list the index equals the month: 3 is 3月. Choosing an
    // entry both stores it in the document and starts the timer, which switches itself off after
    // its run.
    summary->回收期限(1)->setListIndex(3);
    EXPECT_EQ(window->document.value().回收月, QStringLiteral("3月"));
    EXPECT_TRUE(summary->總結合計.enabled());
    runTimers();
    EXPECT_FALSE(summary->總結合計.enabled());
}

TEST_F(Summary, TheFirstDigitTypedOpensTheBasicFrameAndOtherKeysAreDropped)
{
    TextBox* box = summary->預估金額;
    shell->總計框->show();
    box->setFocus();
    box->selectAll();
    // The dropped keys must not touch the selected text either, so the 0 is still there
    // afterwards.
    QTest::keyClicks(box, QStringLiteral("a,"));
    EXPECT_EQ(box->textValue(), QStringLiteral("0"));
    EXPECT_FALSE(shell->基本開銷->visible());
    box->selectAll();
    // The 5 replaces the selected 0 and opens the frame, the x is dropped and the last 0 is added,
    // which leaves 50.
    QTest::keyClicks(box, QStringLiteral("5x0"));
    EXPECT_EQ(box->textValue(), QStringLiteral("50"));
    EXPECT_TRUE(shell->基本開銷->visible());
    EXPECT_FLOAT_EQ(shell->基本開銷->left(), 240);
    EXPECT_FLOAT_EQ(shell->基本開銷->top(), 720);
}

TEST_F(Summary, SettingTheSameEstimateShowsNoFrame)
{
    // The box already holds 0, so nothing changes and the frame stays closed; only a real change
    // may open it.
    summary->預估金額->setTextValue(QStringLiteral("0"));
    EXPECT_FALSE(shell->基本開銷->visible());
}

} // namespace

namespace {
TEST_F(Summary, ClickingIntoTheEstimateSelectsItSoTypingReplacesIt)
{
    shell->總計框->show();
    QApplication::setActiveWindow(window->模擬分析);
    // The focus is put elsewhere first, so that the click is what brings it into the box; a box
    // that already had it might not select its text.
    summary->回收期限(0)->setFocus();
    ASSERT_FALSE(summary->預估金額->hasFocus());
    QTest::mouseClick(summary->預估金額, Qt::LeftButton, {}, QPoint(30, 6));
    QTest::keyClicks(summary->預估金額, QStringLiteral("25000"));
    EXPECT_EQ(summary->預估金額->textValue(), QStringLiteral("25000"));
}
} // namespace

namespace {
// A typed period counts at the next run that something else starts; leaving the box starts none.
TEST_F(Summary, ATypedPeriodStartsNoRunWhenTheBoxLosesTheFocus)
{
    publish(30000, 6000);
    shell->總計框->show();
    QApplication::setActiveWindow(window->模擬分析);
    ComboBox* years = summary->回收期限(0);
    years->setFocus(Qt::MouseFocusReason);
    years->lineEdit()->selectAll();
    type(years->lineEdit(), QStringLiteral("3年"));
    // Clicking another box takes the focus away from the typed year.
    QTest::mouseClick(summary->預估金額, Qt::LeftButton, {}, QPoint(30, 6));
    EXPECT_FALSE(summary->總結合計.enabled());
    // The colon belongs to the design text, so no run has happened since the window opened.
    EXPECT_EQ(caption(2), QStringLiteral("每月需收入：0"));

    years->setFocus(Qt::MouseFocusReason);
    // The Down key picks the entry after the typed 3年, and unlike typing this starts the timer.
    // The run then gives (30000 + 6000) / 48 = 750.
    QTest::keyClick(years->lineEdit(), Qt::Key_Down);
    ASSERT_EQ(years->textValue(), QStringLiteral("4年"));
    EXPECT_TRUE(summary->總結合計.enabled());
    runTimers();
    EXPECT_EQ(caption(2), QStringLiteral("每月需收入 750"));
}
} // namespace
