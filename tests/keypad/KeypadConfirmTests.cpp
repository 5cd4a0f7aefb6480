/*
 * Drives the keypad's confirm key through mouse clicks and checks what it leaves in the cells.
 * Each case clicks a cell, which empties it and opens the keypad, types digits and ends with "=".
 * The confirm then tidies the number, works out the cells that depend on it and starts one totals
 * timer. That timer stays enabled until runTimers(), so checks on it come before that call and
 * checks on totals after it.
 */
#include "KeypadFixture.h"

#include <utility>

namespace {

using KeypadConfirm = KeypadTest;

// Maps a keypad code to the totals timer its confirm must start: 13 gives the equipment timer, 24
// the materials timer, 31 or above the basic one.
OneShotTimer* ownerOf(StandInCells& c, int code)
{
    if (code < 20)
        return &c.設備合計;
    if (code < 30)
        return &c.材料合計;
    return &c.基本總計算;
}

TEST_F(KeypadConfirm, EveryCodeWritesItsCellAndStartsItsOwnTablesTotals)
{
    for (const TargetCode& t : 目標代碼表()) {
        SCOPED_TRACE(testing::Message() << "code " << t.code);
        openOn(t.code);
        type(QStringLiteral("12="));
        EXPECT_EQ(text(t.code), QStringLiteral("12"));
        EXPECT_FALSE(keypad()->visible());
        // All three timers are checked, so starting a second table's totals fails as surely as
        // starting none.
        for (OneShotTimer* timer : {&cells->設備合計, &cells->材料合計, &cells->基本總計算})
            EXPECT_EQ(timer->enabled(), timer == ownerOf(*cells, t.code));
        // Stops the timer just started; left enabled, it would fail the check for the first code
        // of the next table.
        runTimers();
    }
}

TEST_F(KeypadConfirm, TheRowThatOpenedTheKeypadIsTheOneConfirmed)
{
    // Both directions are covered, row 1 opened beside row 0 and the reverse, so code that always
    // used one fixed row would fail.
    const struct {
        int code, row, otherRow;
    } cases[] = {{3, 1, 0}, {20, 1, 0}, {21, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " row " << c.row);
        // The leading zeros are a marker: a confirm that reached this row would turn "007" into
        // "7".
        cells->setCell(c.code, c.otherRow, QStringLiteral("007"));
        openOn(c.code, c.row);
        type(QStringLiteral("004="));
        EXPECT_EQ(text(c.code, c.row), QStringLiteral("4"));
        EXPECT_EQ(text(c.code, c.otherRow), QStringLiteral("007"));
        runTimers();
    }
}

// Monthly and daily cells, elements 1 and 2 of one array.
TEST_F(KeypadConfirm, MonthlyAndDailyPairsKeepTheThirtyDayMonth)
{
    const struct {
        int monthly;
        ControlArray<Label>* cells;
    } pairs[] = {{31, &cells->基本租金},
                 {41, &cells->使用電費},
                 {45, &cells->使用水費},
                 {61, &cells->包住費},
                 {71, &cells->住宿開銷}};
    // Monthly to daily divides by 30 and drops the fraction: 59 / 30 = 1.97 gives "1", and 29
    // gives "0". Daily to monthly multiplies by 30 and keeps the typed fraction in the daily cell:
    // 12.5 gives "375". Empty input counts as 0.
    const struct {
        int offset; // 0 types the monthly cell, 1 the daily one
        const char* keys;
        const char* monthly;
        const char* daily;
    } cases[] = {
        {0, "900", "900", "30"},    {0, "59", "59", "1"},   {0, "29", "29", "0"},   {0, "45.9", "45.9", "1"},
        {1, "12.5", "375", "12.5"}, {1, "0.1", "3", "0.1"}, {1, "007", "210", "7"}, {1, "", "0", "0"},
    };
    for (const auto& p : pairs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "code " << p.monthly + c.offset << " keys " << c.keys);
            openOn(p.monthly + c.offset);
            type(QString::fromLatin1(c.keys) + u'=');
            EXPECT_EQ((*p.cells)(1)->caption(), QString::fromLatin1(c.monthly));
            EXPECT_EQ((*p.cells)(2)->caption(), QString::fromLatin1(c.daily));
            runTimers();
        }
        // Each pair within its own array.
        for (const auto& other : pairs)
            if (other.cells != p.cells) {
                (*other.cells)(1)->setCaption(QStringLiteral("0"));
                (*other.cells)(2)->setCaption(QStringLiteral("0"));
            }
        // 600 would put 20 in a daily cell, so a pair that wrote into another array would replace
        // one of the zeros set above.
        openOn(p.monthly);
        type(QStringLiteral("600="));
        for (const auto& other : pairs) {
            if (other.cells != p.cells) {
                EXPECT_EQ((*other.cells)(2)->caption(), QStringLiteral("0"));
            }
        }
        runTimers();
    }
}

TEST_F(KeypadConfirm, AnyStaffCellGivesTheWagesStaffCostAndMeals)
{
    const struct {
        int code;
        const char* keys;
    } cases[] = {{51, "250"}, {52, "3"}, {54, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        // The "x" marks show that this confirm wrote every result, since the previous pass left
        // the same numbers behind.
        for (int e : {3, 6, 7})
            cells->員工費用(e)->setCaption(QStringLiteral("x"));
        for (int e : {1, 2})
            cells->包吃費(e)->setCaption(QStringLiteral("x"));
        // Opening empties the clicked cell and the keys put the same value back, so one set of
        // results fits all three codes: wages 250 * 3 = 750, daily 750 / 30 = 25, meals 10 * 3 =
        // 30 a day and 30 * 30 = 900 a month.
        cells->setCell(51, 0, QStringLiteral("250"));
        cells->setCell(52, 0, QStringLiteral("3"));
        cells->setCell(54, 0, QStringLiteral("10"));
        openOn(c.code);
        type(QString::fromLatin1(c.keys) + u'=');
        EXPECT_EQ(cells->員工費用(3)->caption(), QStringLiteral("750"));
        EXPECT_EQ(cells->員工費用(6)->caption(), QStringLiteral("750"));
        EXPECT_EQ(cells->員工費用(7)->caption(), QStringLiteral("25"));
        EXPECT_EQ(cells->包吃費(2)->caption(), QStringLiteral("30"));
        EXPECT_EQ(cells->包吃費(1)->caption(), QStringLiteral("900"));
        EXPECT_TRUE(cells->基本總計算.enabled());
        runTimers();
    }

    // No meals: the meal cost confirmed empty gives both meal cells "0".
    openOn(54);
    type(QStringLiteral("="));
    EXPECT_EQ(cells->包吃費(2)->caption(), QStringLiteral("0"));
    EXPECT_EQ(cells->包吃費(1)->caption(), QStringLiteral("0"));
    EXPECT_EQ(cells->員工費用(3)->caption(), QStringLiteral("750"));
}

TEST_F(KeypadConfirm, DepositAndTransferFeeChangeOnlyTheirCellAndStartTheBasicTotals)
{
    // 100 and 200 do not fit the thirty-day rule on purpose: deriving either from the other would
    // give 3 or 6000 and show up in the last two checks.
    for (int e = 1; e <= 4; ++e)
        cells->基本租金(e)->setCaption(QString::number(e * 100));
    openOn(33);
    type(QStringLiteral("05000="));
    EXPECT_EQ(text(33), QStringLiteral("5000"));
    EXPECT_TRUE(cells->基本總計算.enabled());
    runTimers();
    openOn(34);
    type(QStringLiteral("="));
    EXPECT_EQ(text(34), QStringLiteral("0"));
    EXPECT_TRUE(cells->基本總計算.enabled());
    EXPECT_EQ(text(31), QStringLiteral("100"));
    EXPECT_EQ(text(32), QStringLiteral("200"));
}

// The totals timers here are the stand-ins' (row total, goods profit), as the tables work them out.
TEST_F(KeypadConfirm, ConfirmedValuesReachTheRowTotalsAndTheGoodsProfit)
{
    openOn(16); // 照明金額
    type(QStringLiteral("12.5="));
    openOn(6); // 照明數量
    type(QStringLiteral("3="));
    runTimers();
    EXPECT_EQ(cells->設備[6].共計(0)->caption(), QStringLiteral("37.5"));

    // The goods total is 12 * 3 = 36 and the profit 10 * 3 - 36 = -6, so a loss keeps its minus
    // sign.
    for (const auto& [code, keys] : {std::pair{22, "12="}, std::pair{24, "10="}, std::pair{23, "3="}}) {
        openOn(code);
        type(QString::fromLatin1(keys));
    }
    runTimers();
    EXPECT_EQ(cells->商品共計(0)->caption(), QStringLiteral("36"));
    EXPECT_EQ(cells->商品利潤(0)->caption(), QStringLiteral("-6"));
}

TEST_F(KeypadConfirm, ANumberPastTheRangeOfADoubleIsAFailedStepNeverInfinity)
{
    // The keys take no digit past what a plain text keeps; the confirm still copes with a cell
    // that holds more, set here once the keypad is open on it. A daily rent that is still a
    // number, whose monthly rent is not:
    cells->setCell(31, 0, QStringLiteral("100"));
    openOn(32);
    // Set after opening, because the click empties the cell. As a double, 308 nines round to
    // 1e308, which still fits and is written out as 1 with 308 zeros; times 30 it overflows, so
    // the monthly cell keeps its 100.
    cells->setCell(32, 0, QString(308, u'9'));
    type(QStringLiteral("="));
    EXPECT_EQ(text(32), QStringLiteral("1") + QString(308, u'0'));
    EXPECT_EQ(text(31), QStringLiteral("100"));

    // A cell past the range keeps its digits; its daily cell keeps its text.
    openOn(31);
    cells->setCell(31, 0, QString(400, u'9'));
    type(QStringLiteral("="));
    EXPECT_EQ(text(31), QString(400, u'9'));
    EXPECT_EQ(text(32), QStringLiteral("1") + QString(308, u'0'));
    EXPECT_FALSE(keypad()->visible());
    EXPECT_TRUE(cells->基本總計算.enabled());
    runTimers();

    // Looks at the captions after the totals have run, so text such as "inf" from either step
    // would be caught.
    for (int e = 1; e <= 4; ++e)
        for (const char* bad : {"inf", "nan"})
            EXPECT_FALSE(cells->基本租金(e)->caption().contains(QLatin1String(bad), Qt::CaseInsensitive));
}

} // namespace
