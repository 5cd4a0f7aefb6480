#include "EquipmentFixture.h"
#include "RowGroups.h"

#include <QAccessible>
#include <QApplication>

#include <functional>

namespace {

// Seventy rows of chairs in one category, more than a block of rows, in a window tall enough to
// show them.
class LongTable : public EquipmentFrame {
protected:
    static constexpr int kRows = 70;
    static constexpr int kCategory = 3;

    void SetUp() override
    {
        EquipmentFrame::SetUp();
        for (int i = 0; i < kRows; ++i)
            addChair(i);
        e->設備說明(kCategory)->show();
        s->表格排列();
        runTimers();
        // A window tall enough to show rows 60 to 72 below the frames over the table's top.
        form()->resize(800, 1400);
        Shell::call(s->外框排列);
        form()->activateWindow();
        QApplication::setActiveWindow(form());
    }
    void addChair(int i)
    {
        CostRow chair;
        chair.name = QStringLiteral("椅%1").arg(i);
        chair.price = QStringLiteral("10");
        chair.quantity = QStringLiteral("1");
        chair.remark = QStringLiteral("備%1").arg(i);
        chair.included = true;
        window->document.addRow(kCategory, chair);
    }
    QWidget* form() const { return window->模擬分析; }
    const Equipment::CategoryRows& rows() const { return e->列[kCategory]; }
    QPoint inWindow(const QWidget* w, QPoint at) const { return w->mapTo(form(), at); }
    // The user's press, found where it lands on the window as the window system delivers it.
    void pressAt(QPoint inForm) { QTest::mouseClick(form()->windowHandle(), Qt::LeftButton, {}, inForm); }
    void press(const QWidget* w) { pressAt(inWindow(w, w->rect().center())); }
};

TEST_F(LongTable, PressesInTheWindowReachTheRowsControlsOnEitherSideOfABlock)
{
    for (int i : {60, 63, 64, kRows - 1}) {
        SCOPED_TRACE(i);
        CheckBox* box = rows().勾選(i);
        pressAt(inWindow(box, QPoint(6, box->QWidget::height() / 2)));
        EXPECT_EQ(box->value(), 0);
        EXPECT_FALSE(e->rowsIn(kCategory)[static_cast<size_t>(i)].included);
    }
    EXPECT_TRUE(e->rowsIn(kCategory)[62].included);
    press(rows().移除(64));
    EXPECT_EQ(count(kCategory), kRows - 1);
    EXPECT_EQ(row(kCategory, 64)[0], QStringLiteral("椅65"));
}

TEST_F(LongTable, AnEditorOverTheRowsAndThePanelsSurfaceTakeTheirPresses)
{
    // A third block of rows, made after the first two.
    for (int i = kRows; i < 140; ++i)
        addChair(i);
    s->表格排列();
    runTimers();
    doubleClick(rows().備註(66));
    ASSERT_TRUE(e->修改設備->visible());
    const QWidget* editor = e->修改設備;
    const QWidget* atEditor = widgetSeenAt(form(), inWindow(editor, editor->rect().center()));
    EXPECT_TRUE(atEditor == editor || editor->isAncestorOf(atEditor));

    // Left of a row's cells, on its line: the panel itself, which closes the editor.
    const QWidget* name = rows().名稱(66);
    pressAt(inWindow(name, QPoint(-20, name->QWidget::height() / 2)));
    EXPECT_FALSE(e->修改設備->visible());
}

TEST_F(LongTable, TabGoesThroughTheIncludeBoxesInReadingOrderAcrossABlock)
{
    rows().勾選(62)->setFocus();
    for (int i : {63, 64, 65}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), rows().勾選(i)) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), rows().勾選(64));
}

// Everything a screen reader is given of a cell: caption, role, place, and a path from the
// table's panel down to it and back.
TEST_F(LongTable, AScreenReaderReadsEveryCellOfALongTableFromItsPanel)
{
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(e->設備類);
    ASSERT_NE(panel, nullptr);
    const std::function<bool(QAccessibleInterface*, const QObject*)> holds = [&](QAccessibleInterface* in,
                                                                                 const QObject* what) {
        for (int c = 0; c < in->childCount(); ++c)
            if (QAccessibleInterface* child = in->child(c); child && (child->object() == what || holds(child, what)))
                return true;
        return false;
    };
    for (int i : {0, 63, 64, 70 - 1}) {
        SCOPED_TRACE(i);
        Label* name = rows().名稱(i);
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(name);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::StaticText);
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("椅%1").arg(i));
        EXPECT_EQ(cell->rect(), QRect(name->mapToGlobal(QPoint(0, 0)), name->size()));
        EXPECT_FALSE(cell->state().invisible);
        QAccessibleInterface* up = cell->parent();
        while (up && up->object() != e->設備類)
            up = up->parent();
        EXPECT_NE(up, nullptr);
        EXPECT_TRUE(holds(panel, name));
        EXPECT_TRUE(holds(panel, rows().勾選(i)));
    }
}

// Removing row 0 moves every row's texts up by one; the controls stay where the layout put them,
// on either side of a block, and the last index is hidden.
TEST_F(LongTable, RemovingTheFirstRowMovesTheTextsAcrossABlockUp)
{
    rows().移除(0)->raiseClick();
    runTimers();
    EXPECT_EQ(row(kCategory, 63)[0], QStringLiteral("椅64"));
    EXPECT_EQ(row(kCategory, 64)[0], QStringLiteral("椅65"));
    EXPECT_EQ(row(kCategory, 63)[4], QStringLiteral("備64"));
    for (int i : {63, 64}) {
        EXPECT_EQ(rows().名稱(i)->mapTo(e->設備類, QPoint(0, 0)), QPoint(1080 / 15, (720 + 210 * i) / 15)) << i;
        EXPECT_TRUE(rows().名稱(i)->isVisible()) << i;
    }
    EXPECT_FALSE(rows().名稱(kRows - 1)->visible());
    EXPECT_FALSE(rows().勾選(kRows - 1)->visible());
}

} // namespace
