/*
 * Opens the main window with or without the consent marker and checks what is visible, where it
 * stands and what covers what. Input is sent straight to the widgets, and the results are read
 * from their state, the recorded browser calls and the count of end requests. Positions are in
 * units of 15 to a pixel, so a window of 800 by 600 pixels measures 12000 by 9000. Some tests
 * build the hidden frames only after the first paint; these must look at window->equipment before
 * any event gets the chance to build them.
 */
#include "ConsentDialog.h"
#include "SiteAddresses.h"
#include "StartWindow.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

namespace {

// Every widget of the window in stacking order, with what it shows and where.
QStringList widgetTree(QWidget* w, int depth = 0)
{
    // Stays empty for a widget that is neither a label nor a button, so such widgets are compared
    // by class, place and visibility alone.
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        text = button->text();
    // A line reads like "QLabel 8,4 100x20 shown text", indented by one space for each level. The
    // caption goes in with the last arg() call, so a percent sign in it can't be taken for a place
    // marker.
    QStringList tree{QStringLiteral("%1%2 %3,%4 %5x%6 %7 %8")
                         .arg(QString(depth, ' '), QString::fromLatin1(w->metaObject()->className()))
                         .arg(w->x())
                         .arg(w->y())
                         .arg(w->width())
                         .arg(w->height())
                         .arg(w->isHidden() ? "hidden" : "shown", text)};
    // Qt keeps child widgets in stacking order, lowest first, so two equal lists also mean equal
    // stacking. Children that are not widgets, such as timers, are passed over.
    for (QObject* child : w->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            tree += widgetTree(widget, depth + 1);
    return tree;
}

using Startup = WindowFixture;

TEST_F(Startup, WithTheMarkerTheMainWindowOpensAtOnce)
{
    open(true);
    EXPECT_EQ(window->consent, nullptr);
    EXPECT_TRUE(window->模擬分析->isVisible());
    PictureBox* start = window->start->存取檔案窗(0);
    EXPECT_TRUE(start->visible());
    EXPECT_FLOAT_EQ(start->left(), 360);
    EXPECT_FLOAT_EQ(start->top(), 360);
    EXPECT_FALSE(shell->上下調整->visible());
    for (PictureBox* frame : {shell->總計框, shell->基本開銷, shell->增加設備框, shell->增加材料框})
        EXPECT_FALSE(frame->visible());
    EXPECT_TRUE(shell->離開->visible());
    // The exit is a child of the work area, not of the window, so it moves with the area when that
    // is scrolled.
    EXPECT_EQ(shell->離開->widget()->parentWidget(), shell->限制範圍);
    EXPECT_EQ(runTimers(), 0);
}

TEST_F(Startup, WithoutTheMarkerOnlyTheStatementIsShown)
{
    open(false);
    ASSERT_NE(window->consent, nullptr);
    EXPECT_TRUE(window->consent->同意視窗->isVisible());
    EXPECT_FALSE(window->模擬分析->isVisible());
}

TEST_F(Startup, ScrollPositionMovesTheWorkArea)
{
    open();
    shell->上下調整->setMax(9);
    // Each step moves the area up by 120 units, so position 5 gives -600. Going back to 0 shows
    // that the place is worked out from the position and not added up.
    for (int position : {5, 0}) {
        shell->上下調整->setValue(position);
        EXPECT_FLOAT_EQ(shell->限制範圍->top(), -120.f * position);
        EXPECT_EQ(shell->上下調整->tag(), QString::number(position));
    }
}

TEST_F(Startup, ScreenAdjustmentSizesTheWorkAreaToTheWindow)
{
    open();
    // A height far above the window's shows that the adjustment also shrinks the area, from 20000
    // to 9000.
    shell->限制範圍->setHeight(20000);
    shell->銀幕調整();
    EXPECT_FLOAT_EQ(shell->限制範圍->height(), 9000);
    EXPECT_FLOAT_EQ(shell->限制範圍->width(), 12000);
    EXPECT_FLOAT_EQ(shell->限制範圍->left(), 120);
}

TEST_F(Startup, ExitImageHoverAndPressLooksAndReleaseElsewhereEnds)
{
    open();
    Image* exit = shell->離開;
    // The tag tells which look the picture has: 1 while hovered, 0 at rest or pressed.
    QTest::mouseMove(exit, QPoint(10, 10));
    EXPECT_EQ(exit->tag(), QStringLiteral("1"));
    // Moving straight onto a frame keeps the hover look; the bare work area restores it.
    shell->總計框->show();
    QTest::mouseMove(shell->總計框, QPoint(5, 5));
    EXPECT_EQ(exit->tag(), QStringLiteral("1"));
    QTest::mouseMove(shell->限制範圍, QPoint(5, 300));
    EXPECT_EQ(exit->tag(), QStringLiteral("0"));

    // Hovering again sets the tag to 1 first; without it the 0 expected after the press would
    // prove nothing.
    QTest::mouseMove(exit, QPoint(10, 10));
    QTest::mousePress(exit, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(exit->tag(), QStringLiteral("0"));
    EXPECT_EQ(endRequests, 0);
    // The release ends the program even at a point outside the picture; the press alone does not.
    QTest::mouseRelease(exit, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(endRequests, 1);
}

TEST_F(Startup, WebLinksOpenOnlyTheSelectedPage)
{
    open();
    EXPECT_FALSE(window->Command1->enabled());
    const struct {
        int option;
        QString url;
    } cases[] = {
        {0, 主網站位址 + "/"},
        {1, 副網站位址 + "/"},
        {2, 主網站位址 + "/GB.htm"},
        {3, 主網站位址 + "/TXT.htm"},
    };
    for (const auto& c : cases) {
        // Emptied for each option, so the count of one below belongs to this press alone.
        browser.opened.clear();
        window->網址選擇(c.option)->setValue(true);
        EXPECT_TRUE(window->Command1->enabled());
        window->Command1->press();
        ASSERT_EQ(browser.opened.size(), 1u) << c.option;
        EXPECT_EQ(browser.opened[0].toString(), c.url);
    }
}

TEST_F(Startup, TheWebLinkBlockShowsItsWordsWhole)
{
    open();
    PictureBox* start = window->start->存取檔案窗(0);
    // The heading breaks the outlines' top edge: where it stands the edge does not run through.
    const QImage shown = start->grab().toImage();
    // These rectangles are used directly as pixel positions in the grabbed image, which holds
    // while the heading and the outlines lie directly in the start frame and one image pixel
    // stands for one widget pixel.
    const QRect heading = window->Label2(2)->geometry();
    for (const Shape* outline : {window->Shape3(3), window->Shape3(4)}) {
        const int edge = outline->geometry().top();
        // The edge has to cross the heading's height; otherwise the pixel loop would look at rows
        // the heading never touches and pass without testing anything.
        ASSERT_TRUE(heading.top() <= edge && edge <= heading.bottom()) << edge;
        const QColor line = outline == window->Shape3(3) ? QColor(255, 255, 255) : QColor(128, 128, 128);
        for (int x = heading.left(); x <= heading.right(); ++x)
            EXPECT_NE(shown.pixelColor(x, edge), line) << "x " << x << ", y " << edge;
    }
    // Each option holds its caption whole, the address among them.
    EXPECT_TRUE(window->網址選擇(0)->caption().contains(QUrl(主網站位址).host()));
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(window->網址選擇(i)->sizeHint().width(), window->網址選擇(i)->width()) << i;
}

TEST_F(Startup, AnUnavailableBrowserIsIgnored)
{
    open();
    browser.succeed = false;
    window->網址選擇(1)->setValue(true);
    window->Command1->press();
    // The one recorded call shows that the page was asked for, so the silence checked next is
    // about the failure and not about a press that did nothing.
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Startup, NewAnalysisShowsTheSummaryBarAndHidesTheStartWindow)
{
    open();
    Image* newAnalysis = window->start->讀檔方式(0);
    QTest::mousePress(newAnalysis, Qt::LeftButton);
    EXPECT_FLOAT_EQ(shell->限制範圍->height(), 9000);
    // As with the exit, a release outside the picture still completes the click.
    QTest::mouseRelease(newAnalysis, Qt::LeftButton, {}, QPoint(500, 500));
    EXPECT_TRUE(shell->總計框->visible());
    EXPECT_FLOAT_EQ(shell->總計框->top(), 120);
    EXPECT_FALSE(window->start->存取檔案窗(0)->visible());
    EXPECT_FLOAT_EQ(shell->離開->top(), 0);
    // The exit is 1050 wide and keeps 120 units from the right edge: 12000 - 1050 - 120 = 10830.
    EXPECT_FLOAT_EQ(shell->離開->left(), 12000 - 1050 - 120);
}

TEST_F(Startup, LoadButtonListsTheMissingRecordFile)
{
    open();
    Image* load = window->start->讀檔方式(1);
    // Loading twice must still leave one line, so the list is refilled and not added to.
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(load, Qt::LeftButton);
        QTest::mouseRelease(load, Qt::LeftButton);
    }
    ListBox* list = window->start->讀檔清單;
    ASSERT_EQ(list->lineCount(), 1);
    EXPECT_EQ(list->line(0), QStringLiteral("找不到 成本分析 記錄檔案"));
    EXPECT_TRUE(window->start->存取檔案窗(0)->visible());
    EXPECT_EQ(list->listIndex(), -1);
}

TEST_F(Startup, TheFramesTheStartScreenHidesFollowItsFirstPaintAsIfBuiltAtOnce)
{
    open(true, MainWindow::Build::StartScreenFirst);
    // Read right after open(), before the test waits for anything: the start screen is up while
    // the equipment frame does not exist yet.
    EXPECT_EQ(window->equipment, nullptr);
    EXPECT_TRUE(window->start->存取檔案窗(0)->visible());
    EXPECT_TRUE(shell->列印範圍->visible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->equipment != nullptr; }));

    Services services;
    MainWindow whole(dir.path(), services);
    // Must be in place before load(), as the test then waits for this window to be exposed. The
    // size has to equal that of the fixture's window, or the geometries in the two trees would
    // differ.
    whole.showWindow = [&whole] {
        whole.模擬分析->resize(800, 600);
        whole.模擬分析->show();
    };
    whole.load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(whole.模擬分析));
    QCoreApplication::processEvents();
    const QStringList deferred = widgetTree(window->模擬分析);
    const QStringList atOnce = widgetTree(whole.模擬分析);
    // The loop indexes both lists by the same number, so unequal lengths must stop the test here.
    ASSERT_EQ(deferred.size(), atOnce.size());
    for (qsizetype i = 0; i < deferred.size(); ++i)
        ASSERT_EQ(deferred[i], atOnce[i]) << "widget " << i;
}

// What covers what: the work area with every frame at the bottom, then the start window, the save
// window over it, and the print panel over all; in the work area the exit over every frame.
TEST_F(Startup, TheWindowsAndTheExitStandOverTheFrames)
{
    open();
    const QObjectList onWindow = window->模擬分析->children();
    // A higher index in the window's children means nearer to the viewer.
    const auto depth = [&](const Control* c) { return onWindow.indexOf(c->widget()); };
    EXPECT_EQ(depth(shell->限制範圍), 0);
    EXPECT_LT(depth(window->start->存取檔案窗(0)), depth(window->start->存取檔案窗(1)));
    EXPECT_LT(depth(window->start->存取檔案窗(1)), depth(shell->列印範圍));
    // Over the start window only the save window, the print panel and its scroll bars.
    const QWidget* startWindow = window->start->存取檔案窗(0)->widget();
    // Starts just above the start window, so everything visited here is stacked over it.
    for (qsizetype i = onWindow.indexOf(startWindow) + 1; i < onWindow.size(); ++i) {
        const auto* widget = qobject_cast<const QWidget*>(onWindow[i]);
        const bool mayCover = !widget || widget == window->start->存取檔案窗(1)->widget()
                              || widget == shell->列印範圍->widget() || qobject_cast<const QScrollBar*>(widget);
        // The message may use widget without a check: it is built only on failure, and a null
        // widget has already made mayCover true.
        EXPECT_TRUE(mayCover) << widget->metaObject()->className() << " over the start window";
    }
    EXPECT_EQ(shell->限制範圍->widget()->children().constLast(), shell->離開->widget());
}

TEST_F(Startup, AClickBeforeTheFirstPaintFindsTheHiddenFramesBuilt)
{
    open(true, MainWindow::Build::StartScreenFirst);
    // Guards the premise: if open() had already built the frames, the press would no longer show
    // that a click builds them.
    ASSERT_EQ(window->equipment, nullptr);
    Image* newAnalysis = window->start->讀檔方式(0);
    QTest::mousePress(newAnalysis, Qt::LeftButton);
    // Checked before the release, since the press alone must have the frames ready for the release
    // to work on.
    EXPECT_NE(window->equipment, nullptr);
    QTest::mouseRelease(newAnalysis, Qt::LeftButton);
    EXPECT_TRUE(shell->總計框->visible());
    EXPECT_FALSE(window->start->存取檔案窗(0)->visible());
}

TEST_F(Startup, ClosingTheWindowEndsTheProgram)
{
    open();
    window->模擬分析->close();
    EXPECT_EQ(endRequests, 1);
}

} // namespace
