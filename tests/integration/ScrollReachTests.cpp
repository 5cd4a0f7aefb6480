#include "NewAnalysis.h"

#include <QScrollBar>

namespace {

using ScrollReach = NewAnalysis;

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

} // namespace
