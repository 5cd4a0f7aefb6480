#include "Materials.h"
#include "NewAnalysis.h"
#include "PixelDifferences.h"

#include <QScreen>
#include <QWheelEvent>

namespace {

using Repaint = NewAnalysis;

// The window as the screen shows it once the pending repaints ran, against the window painted
// afresh: a click that repaints less than it changed leaves a difference.
void expectScreenUpToDate(QWidget* w, const char* step)
{
    QCoreApplication::processEvents();
    const QImage shown = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size()) << step;
    const PixelDifferences d = pixelDifferences(shown, fresh);
    EXPECT_EQ(d.count, 0) << step << ": first stale pixel at " << d.first.x() << "," << d.first.y();
}

// Rows added, removed, edited on the keypad and scrolled: after each click the screen shows what
// a full repaint of the window shows.
TEST_F(Repaint, EveryClickLeavesTheScreenAsAFullRepaintWould)
{
    QStringList entries;
    for (int i = 0; i < 12; ++i)
        entries << QStringLiteral("\"工具用品\",\"品項%1\",%2,2,%3,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"%4\"")
                       .arg(i)
                       .arg(100 + i)
                       .arg(200 + 2 * i)
                       .arg(QString(i % 4 + 1, u'備'));
    Equipment* equipment = openEquipmentCatalogue(entries);
    Form* w = window->模擬分析;
    expectScreenUpToDate(w, "the equipment frame open");

    ListBox* tools = equipment->清單[0];
    for (int i = 0; i < 40; ++i) {
        QTest::mouseClick(tools->viewport(), Qt::LeftButton, {},
                          tools->visualItemRect(tools->item(1 + i % 12)).center());
        runTimers();
        if (i == 0 || i == 20 || i == 39)
            expectScreenUpToDate(w, "a row added");
    }
    click(shell->設備列[0].移除->at(3));
    runTimers();
    expectScreenUpToDate(w, "a row removed");

    click(shell->設備列[0].數量->at(1));
    runTimers();
    expectScreenUpToDate(w, "the keypad open");
    keys(QStringLiteral("7="));
    runTimers();
    expectScreenUpToDate(w, "the keypad confirmed");

    ScrollBar* bar = shell->上下調整;
    ASSERT_TRUE(bar->visible());
    const QPointF at(bar->QWidget::width() / 2.0, bar->QWidget::height() / 2.0);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    runTimers();
    ASSERT_GT(bar->value(), 0);
    expectScreenUpToDate(w, "one step of the wheel");
    // Over a row, a notch moves the work area three steps.
    Label* cell = shell->設備列[0].名稱->at(8);
    const QPointF inCell(cell->QWidget::width() / 2.0, cell->QWidget::height() / 2.0);
    const int before = bar->value();
    QWheelEvent overRow(inCell, cell->mapToGlobal(inCell), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(cell, &overRow);
    runTimers();
    ASSERT_EQ(bar->value(), before + 3);
    expectScreenUpToDate(w, "a notch of the wheel over a row");

    // Rows out of sight change when a row above them goes; they show right once scrolled to.
    QTest::keyClick(bar, Qt::Key_Home);
    click(shell->設備列[0].移除->at(0));
    runTimers();
    expectScreenUpToDate(w, "the first row removed");
    QTest::keyClick(bar, Qt::Key_End);
    runTimers();
    expectScreenUpToDate(w, "scrolled to the end");
    QTest::keyClick(bar, Qt::Key_PageUp);
    runTimers();
    expectScreenUpToDate(w, "a step back");
}

// A saved analysis longer than the window, loaded from the start screen: the screen shows every
// row the load made as a full repaint does, also once the first row has gone and at the end.
TEST_F(Repaint, ALongAnalysisLoadedShowsAsAFullRepaintWould)
{
    QStringList lines;
    const auto quoted = [](QStringList fields) {
        while (fields.size() < 12)
            fields << QString();
        for (QString& f : fields)
            f = u'"' + f + u'"';
        return fields.join(u',');
    };
    for (int i = 0; i < 60; ++i)
        lines << quoted({"A", "設備_工具", QStringLiteral("品項%1").arg(i), QString::number(100 + i), "2",
                         QString::number(200 + 2 * i), QString(i % 3, u'備'), i % 5 ? "1" : "0"});
    for (int i = 0; i < 30; ++i)
        lines << quoted({"A", "原料_材料", QStringLiteral("材料%1").arg(i), "10", "3", "30", "", "1"});
    lines << quoted({"A", "回收期限", "0", "年", "月"});
    ASSERT_TRUE(writeBytes(pathOf(QStringLiteral("成本分析_資料")), cp950Lines(lines)));
    writeCatalogue({});

    Image* saved = window->start->讀檔方式(1);
    QTest::mousePress(saved, Qt::LeftButton);
    QTest::mouseRelease(saved, Qt::LeftButton);
    ListBox* list = window->start->讀檔清單;
    ASSERT_EQ(list->lineCount(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    runTimers();
    ASSERT_EQ(shell->設備明細筆數[0], 60);
    EXPECT_TRUE(shell->設備列[0].名稱->at(0)->isVisible());
    EXPECT_TRUE(shell->材料類->isVisible());
    Form* w = window->模擬分析;
    expectScreenUpToDate(w, "the analysis loaded");

    click(shell->設備列[0].移除->at(0));
    runTimers();
    expectScreenUpToDate(w, "the first row removed");
    ScrollBar* bar = shell->上下調整;
    ASSERT_TRUE(bar->visible());
    QTest::keyClick(bar, Qt::Key_End);
    runTimers();
    expectScreenUpToDate(w, "scrolled to the end");
}

// Frames that move over the place another one left within one click: closing the equipment
// catalogue area moves its tables up, and the materials frame below them moves up into the
// place they left.
TEST_F(Repaint, FramesMovingIntoEachOthersPlaceLeaveNothingStale)
{
    startNewAnalysis();
    type(window->summary->預估金額, QStringLiteral("500"));
    runTimers();
    Form* w = window->模擬分析;
    window->basic->基本完成->press();
    runTimers();
    expectScreenUpToDate(w, "the set-up done");
    window->equipment->設備功能->press();
    runTimers();
    expectScreenUpToDate(w, "the equipment catalogue area open");
    click(window->materials->增加原材料);
    runTimers();
    expectScreenUpToDate(w, "the materials frame open");
    click(window->equipment->結束設增);
    runTimers();
    expectScreenUpToDate(w, "the equipment catalogue area closed");
}

} // namespace
