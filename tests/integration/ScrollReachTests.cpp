#include "Materials.h"
#include "NewAnalysis.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

class ScrollReach : public NewAnalysis {
protected:
    // A new analysis with its equipment frame, in a window smaller than its frames.
    Form* smallWindow()
    {
        openEquipmentCatalogue({});
        window->equipment->結束設增->press();
        runTimers();
        window->模擬分析->resize(560, 150);
        runTimers();
        return window->模擬分析;
    }
};

// Whether `w` lies within the height of the window's client area, from its top to its bottom.
bool inView(QWidget* w, QWidget* window)
{
    const int top = w->mapTo(window, QPoint(0, 0)).y();
    return top >= 0 && top + w->height() <= window->height();
}

// A tools table filled from its list a row at a time, as a user picks the same entry again and
// again: with the scroll bar at its end the last row and the summary bar below the tables are in
// view, however many rows there are.
TEST_F(ScrollReach, TheLastRowAndTheSummaryBarCanBeScrolledIntoView)
{
    Equipment* equipment = openEquipmentCatalogue(
        {QStringLiteral("\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"長備註\"")});
    ListBox* tools = equipment->清單[0];
    ASSERT_EQ(tools->lineCount(), 2);
    const QPoint entry = tools->visualItemRect(tools->item(1)).center();
    Form* w = window->模擬分析;
    ScrollBar* bar = shell->上下調整;

    int rows = 0;
    for (const int target : {30, 300, 1500}) {
        for (; rows < target; ++rows)
            QTest::mouseClick(tools->viewport(), Qt::LeftButton, {}, entry);
        runTimers();
        ASSERT_EQ(shell->設備明細筆數[0], target);
        ASSERT_TRUE(bar->visible()) << target << " rows";
        QTest::keyClick(bar, Qt::Key_End);
        ASSERT_EQ(bar->value(), bar->max());
        EXPECT_EQ(bar->tag(), QString::number(bar->max()));
        Label* last = shell->設備列[0].名稱->at(target - 1);
        EXPECT_TRUE(inView(last, w)) << target << " rows: last row at " << last->mapTo(w, QPoint(0, 0)).y();
        EXPECT_TRUE(inView(shell->設備列[0].移除->at(target - 1), w)) << target << " rows";
        EXPECT_TRUE(inView(shell->總計框, w))
            << target << " rows: summary bar at " << shell->總計框->mapTo(w, QPoint(0, 0)).y();
        // Back at the top the first row is in view again.
        QTest::keyClick(bar, Qt::Key_Home);
        EXPECT_TRUE(inView(shell->設備列[0].名稱->at(0), w)) << target << " rows";
    }
}

// Where `w` stands in the window's client area, in pixels.
QRect placeIn(QWidget* w, QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

void turnWheel(QWidget* over, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &wheel);
}

// A window made smaller than its frames: a bar each way reaches every frame, the exit keeps to
// the window's top right corner, and the upright range ends at the last frame instead of the
// height the window had.
TEST_F(ScrollReach, ASmallWindowHasABarEachWayThatEndsAtTheLastFrame)
{
    Form* w = smallWindow();
    ScrollBar* upright = shell->上下調整;
    ScrollBar* sideways = shell->sidewaysBar;
    ASSERT_TRUE(sideways->visible());
    ASSERT_TRUE(upright->visible());
    EXPECT_EQ(placeIn(sideways, w).bottom(), w->height() - 1);
    EXPECT_LE(placeIn(upright, w).bottom(), placeIn(sideways, w).top() - 1);
    EXPECT_EQ(placeIn(shell->離開, w).right(), w->width() - 1);

    QTest::keyClick(sideways, Qt::Key_End);
    QTest::keyClick(upright, Qt::Key_End);
    const int shownWidth = w->width() - upright->QWidget::width();
    const int shownHeight = w->height() - sideways->QWidget::height();
    for (QWidget* frame : {static_cast<QWidget*>(shell->基本開銷), static_cast<QWidget*>(shell->總計框)})
        EXPECT_LE(placeIn(frame, w).right(), shownWidth - 1);
    // Below the summary bar, the lowest frame, no more than its margin and one step are left.
    const QRect bar = placeIn(shell->總計框, w);
    EXPECT_LE(bar.bottom(), shownHeight - 1);
    EXPECT_GE(bar.bottom(), shownHeight - 1 - (240 + 120) / 15);

    // Large again: the bars go and the work area stands at its place.
    w->resize(800, 600);
    runTimers();
    EXPECT_FALSE(sideways->visible());
    EXPECT_FLOAT_EQ(shell->限制範圍->left(), 120);
    EXPECT_EQ(placeIn(shell->離開, w).right(), w->width() - 1);
}

// The wheel over anything in the work area that does not scroll itself moves it three steps a
// notch, Shift sideways; the page keys move it while no text box has the keyboard.
TEST_F(ScrollReach, TheWheelAndThePageKeysScrollTheWorkArea)
{
    smallWindow();
    ScrollBar* upright = shell->上下調整;
    ScrollBar* sideways = shell->sidewaysBar;
    ASSERT_GE(upright->max(), 6);
    ASSERT_GE(sideways->max(), 3);

    turnWheel(window->basic->基本開銷, -1);
    EXPECT_EQ(upright->value(), 3);
    EXPECT_FLOAT_EQ(shell->限制範圍->top(), -360);
    turnWheel(shell->總計框, 1);
    EXPECT_EQ(upright->value(), 0);
    turnWheel(window->basic->基本開銷, -1, Qt::ShiftModifier);
    EXPECT_EQ(sideways->value(), 3);
    EXPECT_FLOAT_EQ(shell->限制範圍->left(), 120 - 360);
    sideways->setValue(0);

    // The keys go to the control with the focus: a button lets them scroll, a text box keeps them.
    CommandButton* button = window->materials->增加原材料;
    button->setFocus();
    QTest::keyClick(button, Qt::Key_PageDown);
    const int page = upright->value();
    EXPECT_GT(page, 3);
    QTest::keyClick(button, Qt::Key_End);
    EXPECT_EQ(upright->value(), upright->max());
    QTest::keyClick(button, Qt::Key_Home);
    EXPECT_EQ(upright->value(), 0);
    TextBox* estimate = window->summary->預估金額;
    estimate->setFocus();
    QTest::keyClick(estimate, Qt::Key_PageDown);
    QTest::keyClick(estimate, Qt::Key_End);
    EXPECT_EQ(upright->value(), 0);
}

} // namespace
