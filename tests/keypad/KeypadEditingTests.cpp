#include "KeypadFixture.h"

namespace {

using KeypadEditing = KeypadTest;

// Keys: digits, "." point, "<" backspace, "C" clear. Each cell shows 350 before it is clicked.
struct Sequence {
    int code;
    int row;
    const char* keys;
    const char* typed;     // the cell while the keypad is open
    const char* confirmed; // the cell after the confirm key
};

TEST_F(KeypadEditing, KeySequencesPerCodeGroup)
{
    const Sequence cases[] = {
        // equipment quantity (桌椅數量, row 1): the point key does nothing
        {3, 1, "1.2.3", "123", "123"},
        {3, 1, "007", "007", "7"},
        {3, 1, "", "", "0"},
        {3, 1, "<", "", "0"},
        {3, 1, "12<", "1", "1"},
        {3, 1, "5C7", "7", "7"},
        // equipment amount (桌椅金額, row 0)
        {13, 0, "1.2.3", "1.2.3", "1.2"},
        {13, 0, "12.5", "12.5", "12.5"},
        {13, 0, "12.5<", "12.", "12"},
        {13, 0, ".", ".", "0"},
        {13, 0, "..", "..", "0"},
        {13, 0, ".5", ".5", "0.5"},
        // materials and goods
        {20, 1, "1.2.3", "1.2.3", "1.2"},
        {21, 0, "007", "007", "7"},
        {22, 0, "", "", "0"},
        {23, 0, "2.50", "2.50", "2.5"},
        {24, 0, "0.05", "0.05", "0.05"},
        // basic table: deposit, transfer fee, head count, electricity
        {33, 0, "1.2.3", "1.2.3", "1.2"},
        {34, 0, "", "", "0"},
        {52, 0, "007", "007", "7"},
        {41, 0, "<<", "", "0"},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " keys \"" << c.keys << "\"");
        cells->setCell(c.code, c.row, QStringLiteral("350"));
        openOn(c.code, c.row);
        ASSERT_TRUE(keypad()->visible());
        EXPECT_EQ(text(c.code, c.row), QString());
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(text(c.code, c.row), QString::fromLatin1(c.typed));
        EXPECT_TRUE(keypad()->visible());
        type(QStringLiteral("="));
        EXPECT_EQ(text(c.code, c.row), QString::fromLatin1(c.confirmed));
        EXPECT_FALSE(keypad()->visible());
        runTimers();
    }
}

TEST_F(KeypadEditing, TypingRecomputesNothingUntilTheConfirm)
{
    cells->setCell(13, 0, QStringLiteral("4"));
    cells->設備[3].數量(0)->setCaption(QStringLiteral("2"));
    runTimers();
    openOn(13, 0);
    type(QStringLiteral("12.5"));
    for (OneShotTimer* t : {&cells->設備合計, &cells->材料合計, &cells->基本總計算})
        EXPECT_FALSE(t->enabled());
    runTimers();
    EXPECT_EQ(cells->設備[3].共計(0)->caption(), QStringLiteral("0"));
}

TEST_F(KeypadEditing, BackspaceKeepsTheTextItShortenedInTheKeypadTag)
{
    openOn(13, 0);
    type(QStringLiteral("12.5<"));
    EXPECT_EQ(keypad()->tag(), QStringLiteral("12.5"));
    type(QStringLiteral("C<"));
    EXPECT_EQ(keypad()->tag(), QString());
    EXPECT_EQ(text(13, 0), QString());
}

TEST_F(KeypadEditing, EveryButtonTypesAndAReleaseAfterLeavingTheKeyStillActs)
{
    openOn(13, 0);
    press(5, Qt::RightButton);
    press(0, Qt::MiddleButton);
    EXPECT_EQ(text(13, 0), QStringLiteral("50"));

    // Pressed on 7, dragged off the keypad and released there.
    QTest::mousePress(key(7), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(key(7), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(text(13, 0), QStringLiteral("507"));

    press(keys::kConfirm, Qt::RightButton);
    EXPECT_FALSE(keypad()->visible());
    EXPECT_EQ(text(13, 0), QStringLiteral("507"));
}

TEST_F(KeypadEditing, ClickingAnotherCellWhileOpenMovesTheKeypadAndLeavesTheFirstAsTyped)
{
    cells->setCell(32, 0, QStringLiteral("77"));
    openOn(31);
    type(QStringLiteral("5.0"));
    const float basicTop = keypad()->top();

    openOn(13, 0);
    EXPECT_TRUE(keypad()->visible());
    EXPECT_NE(keypad()->top(), basicTop);
    EXPECT_EQ(text(13, 0), QString());
    type(QStringLiteral("8="));

    EXPECT_EQ(text(13, 0), QStringLiteral("8"));
    EXPECT_EQ(text(31), QStringLiteral("5.0")); // never confirmed: raw, and nothing derived from it
    EXPECT_EQ(text(32), QStringLiteral("77"));
    EXPECT_FALSE(cells->基本總計算.enabled());
    EXPECT_TRUE(cells->設備合計.enabled());
}

TEST_F(KeypadEditing, KeysActOnTheCellThatOpenedTheKeypadWhateverTheEditRowBecomes)
{
    openOn(31);
    // An inline editor opened meanwhile moves the shared edit row and target elsewhere.
    shell->編輯列 = 5;
    shell->輸入目標 = 3;
    type(QStringLiteral("9.5="));
    EXPECT_EQ(text(31), QStringLiteral("9.5")); // the point still counts: the cell is the rent
    EXPECT_EQ(cells->基本租金(5)->caption(), QStringLiteral("地址"));
    EXPECT_EQ(text(32), QStringLiteral("0"));
    EXPECT_TRUE(cells->基本總計算.enabled());
    EXPECT_FALSE(cells->設備合計.enabled());
}

TEST_F(KeypadEditing, ACodeThatNoCellSetsDoesNotOpenOrRetargetTheKeypad)
{
    openOn(13, 0);
    const float top = keypad()->top();
    shell->輸入目標 = 30;
    shell->數字框位置();
    EXPECT_FLOAT_EQ(keypad()->top(), top);
    type(QStringLiteral("4="));
    EXPECT_EQ(text(13, 0), QStringLiteral("4"));
}

} // namespace
