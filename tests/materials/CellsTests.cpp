// Editing the cells of the two tables: the note editor, the keypad cells and the remark columns.

#include "Keypad.h"
#include "MaterialsFixture.h"
#include "TargetCodes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Starts each test with two material rows made from the same line and one goods row, so a change
// to one material row can be checked against its twin.
class Cells : public MaterialsFrame {
protected:
    void SetUp() override
    {
        MaterialsFrame::SetUp();
        // goodsLineText takes the selling price 10 ahead of the total 36, while the row table
        // holds the total in column 3 and the selling price in column 4.
        openOn({materialLineText(u("麵粉"), u("12.5"), u("3"), u("38"), u("中筋")),
                goodsLineText(u("汽水"), u("12"), u("3"), u("10"), u("36"), u("-6"), u("冰"))});
        pick(0, 1);
        pick(0, 1);
        pick(1, 1);
    }
    TextBox* editor() const { return m->修改材料; }
    void press(int key)
    {
        Label* k = window->keypad->數字按鈕(key);
        QTest::mousePress(k, Qt::LeftButton, {}, k->rect().center());
        QTest::mouseRelease(k, Qt::LeftButton, {}, k->rect().center());
    }
};

TEST_F(Cells, TheNoteEditorLiesOverTheRemarkAndWritesEveryChangeIntoCellAndRowTable)
{
    // QApplication::focusWidget() gives null while the application has no active window, so the
    // focus check below needs this one active first.
    window->模擬分析->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->模擬分析));
    Label* cell = m->材料備註(1);
    doubleClick(cell);
    ASSERT_TRUE(editor()->visible());
    EXPECT_EQ(editor()->left(), cell->left() + 15);
    EXPECT_EQ(editor()->top(), cell->top() + 15);
    EXPECT_EQ(editor()->width(), cell->width() - 30);
    EXPECT_EQ(editor()->height(), 195);
    EXPECT_EQ(editor()->textValue(), u("中筋"));
    // The tag tells the tables apart, "0" for materials and "1" for goods, while 編輯列 holds the
    // row.
    EXPECT_EQ(editor()->tag(), u("0"));
    EXPECT_EQ(s->編輯列, 1);
    EXPECT_EQ(QApplication::focusWidget(), editor());

    type(editor(), u("粉"));
    EXPECT_EQ(cell->caption(), u("中筋粉"));
    EXPECT_EQ(stored(0, 1)[4], u("中筋粉"));
    EXPECT_EQ(row(0, 0)[4], u("中筋"));

    // A goods remark is column 6 of its row table; column 4 is the selling price.
    doubleClick(m->商品備註(0));
    EXPECT_EQ(editor()->tag(), u("1"));
    // Without the selection the typed text would be added to 冰 instead of replacing it.
    editor()->selectAll();
    type(editor(), u("熱"));
    EXPECT_EQ(m->商品備註(0)->caption(), u("熱"));
    EXPECT_EQ(stored(1, 0)[6], u("熱"));
    EXPECT_EQ(stored(1, 0)[4], u("10"));
}

TEST_F(Cells, TheNoteEditorRefusesSeparatorsAndQuotesOnEveryPath)
{
    doubleClick(m->材料備註(0));
    editor()->clear();
    QTest::keyClicks(editor(), u("a,b\"c"));
    EXPECT_EQ(editor()->textValue(), u("abc"));
    // This text holds no separator or quote, so an unchanged editor shows that the shortcut itself
    // is refused.
    QGuiApplication::clipboard()->setText(u("中文"));
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->textValue(), u("abc"));
    // Typing drops single characters, but these pastes are turned down whole: x,y does not leave
    // abcxy.
    for (const QString& pasted : {u("x\"y"), u("x,y"), u("x\r\ny"), u("한")}) {
        QGuiApplication::clipboard()->setText(pasted);
        editor()->paste();
        EXPECT_EQ(editor()->textValue(), u("abc"));
    }
    QMimeData data;
    data.setText(u("d,e"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor(), &drop);
    EXPECT_EQ(editor()->textValue(), u("abc"));
    EXPECT_EQ(m->材料備註(0)->caption(), u("abc"));
}

TEST_F(Cells, TheNoteEditorKeepsWritingIntoItsOwnRowWhenAKeypadCellIsClicked)
{
    doubleClick(m->材料備註(0));
    // The click moves the shared 編輯列 to 1, so the editor must remember row 0 itself or it would
    // write into the other row.
    click(m->材料金額(1));
    EXPECT_EQ(s->編輯列, 1);
    EXPECT_TRUE(editor()->visible());
    type(editor(), u("袋"));
    EXPECT_EQ(m->材料備註(0)->caption(), u("中筋袋"));
    EXPECT_EQ(stored(0, 0)[4], u("中筋袋"));
    EXPECT_EQ(m->材料備註(1)->caption(), u("中筋"));
    EXPECT_EQ(stored(0, 1)[4], u("中筋"));
}

TEST_F(Cells, EnterClosesTheEditorAndFitsTheColumnAPanelClickOnlyCloses)
{
    doubleClick(m->材料備註(0));
    type(editor(), u("這是一段很長很長很長很長很長很長的備註文字"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(editor()->visible());
    // Return only arms the timer; the widths change once runTimers lets it fire.
    EXPECT_TRUE(s->格寬自調2->enabled());
    runTimers();
    Label* remark = m->材料備註(0);
    EXPECT_GT(remark->width(), 2895);
    EXPECT_EQ(m->材料備註(1)->width(), remark->width());
    EXPECT_EQ(header(14)->width(), remark->width());
    // The columns to the right follow the remark: the check cell 60 past its edge, the remove cell
    // directly against the check cell.
    EXPECT_EQ(m->材料勾選(1)->left(), remark->left() + remark->width() + 60);
    EXPECT_EQ(m->材料移除(1)->left(), m->材料勾選(1)->left() + m->材料勾選(1)->width());
    EXPECT_GE(m->材料類->width(), header(14)->left() + header(14)->width() + 620);

    const float width = remark->width();
    doubleClick(remark);
    type(editor(), u("再長一點再長一點"));
    QTest::mouseClick(m->材料類, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(editor()->visible());
    // The longer text is kept, but no fitting is armed, so the width stays as it was.
    EXPECT_FALSE(s->格寬自調2->enabled());
    runTimers();
    EXPECT_EQ(remark->width(), width);
    EXPECT_TRUE(remark->caption().endsWith(u("再長一點再長一點")));
}

TEST_F(Cells, AfterAGoodsChangeOnlyTheGoodsRemarkColumnIsFitted)
{
    // Setting captions directly fits nothing, so both columns hold text too long for them when the
    // goods change comes.
    m->材料備註(0)->setCaption(u("這是一段很長很長很長很長很長很長的備註文字"));
    m->商品備註(0)->setCaption(u("這也是一段很長很長很長很長很長的備註"));
    const float materials = m->材料備註(0)->width();
    pick(1, 1);
    EXPECT_EQ(s->排列範圍, 0);
    EXPECT_EQ(m->材料備註(0)->width(), materials);
    EXPECT_GT(m->商品備註(0)->width(), 1455);
    EXPECT_EQ(m->商品勾選(1)->left(), m->商品備註(1)->left() + m->商品備註(1)->width() + 60);

    // The materials column does grow now, so its unchanged width above was not for want of long
    // text.
    pick(0, 1);
    EXPECT_GT(m->材料備註(0)->width(), materials);
}

TEST_F(Cells, AKeypadCellOpensTheKeypadAndItsConfirmWorksTheRowOut)
{
    click(m->材料數量(0));
    EXPECT_EQ(m->材料數量(0)->caption(), QString());
    EXPECT_EQ(s->編輯列, 0);
    EXPECT_EQ(s->輸入目標, 21);
    EXPECT_TRUE(s->數字框->visible());
    press(4);
    press(keys::kConfirm);
    // Totals are worked out by timers, so they can be read only after this call.
    runTimers();
    EXPECT_FALSE(s->數字框->visible());
    EXPECT_EQ(m->rowsOf(0).captions(0), (QStringList{u("麵粉"), u("12.5"), u("4"), u("50"), u("中筋")}));
    // This row gives 4 * 12.5 = 50 and the other 3 * 12.5 = 37.5; the 38 it was loaded with does
    // not count.
    EXPECT_EQ(total(20)->caption(), u("材料金額 87.5"));

    click(m->商品售價(0));
    EXPECT_EQ(s->輸入目標, 24);
    press(1);
    press(5);
    press(keys::kConfirm);
    runTimers();
    // Selling at 15 what was bought at 12: 3 a piece.
    EXPECT_EQ(m->rowsOf(1).captions(0), (QStringList{u("汽水"), u("12"), u("3"), u("36"), u("15"), u("9"), u("冰")}));
    EXPECT_EQ(total(26)->caption(), u("商品利潤 9"));

    // Clicking another cell moves the target at once, with no confirm in between.
    click(m->商品金額(0));
    EXPECT_EQ(s->輸入目標, 22);
    click(m->商品數量(0));
    EXPECT_EQ(s->輸入目標, 23);
    click(m->材料金額(1));
    EXPECT_EQ(s->輸入目標, 20);
}

} // namespace
