#include "BasicExpenses.h"
#include "Categories.h"
#include "Equipment.h"
#include "EquipmentTotals.h"
#include "InvestmentSummary.h"
#include "Keypad.h"
#include "NewAnalysis.h"
#include "PremisesPanel.h"
#include "StaffPanel.h"
#include "StartWindow.h"
#include "TargetCodes.h"
#include "UtilitiesPanel.h"

#include <QTest>
#include <ostream>

namespace {

// A new analysis whose basic table has every row filled through its own panel, and, once the
// basic frame is done, one row in each of the ten equipment tables picked from the catalogue:
// every cell that opens the keypad is a real one.
class RealCells : public NewAnalysis {
protected:
    void SetUp() override
    {
        NewAnalysis::SetUp();
        startNewAnalysis();
        type(window->summary->預估金額, QStringLiteral("50000"));
        ASSERT_TRUE(shell->基本開銷->visible());
        rentAShop(QStringLiteral("15000"));
        payUtilities();
        hireStaff();
        runTimers();
    }

    void payUtilities()
    {
        UtilitiesPanel* utilities = window->basic->utilities.get();
        click(utilities->水電設定);
        tick(utilities->繳電方式(0));
        type(utilities->電費金額, QStringLiteral("1500"));
        tick(utilities->繳水方式(0));
        type(utilities->水費金額, QStringLiteral("300"));
        utilities->水電確定->press();
        runTimers();
        ASSERT_TRUE(shell->水電表格->visible());
    }
    void hireStaff()
    {
        StaffPanel* staff = window->basic->staff.get();
        click(staff->招聘人員);
        tick(staff->人員需求(0));
        type(staff->每月工資, QStringLiteral("25000"));
        type(staff->員工人數, QStringLiteral("2"));
        tick(staff->包吃住選項(0));
        type(staff->每天伙食, QStringLiteral("80"));
        tick(staff->包吃住選項(1));
        type(staff->宿舍租金, QStringLiteral("6000"));
        type(staff->水電開銷, QStringLiteral("900"));
        staff->招聘確定->press();
        runTimers();
        ASSERT_TRUE(shell->員工表格->visible());
    }

    // The equipment frame, with one catalogue entry of each category picked into its table.
    void equipOneRowEach()
    {
        Equipment* equipment = window->equipment.get();
        window->basic->基本完成->press();
        runTimers();
        ASSERT_TRUE(shell->增加設備框->visible());
        equipment->設備功能->press();
        runTimers();
        for (int k = 0; k < 10; ++k) {
            tick(equipment->設備按鈕(k));
            type(equipment->設備名稱, QStringLiteral("品項%1").arg(k));
            type(equipment->設備金額, QString::number(100 * (k + 1)));
            type(equipment->設備數量, QStringLiteral("1"));
            equipment->儲存設備->press();
            runTimers();
        }
        for (int k = 0; k < 10; ++k) {
            ListBox* list = equipment->清單[k];
            ASSERT_EQ(list->lineCount(), 2) << k;
            list->scrollToItem(list->item(1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            runTimers();
            ASSERT_EQ(shell->設備明細筆數[k], 1) << k;
        }
        equipment->結束設增->press();
        runTimers();
    }

    PictureBox* keypad() const { return shell->數字框; }
    // What the pointer meets on the confirm key in the work area is the confirm key: no frame
    // stands in front of the open keypad.
    void expectConfirmKeyOnTop() const
    {
        Label* confirm = window->keypad->數字按鈕(keys::kConfirm);
        const QPoint onConfirm = confirm->mapTo(shell->限制範圍, confirm->rect().center());
        EXPECT_EQ(shell->限制範圍->childAt(onConfirm), static_cast<QWidget*>(confirm));
    }
};

// Work-area twips of the real layout: the basic frame opens at (240, 720) with its panels at
// Top 360 (premises), 1850 (utilities) and 2620 (staff), each table at (-10, -10) in its panel.
TEST_F(RealCells, TheKeypadOpensBelowEachBasicCellWhereItsRowStands)
{
    const struct {
        const char* name;
        ControlArray<Label>* cells;
        int element;
        float top, left;
    } cases[] = {
        {"monthly rent", shell->基本租金, 1, 720 + 360 - 10 + 300 + 300, 240 + 840},
        {"transfer fee", shell->基本租金, 4, 720 + 360 - 10 + 510 + 300, 240 + 2640},
        {"daily electricity", shell->使用電費, 2, 720 + 1850 - 10 + 210 + 300, 240 + 1440},
        {"monthly water", shell->使用水費, 1, 720 + 1850 - 10 + 420 + 300, 240 + 600},
        {"meal cost", shell->員工費用, 4, 720 + 2620 - 10 + 210 + 300, 240 + 3000},
        {"monthly lodging", shell->包住費, 1, 720 + 2620 - 10 + 1170 + 300, 240 + 600},
        {"daily lodging utilities", shell->住宿開銷, 2, 720 + 2620 - 10 + 1380 + 300, 240 + 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.cells->at(c.element));
        ASSERT_TRUE(keypad()->visible());
        EXPECT_FLOAT_EQ(keypad()->top(), c.top);
        EXPECT_FLOAT_EQ(keypad()->left(), c.left);
        expectConfirmKeyOnTop();
    }
}

// With a row in every equipment table the basic frame stands right of the tables panel, and the
// rows of categories 0 to 9 stand at 720, 930, ... 2610 in the panel, at Top 120 in the work area.
TEST_F(RealCells, TheKeypadOpensBelowEachEquipmentRowAndFollowsTheBasicFrame)
{
    equipOneRowEach();
    ASSERT_FLOAT_EQ(shell->設備類->left(), 0);
    const float basicLeft = shell->設備類->width() + 120;
    ASSERT_FLOAT_EQ(shell->基本開銷->left(), basicLeft);
    const struct {
        const char* name;
        Label* cell;
        float top, left;
    } cases[] = {
        {"桌椅數量", shell->設備列[3].數量->at(0), 120 + 1350 + 240, 3240},
        {"照明金額", shell->設備列[6].金額->at(0), 120 + 1980 + 240, 2400},
        {"其他數量", shell->設備列[9].數量->at(0), 120 + 2610 + 240, 3240},
        {"押金", shell->基本租金->at(3), 120 + 360 - 10 + 510 + 300, basicLeft + 720},
        {"人數", shell->員工費用->at(2), 120 + 2620 - 10 + 210 + 300, basicLeft + 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.cell);
        ASSERT_TRUE(keypad()->visible());
        EXPECT_FLOAT_EQ(keypad()->top(), c.top);
        EXPECT_FLOAT_EQ(keypad()->left(), c.left);
        expectConfirmKeyOnTop();
    }

    // With the catalogue area open the tables panel stands right of the lists and lower down.
    window->equipment->設備功能->press();
    runTimers();
    ASSERT_FLOAT_EQ(shell->設備類->top(), 800);
    ASSERT_FLOAT_EQ(shell->設備類->left(), 5055);
    click(shell->設備列[3].金額->at(0));
    EXPECT_FLOAT_EQ(keypad()->top(), 120 + 800 + 1350 + 240);
    EXPECT_FLOAT_EQ(keypad()->left(), 5055 + 2400);
    expectConfirmKeyOnTop();
}

// Below the lowest of many rows the keypad reaches past the window; the scroll bar then reaches
// far enough to bring its confirm key into view.
TEST_F(RealCells, TheKeypadUnderTheLowestOfManyRowsCanBeScrolledIntoView)
{
    equipOneRowEach();
    Equipment* equipment = window->equipment.get();
    equipment->設備功能->press();
    runTimers();
    ListBox* lighting = equipment->清單[6];
    while (shell->設備明細筆數[6] < 32) {
        lighting->scrollToItem(lighting->item(1));
        QTest::mouseClick(lighting->viewport(), Qt::LeftButton, {},
                          lighting->visualItemRect(lighting->item(1)).center());
        runTimers();
    }
    equipment->結束設增->press();
    runTimers();

    click(shell->設備列[6].數量->at(31));
    ASSERT_TRUE(keypad()->visible());
    const float windowHeight = window->模擬分析->heightTwips();
    ASSERT_GT(keypad()->top() + keypad()->height(), windowHeight);
    ASSERT_TRUE(shell->上下調整->visible());
    shell->上下調整->setValue(shell->上下調整->max());
    Label* confirm = window->keypad->數字按鈕(keys::kConfirm);
    const float confirmTop = shell->限制範圍->top() + keypad()->top() + confirm->top();
    EXPECT_GE(confirmTop, 0);
    EXPECT_LE(confirmTop + confirm->height(), windowHeight);
    expectConfirmKeyOnTop();
    keys(QStringLiteral("2="));
    runTimers();
    EXPECT_EQ(caption(shell->設備列[6].共計, 31), QStringLiteral("1400"));
}

TEST_F(RealCells, MonthlyAndDailyPairsOfTheBasicTable)
{
    const struct {
        const char* name;
        ControlArray<Label>* cells;
    } pairs[] = {{"rent", shell->基本租金},
                 {"electricity", shell->使用電費},
                 {"water", shell->使用水費},
                 {"lodging", shell->包住費},
                 {"lodging utilities", shell->住宿開銷}};
    const struct {
        int element;
        const char* keys;
        const char* monthly;
        const char* daily;
    } cases[] = {
        {1, "900=", "900", "30"}, {1, "29=", "29", "0"},   {1, "1.2.3=", "1.2", "0"},
        {2, "0.1=", "3", "0.1"},  {2, "007=", "210", "7"}, {2, "=", "0", "0"},
    };
    for (const auto& p : pairs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << p.name << " element " << c.element << " keys " << c.keys);
            click(p.cells->at(c.element));
            EXPECT_EQ(caption(p.cells, c.element), QString());
            keys(QString::fromLatin1(c.keys));
            EXPECT_FALSE(keypad()->visible());
            EXPECT_EQ(caption(p.cells, 1), QString::fromLatin1(c.monthly));
            EXPECT_EQ(caption(p.cells, 2), QString::fromLatin1(c.daily));
            EXPECT_TRUE(shell->基本總計算->enabled());
            runTimers();
        }
    }
}

TEST_F(RealCells, AnyStaffCellGivesTheWagesStaffCostAndMeals)
{
    const struct {
        int element;
        const char* keys;
        const char* figures[7]; // 員工費用 1, 2, 3, 4, 6, 7; 包吃費 2 and 1 after them
        const char* meals[2];
    } cases[] = {
        {1, "250=", {"250", "2", "500", "80", "500", "16"}, {"160", "4800"}},
        {2, "3=", {"250", "3", "750", "80", "750", "25"}, {"240", "7200"}},
        {4, "10=", {"250", "3", "750", "10", "750", "25"}, {"30", "900"}},
        {2, "2.5=", {"250", "2.5", "625", "10", "625", "20"}, {"25", "750"}},
        {4, "=", {"250", "2.5", "625", "0", "625", "20"}, {"0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "員工費用(" << c.element << ") keys " << c.keys);
        click(shell->員工費用->at(c.element));
        keys(QString::fromLatin1(c.keys));
        QStringList figures;
        for (int e : {1, 2, 3, 4, 6, 7})
            figures << caption(shell->員工費用, e);
        EXPECT_EQ(figures,
                  (QStringList{c.figures[0], c.figures[1], c.figures[2], c.figures[3], c.figures[4], c.figures[5]}));
        EXPECT_EQ(caption(shell->包吃費, 2), QString::fromLatin1(c.meals[0]));
        EXPECT_EQ(caption(shell->包吃費, 1), QString::fromLatin1(c.meals[1]));
        EXPECT_TRUE(shell->基本總計算->enabled());
        runTimers();
    }
}

// Every basic code confirmed on the keypad reaches the basic totals and the summary, the deposit
// and the transfer fee included.
TEST_F(RealCells, TheBasicTotalsAndTheSummaryFollowEveryBasicCode)
{
    for (int box = 0; box <= 8; ++box)
        tick(shell->基本勾選->at(box));
    runTimers();
    // 15000 + 1500 + 300 + 50000 + 4800 + 6000 + 900
    ASSERT_EQ(caption(shell->基本共計, 0), QStringLiteral("每月基本開支 78500"));

    const struct {
        ControlArray<Label>* cells;
        int element;
        const char* keys;
        const char* monthly; // the basic monthly total after the confirm
        const char* daily;
    } steps[] = {
        {shell->基本租金, 1, "12000=", "75500", "2516"},
        {shell->基本租金, 3, "5000=", "80500", "2683"}, // deposit
        {shell->基本租金, 4, "2500=", "83000", "2766"}, // transfer fee
        {shell->基本租金, 2, "300=", "80000", "2666"},  // daily rent: monthly 9000
        {shell->使用電費, 2, "40=", "79700", "2656"},   // 1200 a month
        {shell->使用水費, 1, "600=", "80000", "2666"},
        {shell->員工費用, 2, "3=", "107400", "3580"}, // wages 75000, meals 7200
        {shell->包住費, 2, "100=", "104400", "3480"}, // 3000 a month
        {shell->住宿開銷, 1, "1500=", "105000", "3500"},
        {shell->員工費用, 4, "0.5=", "97845", "3261"}, // meals 45 a month
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "element " << s.element << " keys " << s.keys);
        click(s.cells->at(s.element));
        keys(QString::fromLatin1(s.keys));
        runTimers();
        EXPECT_EQ(caption(shell->基本共計, 0), QStringLiteral("每月基本開支 ") + QString::fromLatin1(s.monthly));
        EXPECT_EQ(caption(shell->基本共計, 1), QStringLiteral("每天基本開支 ") + QString::fromLatin1(s.daily));
        EXPECT_EQ(window->summary->成本總計(0)->caption(),
                  QStringLiteral("共計投資金額 ") + QString::fromLatin1(s.monthly));
    }
}

// Quantity and price of every equipment category, through the real rows: the point is refused on
// the quantity, the row total, the category total and the grand totals follow.
TEST_F(RealCells, EveryEquipmentQuantityAndPrice)
{
    equipOneRowEach();
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(testing::Message() << "category " << k);
        const Shell::EquipmentRows& r = shell->設備列[k];
        click(r.數量->at(0));
        EXPECT_EQ(caption(r.數量, 0), QString());
        keys(QStringLiteral("1.5="));
        EXPECT_EQ(caption(r.數量, 0), QStringLiteral("15"));
        EXPECT_TRUE(shell->設備合計->enabled());
        runTimers();
        click(r.金額->at(0));
        keys(QStringLiteral("12.50="));
        EXPECT_EQ(caption(r.金額, 0), QStringLiteral("12.5"));
        EXPECT_TRUE(shell->設備合計->enabled());
        runTimers();
        EXPECT_EQ(caption(r.共計, 0), QStringLiteral("187.5"));
        EXPECT_EQ(shell->總結說明->at(k)->caption(), totalsWord(k) + QStringLiteral("187.5"));
    }
    EXPECT_EQ(shell->總結說明->at(10)->caption(), QStringLiteral("共計金額 1875"));
    EXPECT_EQ(shell->總結說明->at(11)->caption(), QStringLiteral("共計數量 150"));
    EXPECT_EQ(window->summary->成本總計(0)->caption(), QStringLiteral("共計投資金額 1875"));
}

} // namespace
