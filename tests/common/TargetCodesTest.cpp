/*
 * Checks the table of target codes against a list written out by hand, then checks fields of its
 * rows by code range.
 */
#include "TargetCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TargetCodeTable, HoldsTheFortyCodesAndNoOther)
{
    std::set<int> codes;
    for (const TargetCode& t : 目標代碼表())
        codes.insert(t.code);
    std::set<int> expected;
    for (int c = 0; c <= 24; ++c)
        expected.insert(c);
    for (int c : {31, 32, 33, 34, 41, 42, 45, 46, 51, 52, 54, 61, 62, 71, 72})
        expected.insert(c);
    EXPECT_EQ(codes, expected);
    // The set above swallows duplicates; the row count, 25 codes from 0 to 24 plus 15 more,
    // exposes them.
    EXPECT_EQ(目標代碼表().size(), 40u);
    for (int c : {-1, 25, 30, 35, 40, 43, 44, 53, 55, 60, 70, 73, 255})
        EXPECT_EQ(findTargetCode(c), nullptr) << c;
}

TEST(TargetCodeTable, PointOnlyFromTenUpAndEveryBasicCodeStartsTheBasicTotals)
{
    for (const TargetCode& t : 目標代碼表()) {
        EXPECT_EQ(t.takesPoint, t.code >= 10) << t.code;
        // No timer is asserted for codes below 31.
        if (t.code >= 31) {
            EXPECT_EQ(t.timer, TotalsTimer::Basic) << t.code;
        }
    }
    // Deposit and transfer fee derive nothing but are part of the basic total.
    for (int c : {33, 34}) {
        EXPECT_EQ(findTargetCode(c)->rule, ConfirmRule::None);
        EXPECT_EQ(findTargetCode(c)->timer, TotalsTimer::Basic);
    }
}

} // namespace
