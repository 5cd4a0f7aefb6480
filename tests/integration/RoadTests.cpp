#include "NewAnalysis.h"

#include <QApplication>
#include <QTest>

namespace {

// The whole road of a new analysis, from the estimate to the required income.
using Road = NewAnalysis;

TEST_F(Road, ANewAnalysisFromEstimateToRequiredIncome)
{
    startNewAnalysis();
    ASSERT_TRUE(shell->總計框->visible());
    type(window->summary->預估金額, QStringLiteral("50000"));
    ASSERT_TRUE(shell->基本開銷->visible());

    // A monthly rent, then corrected on the keypad.
    rentAShop(QStringLiteral("15000"));
    ASSERT_TRUE(shell->房租表格->visible());
    click(shell->基本租金->at(1));
    ASSERT_TRUE(shell->數字框->visible());
    EXPECT_EQ(caption(shell->基本租金, 1), QString());
    keys(QStringLiteral("12000="));
    EXPECT_FALSE(shell->數字框->visible());
    EXPECT_EQ(caption(shell->基本租金, 1), QStringLiteral("12000"));
    EXPECT_EQ(caption(shell->基本租金, 2), QStringLiteral("400"));
    tick(shell->基本勾選->at(0)); // the rent counts
    runTimers();
    EXPECT_EQ(shell->基本共計->at(0)->tag(), QStringLiteral("12000"));
    EXPECT_EQ(caption(shell->基本共計, 0), QStringLiteral("每月基本開支 12000"));
    EXPECT_EQ(caption(shell->基本共計, 1), QStringLiteral("每天基本開支 400"));

    // The equipment frame, a new lighting entry, picked into its table.
    Equipment* equipment = window->equipment.get();
    window->basic->基本完成->press();
    runTimers();
    ASSERT_TRUE(shell->增加設備框->visible());
    equipment->設備功能->press();
    runTimers();
    tick(equipment->設備按鈕(6));
    type(equipment->設備名稱, QStringLiteral("吸頂燈"));
    type(equipment->設備金額, QStringLiteral("1200"));
    type(equipment->設備數量, QStringLiteral("1"));
    equipment->儲存設備->press();
    runTimers();
    ListBox* lighting = equipment->清單[6];
    ASSERT_TRUE(lighting->visible());
    ASSERT_EQ(lighting->lineCount(), 2);
    QTest::mouseClick(lighting->viewport(), Qt::LeftButton, {}, lighting->visualItemRect(lighting->item(1)).center());
    runTimers();
    ASSERT_EQ(shell->設備明細筆數[6], 1);
    EXPECT_EQ(caption(shell->設備列[6].名稱, 0), QStringLiteral("吸頂燈"));

    // A quantity on the keypad.
    click(shell->設備列[6].數量->at(0));
    ASSERT_TRUE(shell->數字框->visible());
    keys(QStringLiteral("3="));
    runTimers();
    EXPECT_EQ(caption(shell->設備列[6].共計, 0), QStringLiteral("3600"));
    EXPECT_EQ(shell->總結說明->at(10)->tag(), QStringLiteral("3600"));

    // A payback period of one year.
    window->summary->回收期限(0)->setListIndex(1);
    runTimers();
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 15600"));
    EXPECT_EQ(window->summary->成本總計(2)->caption(), QStringLiteral("每月需收入 1300"));
    EXPECT_EQ(window->summary->成本總計(3)->caption(), QStringLiteral("每天需收入 43"));
}

} // namespace
