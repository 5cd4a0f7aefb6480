/*
 * Clicks and types in the cells of the basic table to check the two ways of editing them. A click
 * on an amount cell empties it and opens the keypad, which is told its target through 編輯列 and
 * 輸入目標; a double click on a text cell lays one shared text box over it, whose tag holds the
 * selector of the cell's array. The two must keep separate targets, because both can be open
 * together. The last group sends text into the editor and the premises boxes by keys, paste, drop
 * and input method, and checks that characters the data file cannot hold never arrive.
 */
#include "BasicFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>

namespace {

// Brings the three tables into view, so that mouse events can reach the cells without first
// filling in the panels.
class CellEditing : public BasicWindow {
protected:
    void SetUp() override
    {
        BasicWindow::SetUp();
        // The tables are moved to the panel's corner because they are loaded elsewhere, the rent
        // table for instance far below at 3840. A cell left there would lie outside its panel and
        // could not be clicked.
        for (PictureBox* table : {shell->房租表格, shell->水電表格, shell->員工表格}) {
            table->move(-10, -10);
            table->show();
        }
    }
    // Every array of the basic table, by the editor's selector.
    ControlArray<Label>* arrayOf(int selector) const
    {
        // The order is the meaning of the selector: the editor's tag is compared with the index
        // into this list. Valid selectors are 0 to 6; there is no check for others.
        ControlArray<Label>* const arrays[] = {shell->基本租金, shell->使用電費, shell->使用水費, shell->員工費用,
                                               shell->包吃費,   shell->包住費,   shell->住宿開銷};
        return arrays[selector];
    }
};

// The keypad code is a base for the array plus the cell's index. The bases are 30, 40, 44, 50, 60
// and 70 for selectors 0, 1, 2, 3, 5 and 6, so 使用水費(1) gives 44 + 1 = 45. Two arrays share the
// forties, and the meal cells (selector 4) have no code.
TEST_F(CellEditing, AnAmountCellEmptiesAndOpensTheKeypadWithItsCode)
{
    const struct {
        int selector;
        int index;
        int code;
    } amounts[] = {
        {0, 1, 31}, {0, 2, 32}, {0, 3, 33}, {0, 4, 34}, {1, 1, 41}, {1, 2, 42}, {2, 1, 45}, {2, 2, 46},
        {3, 1, 51}, {3, 2, 52}, {3, 4, 54}, {5, 1, 61}, {5, 2, 62}, {6, 1, 71}, {6, 2, 72},
    };
    for (const auto& a : amounts) {
        Label* cell = arrayOf(a.selector)->at(a.index);
        setCellText(arrayOf(a.selector), a.index, QStringLiteral("1234"));
        // Counting from the value before the click shows that the keypad is called once per click
        // and not again by the emptying of the cell.
        const int before = keypadCalls;
        click(cell);
        EXPECT_EQ(cell->caption(), QString()) << a.code;
        EXPECT_EQ(shell->編輯列, a.index) << a.code;
        EXPECT_EQ(shell->輸入目標, a.code);
        EXPECT_EQ(keypadCalls, before + 1) << a.code;
    }
}

// Besides headings and text cells, this list holds 員工費用(3) and the meal amounts 包吃費(1) and (2).
// The total can count 員工費用(3) and 包吃費(1), yet a click on them must neither empty them nor open the
// keypad.
TEST_F(CellEditing, OtherCellsDoNotOpenTheKeypad)
{
    const struct {
        int selector;
        int index;
    } others[] = {{0, 0}, {0, 5}, {0, 8}, {1, 0}, {1, 3}, {2, 3}, {3, 3},
                  {3, 6}, {3, 7}, {3, 8}, {4, 1}, {4, 2}, {5, 3}};
    // 77 is no index used here, so any write to 編輯列 by one of these clicks would show.
    shell->編輯列 = 77;
    for (const auto& o : others) {
        Label* cell = arrayOf(o.selector)->at(o.index);
        cell->setCaption(QStringLiteral("留著"));
        click(cell);
        EXPECT_EQ(cell->caption(), QStringLiteral("留著")) << o.selector << "," << o.index;
    }
    EXPECT_EQ(keypadCalls, 0);
    EXPECT_EQ(shell->編輯列, 77);
}

// The editor sits in the frame, not in the panel, so its place is the panel's position plus the
// cell's plus a small inset. The inset is 15 or 10 depending on the array, and the width is 30
// less than the cell's, which keeps the cell's edges visible around it.
TEST_F(CellEditing, ADoubleClickLaysTheEditorOverATextCell)
{
    const struct {
        int selector;
        int index;
        PictureBox* panel;
        float offset;
    } texts[] = {
        {0, 5, shell->門面窗, 15}, {0, 6, shell->門面窗, 15}, {0, 7, shell->門面窗, 15}, {0, 8, shell->門面窗, 15},
        {1, 3, shell->電費窗, 10}, {2, 3, shell->電費窗, 10}, {3, 8, shell->員工窗, 15}, {4, 3, shell->員工窗, 15},
        {5, 3, shell->員工窗, 10}, {6, 3, shell->員工窗, 10},
    };
    for (const auto& t : texts) {
        Label* cell = arrayOf(t.selector)->at(t.index);
        setCellText(arrayOf(t.selector), t.index, QStringLiteral("舊"));
        doubleClick(cell);
        ASSERT_TRUE(editor->visible()) << t.selector << "," << t.index;
        EXPECT_EQ(editor->tag(), QString::number(t.selector));
        EXPECT_EQ(editor->textValue(), QStringLiteral("舊"));
        EXPECT_FLOAT_EQ(editor->left(), t.panel->left() + cell->left() + t.offset);
        EXPECT_FLOAT_EQ(editor->top(), t.panel->top() + cell->top() + t.offset);
        EXPECT_FLOAT_EQ(editor->width(), cell->width() - 30);
        EXPECT_FLOAT_EQ(editor->height(), 195);
        EXPECT_TRUE(editor->hasFocus());

        // The editor opens with the old text in it; selecting all makes the typed text replace it
        // instead of being added to it.
        editor->selectAll();
        type(editor, QStringLiteral("新的"));
        EXPECT_EQ(cell->caption(), QStringLiteral("新的")) << "the cell follows every key";
        // Enter hides the editor and sets the tag to 99, which is outside the selectors 0 to 6 and
        // means that no array is being edited.
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_FALSE(editor->visible());
        EXPECT_EQ(editor->tag(), QStringLiteral("99"));
    }
    EXPECT_EQ(keypadCalls, 0);
}

// A double click also delivers an ordinary click first, so on an amount cell it opens the keypad
// once. On cells without text editing it must close an editor left open elsewhere.
TEST_F(CellEditing, ADoubleClickOnAnAmountOrCaptionOpensNoEditor)
{
    doubleClick(shell->基本租金->at(1));
    EXPECT_EQ(keypadCalls, 1) << "the first click of the two opens the keypad";
    EXPECT_FALSE(editor->visible());

    doubleClick(shell->基本租金->at(5));
    ASSERT_TRUE(editor->visible());
    doubleClick(shell->包吃費->at(1));
    EXPECT_FALSE(editor->visible()) << "the meal cells hide the editor although they have no Click";
    doubleClick(shell->基本租金->at(5));
    doubleClick(shell->基本租金->at(0));
    EXPECT_FALSE(editor->visible());
}

// Opening the editor while the keypad is open leaves the keypad its own cell, and the editor
// writes only into the cell it was opened on.
TEST_F(CellEditing, TheEditorAndTheKeypadKeepTheirOwnCells)
{
    // Leaves the keypad open on 基本租金(1). 編輯列 belongs to the keypad, so the editor needs its own
    // record of its cell; sharing the field would send the keypad's digits into the phone cell.
    click(shell->基本租金->at(1));
    ASSERT_EQ(shell->編輯列, 1);
    setCellText(shell->基本租金, 7, QStringLiteral("0911"));
    doubleClick(shell->基本租金->at(7));
    EXPECT_EQ(shell->編輯列, 1) << "the keypad still writes into 基本租金(1)";
    QTest::keyClicks(editor, QStringLiteral("22"));
    EXPECT_EQ(shell->基本租金->at(7)->caption(), QStringLiteral("091122"));
    EXPECT_EQ(shell->基本租金->at(1)->caption(), QString());

    // The keypad writing its cell meanwhile does not reach the editor's.
    setCellText(shell->基本租金, shell->編輯列, QStringLiteral("5"));
    // The editor still holds its own text, so the new key gives 0911223 in its cell, and the 5
    // written by the keypad stays where it is.
    QTest::keyClicks(editor, QStringLiteral("3"));
    EXPECT_EQ(shell->基本租金->at(7)->caption(), QStringLiteral("0911223"));
    EXPECT_EQ(shell->基本租金->at(1)->caption(), QStringLiteral("5"));
}

TEST_F(CellEditing, TheEditorIsHiddenByTheFrameTheCellsAndTheTotals)
{
    // Opens the editor on 使用電費(3), which is why the tag expected at the end is 1. A failed ASSERT
    // here leaves only the lambda, not the test.
    const auto open = [this] {
        doubleClick(shell->使用電費->at(3));
        ASSERT_TRUE(editor->visible());
    };
    open();
    click(shell->基本開銷);
    EXPECT_FALSE(editor->visible());
    open();
    click(shell->員工費用->at(0));
    EXPECT_FALSE(editor->visible());
    open();
    // Running the total also hides the editor, but unlike Enter it leaves the tag alone. Code must
    // therefore look at visibility, not at the tag, to know whether the editor is open.
    basic->基本總計算.switchOn();
    runTimers();
    EXPECT_FALSE(editor->visible());
    EXPECT_EQ(editor->tag(), QStringLiteral("1")) << "only Enter clears the selector";
}

// Every box whose text reaches a data file or a saved cell.
class TextPaths : public CellEditing {
protected:
    // Built on request, because the controls exist only after SetUp has run. A new box whose text
    // is stored belongs in this list to be covered by all the tests below.
    std::vector<TextBox*> boxes() const
    {
        return {editor,
                premises->門面租金,
                premises->押金,
                premises->轉讓費,
                premises->地址資料,
                premises->聯絡電話(0),
                premises->聯絡電話(1),
                premises->房租備註};
    }
    // Leaves the box visible, focused and empty. The editor must be opened by a double click,
    // since it needs a cell to write to; the others are hidden until their questions are answered,
    // so they are shown directly.
    void prepare(TextBox* box)
    {
        if (box == editor) {
            doubleClick(shell->基本租金->at(6));
        } else {
            box->show();
            box->setFocus();
        }
        box->setTextValue(QString());
    }
};

// Typed characters are refused one at a time, so the letters around them stay: A,B"C becomes ABC.
// Pasted text is treated differently and is refused as a whole.
TEST_F(TextPaths, CommasAndQuotesNeverArriveTyped)
{
    for (TextBox* box : boxes()) {
        prepare(box);
        QTest::keyClicks(box, QStringLiteral("A,B\"C"));
        EXPECT_EQ(box->textValue(), QStringLiteral("ABC"));
    }
    // The cell mirrors the editor, so it must not have received the refused characters either.
    EXPECT_EQ(shell->基本租金->at(6)->caption(), QStringLiteral("ABC"));
}

TEST_F(TextPaths, CommasAndQuotesNeverArrivePasted)
{
    for (TextBox* box : boxes()) {
        // A comma and a quote would upset the fields of a line, a line break would split it, and
        // the emoji has no code in the file's character set. One such character is enough to
        // refuse the whole paste.
        for (const QString& bad :
             {QStringLiteral("x,y"), QStringLiteral("引\"號"), QStringLiteral("兩\r\n行"), QStringLiteral("😀")}) {
            prepare(box);
            QGuiApplication::clipboard()->setText(bad);
            // The three ways of pasting are tried separately, because a filter on key presses
            // alone would miss the menu.
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(box->textValue(), QString()) << "Shift+Insert";
            box->paste(); // the context menu's 貼上
            EXPECT_EQ(box->textValue(), QString()) << "menu";
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->textValue(), QString()) << "Ctrl+V";
        }
        // The counter-check: without it, a box that refused every paste would pass all the checks
        // above.
        QGuiApplication::clipboard()->setText(QStringLiteral("中山路"));
        box->paste();
        EXPECT_EQ(box->textValue(), QStringLiteral("中山路")) << "storable text is pasted";
    }
}

TEST_F(TextPaths, CommasAndQuotesNeverArriveDroppedOrComposed)
{
    for (TextBox* box : boxes()) {
        prepare(box);
        // The event keeps only a pointer to the data, so data has to live until the event has been
        // sent.
        QMimeData data;
        data.setText(QStringLiteral("d,e\""));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        EXPECT_EQ(box->textValue(), QString()) << "drop";

        QInputMethodEvent composed;
        // The full-width comma would be harmless in the file, but it arrives in the same commit as
        // a plain comma and a quote, and a commit is taken or refused whole.
        composed.setCommitString(QStringLiteral("，,\""));
        QApplication::sendEvent(box, &composed);
        EXPECT_EQ(box->textValue(), QString()) << "input method";
        QInputMethodEvent fine;
        fine.setCommitString(QStringLiteral("電話"));
        QApplication::sendEvent(box, &fine);
        EXPECT_EQ(box->textValue(), QStringLiteral("電話"));
    }
}

} // namespace
