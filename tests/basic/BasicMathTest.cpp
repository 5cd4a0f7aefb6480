/*
 * Checks the arithmetic behind the basic frame without opening a window. It covers the rounded
 * monthly total and its captions, the monthly and daily conversion of utility costs, the choice of
 * look after a confirm, and the staff and meal figures. Months count as 30 days throughout.
 */
#include "BasicMath.h"
#include "Numbers.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BasicTotal, RoundsTheRunningSumAfterEveryAddition)
{
    // Three times 0.5 shows the running rounding: 0 + 0.5 goes to the even 0 each time, while the
    // plain sum of 1.5 would become 2.
    const struct {
        std::vector<double> ticked;
        double monthly;
        const char* monthlyCaption;
        const char* dailyCaption;
    } cases[] = {
        {{}, 0, "每月基本開支 0", "每天基本開支 0"},
        {{0.4, 0.4}, 0, "每月基本開支 0", "每天基本開支 0"},
        {{100.5}, 100, "每月基本開支 100", "每天基本開支 3"},
        {{101.5}, 102, "每月基本開支 102", "每天基本開支 3"},
        {{0.5, 0.5, 0.5}, 0, "每月基本開支 0", "每天基本開支 0"},
        {{15000, 20000}, 35000, "每月基本開支 35000", "每天基本開支 1166"},
        {{29}, 29, "每月基本開支 29", "每天基本開支 0"},
        {{59}, 59, "每月基本開支 59", "每天基本開支 1"},
        {{-31}, -31, "每月基本開支 -31", "每天基本開支 -1"},
        // Past the 32-bit range the total neither wraps nor stops.
        {{3000000000.0, 3000000000.0}, 6000000000.0, "每月基本開支 6000000000", "每天基本開支 200000000"},
        // An addition that overflows a double is skipped; the total stays a number.
        {{1e308, 1e308}, 1e308, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const double total = basicMonthlyTotal(c.ticked);
        EXPECT_EQ(total, c.monthly) << c.ticked.size() << " amounts";
        // The overflow case checks the number alone, as its caption would run to some three
        // hundred digits.
        if (!c.monthlyCaption)
            continue;
        EXPECT_EQ(monthlyTotalCaption(total), QString::fromUtf8(c.monthlyCaption));
        EXPECT_EQ(dailyTotalCaption(total), QString::fromUtf8(c.dailyCaption));
    }
}

TEST(UtilityArithmetic, ThirtyDayConversionsByPayment)
{
    // A monthly amount is divided by 30 and cut towards zero, so 1000 gives 33 and -100 gives -3.
    // A daily amount is kept as entered, decimals included, and multiplied: 33.3 gives 999.
    const struct {
        Payment payment;
        double amount;
        const char* monthly;
        const char* daily;
    } cases[] = {
        {Payment::Monthly, 1000, "1000", "33"}, {Payment::Daily, 35, "1050", "35"},
        {Payment::Daily, 33.3, "999", "33.3"},  {Payment::Monthly, 999, "999", "33"},
        {Payment::Monthly, -100, "-100", "-3"}, {Payment::Monthly, 0, "0", "0"},
        {Payment::NotNeeded, 500, "0", "0"},
    };
    for (const auto& c : cases) {
        MonthlyDaily cells;
        ASSERT_TRUE(utilityCellsFor(c.payment, c.amount, &cells)) << c.amount;
        EXPECT_EQ(plainText(cells.monthly), QString::fromUtf8(c.monthly)) << c.amount;
        EXPECT_EQ(plainText(cells.daily), QString::fromUtf8(c.daily)) << c.amount;
    }
    // NotNeeded is a valid answer and yields zeros, but NotChosen returns false and must leave the
    // caller's 7 in place.
    MonthlyDaily untouched{7, 8};
    EXPECT_FALSE(utilityCellsFor(Payment::NotChosen, 500, &untouched));
    EXPECT_EQ(untouched.monthly, 7);
}

TEST(UtilityArithmetic, TheLookAfterAConfirmFollowsTheMonthlyAmounts)
{
    // One positive amount is enough for the table, even beside a negative one. Only two exact
    // zeros collapse the panel; in the cases with a negative and no positive amount the look stays
    // as it was.
    EXPECT_EQ(utilitiesLookAfterConfirm(1000, 0), UtilitiesLook::Table);
    EXPECT_EQ(utilitiesLookAfterConfirm(-5, 1), UtilitiesLook::Table);
    EXPECT_EQ(utilitiesLookAfterConfirm(0, 0), UtilitiesLook::Collapsed);
    EXPECT_EQ(utilitiesLookAfterConfirm(-100, 0), UtilitiesLook::Unchanged);
    EXPECT_EQ(utilitiesLookAfterConfirm(-100, -1), UtilitiesLook::Unchanged);
}

TEST(StaffArithmetic, ProductsAreNotMadeWholeOnlyTheDailyAmountsAreTruncated)
{
    const StaffFigures three = staffFigures(25000, 3);
    EXPECT_EQ(three.wages, 75000);
    EXPECT_EQ(three.monthlyCost, 75000);
    EXPECT_EQ(three.dailyCost, 2500);
    // 1001 × 2.5 keeps its half as 2502.5, while the daily cost of 83.4 is cut to 83.
    const StaffFigures half = staffFigures(1001, 2.5);
    EXPECT_EQ(plainText(half.wages), QStringLiteral("2502.5"));
    EXPECT_EQ(half.dailyCost, 83);
    // The product is shown as 1890: the daily cost is 1890 / 30, not that of 1889.9999999999998.
    const StaffFigures shownAsWhole = staffFigures(2700, 0.7);
    EXPECT_EQ(plainText(shownAsWhole.wages), QStringLiteral("1890"));
    EXPECT_EQ(shownAsWhole.monthlyCost, 1890);
    EXPECT_EQ(shownAsWhole.dailyCost, 63);

    // Meals go the other way round from wages: the daily cost comes first, 100 × 3, and the
    // monthly cost is 30 times that.
    const MealFigures meals = mealFigures(100, 3);
    EXPECT_EQ(meals.daily, 300);
    EXPECT_EQ(meals.monthly, 9000);
    EXPECT_EQ(plainText(mealFigures(33.3, 1).monthly), QStringLiteral("999"));
}

} // namespace
