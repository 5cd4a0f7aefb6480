/*
 * Drives the window's controls with real Qt events and compares what they store, report and paint
 * with what is expected. Places are given in twips, 15 to a pixel, while events, screenshots and
 * paint regions are in pixels, so many expected numbers are one divided by the other. Most tests
 * use the Surface fixture, whose shown form is the parent of the controls. The repaint tests share
 * a chain of helpers: one watches paint events during a change, another takes the window from the
 * screen, and a third forces a whole repaint to compare with.
 */
#include "ControlArray.h"
#include "PixelDifferences.h"
#include "Controls.h"
#include "Fonts.h"
#include "PictureStore.h"
#include "RowGroups.h"
#include "ShownTogether.h"
#include "TextFilters.h"
#include "Timer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// The form is a member and so outlives the controls a test body makes as its children; each
// control has left the form by the time the form is destroyed. It is shown at once, so that
// children become really visible and get paint events.
struct Surface : ::testing::Test {
    void SetUp() override
    {
        form.resize(800, 600);
        form.show();
    }
    QWidget form;
};

// Where two pictures of the window differ, for a failure's message.
std::string differences(const QImage& a, const QImage& b) { return pixelDifferences(a, b).text(); }

TEST_F(Surface, GeometryReadsBackExactlyAndPlacesAtRoundedPixels)
{
    Label label(&form);
    label.place(1475.5f, 130, 855, 196);
    EXPECT_FLOAT_EQ(label.left(), 1475.5f);
    EXPECT_FLOAT_EQ(label.height(), 196);
    // Each edge is rounded by itself. The left edge is 1475.5 / 15 = 98.4, so 98, and the right
    // edge 2330.5 / 15 = 155.4, so 155, which makes the label 57 wide. Top and bottom are 130 / 15
    // = 8.7 and 326 / 15 = 21.7, so 9 and 22, which makes it 13 high.
    EXPECT_EQ(label.QWidget::geometry(), QRect(98, 9, 57, 13));
    label.setWidth(1119);
    EXPECT_FLOAT_EQ(label.width(), 1119);
}

// A control that reaches the edges of the one it lies in meets them in pixels, wherever that one
// stands, also after it moved by a fraction of a pixel.
TEST_F(Surface, AControlReachingItsContainersEdgesMeetsThem)
{
    PictureBox outer(&form);
    outer.place(120, 720, 4095, 6000);
    PictureBox panel(&outer);
    panel.place(120, 1850, 3855, 650);
    PictureBox table(&panel);
    table.place(-10, -10, 3865, 660);
    // At 1850 the panel reaches from 123.3 to 166.7, that is from pixel 123 to 167, and is 44
    // high. Its height of 650 twips rounded from its own corner is only 43, so a table that
    // ignored where the panel stands would end one pixel short. The later tops shift the
    // fractions, so the table has to be rounded again when its panel moves.
    for (const float top : {1850.0f, 1855.0f, 1862.0f, 1870.0f}) {
        panel.setTop(top);
        EXPECT_TRUE(table.QWidget::geometry().contains(panel.rect())) << "panel at " << top;
        EXPECT_EQ(table.QWidget::geometry().bottom(), panel.rect().bottom()) << "panel at " << top;
    }
}

// The rows of a long table stand in groups inside their panel; a control in one rounds its edges
// from where the panel stands, as one beside the group does, also after the panel moved by a
// fraction of a pixel, and the group covers the panel as it grows.
TEST_F(Surface, AControlInAGroupOfRowsStandsWhereItWouldInItsPanel)
{
    PictureBox outer(&form);
    outer.place(120, 720, 9000, 9000);
    PictureBox panel(&outer);
    panel.place(0, 0, 6000, 3000);
    const int table = 0;
    Label beside(&panel);
    Label grouped(rowGroup(&panel, &table, 70));
    for (Label* l : {&beside, &grouped})
        l->place(1082, 2187.5f, 1335, 225);
    for (const float top : {1850.0f, 1855.0f, 1862.0f, 1870.0f}) {
        panel.setTop(top);
        // The two labels have different parents, so their own positions cannot be compared; both
        // are mapped to the form first.
        EXPECT_EQ(grouped.mapTo(&form, QPoint(0, 0)), beside.mapTo(&form, QPoint(0, 0))) << "panel at " << top;
        EXPECT_EQ(grouped.QWidget::size(), beside.QWidget::size()) << "panel at " << top;
    }
    for (const float height : {8000.0f, 30000.0f}) {
        panel.setHeight(height);
        // The group must keep its corner on the panel's corner. If it moved, every control in it
        // would move along while its stored place stayed the same.
        EXPECT_EQ(grouped.parentWidget()->pos(), QPoint(0, 0));
        EXPECT_TRUE(grouped.parentWidget()->rect().contains(panel.rect())) << "panel " << height << " high";
    }
}

// The controls made inside panels kept hidden meanwhile, and any other control shown at the same
// time, are painted once the panels show again.
TEST_F(Surface, ControlsShownTogetherArePaintedWhenTheirPanelsShowAgain)
{
    // Paint events come only once the window is exposed; without this wait the set of painted
    // controls below could stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PictureBox panel(&form);
    panel.place(0, 0, 6000, 3000);
    panel.show();
    Label beside(&form);
    beside.place(6600, 0, 1500, 225);
    QApplication::processEvents();
    std::vector<std::unique_ptr<Label>> cells;
    {
        // The panel is hidden for as long as this object lives, and the end of the block shows it
        // again. The second label is shown inside the block too but lies outside the panel, so it
        // must not lose its paint when the panel comes back.
        const ShownTogether batch({&panel});
        EXPECT_FALSE(panel.isVisible());
        for (int i = 0; i < 3; ++i) {
            cells.push_back(std::make_unique<Label>(&panel));
            cells.back()->place(0, 300.0f * float(i), 1500, 225);
            cells.back()->setCaption(QString::number(i));
            cells.back()->show();
        }
        beside.show();
    }
    EXPECT_TRUE(panel.isVisible());
    // Installed on the application, the filter sees the events of every widget. It returns false,
    // so the events still reach their receivers and the painting goes on.
    struct Painted : QObject {
        std::set<const QObject*> seen;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                seen.insert(o);
            return false;
        }
    } painted;
    // The filter goes in after the batch has ended, so what it notes are the paints that were
    // still pending, which processEvents then delivers.
    qApp->installEventFilter(&painted);
    QApplication::processEvents();
    qApp->removeEventFilter(&painted);
    for (const auto& cell : cells)
        EXPECT_TRUE(painted.seen.count(cell.get())) << cell->caption().toStdString();
    EXPECT_TRUE(painted.seen.count(&beside));
}

// Edges are rounded, not sizes: controls that meet in twips meet in pixels, and a control
// that covers another in twips covers it in pixels, wherever the edges fall between pixels.
TEST_F(Surface, ControlsThatMeetInTwipsMeetInPixels)
{
    enum Relation { RightNeighbour, LowerNeighbour, Covers };
    const struct {
        QRectF first, second; // left, top, width, height in twips
        Relation relation;
    } cases[] = {
        {{10, 0, 10, 200}, {20, 0, 10, 200}, RightNeighbour},
        {{1200, 0, 855, 375}, {2055, 0, 855, 375}, RightNeighbour},
        {{0, 8, 300, 8}, {0, 16, 300, 8}, LowerNeighbour},
        {{0, -10, 3855, 1370}, {0, 1360, 3855, 225}, LowerNeighbour},
        {{-10, -10, 3855, 1370}, {0, 0, 3845, 1360}, Covers},
        {{0, 0, 290, 290}, {8, 8, 282, 282}, Covers},
    };
    // In the first case the edges 10, 20 and 30 twips round to pixels 1, 1 and 2. The first label
    // gets no width and the second starts at 1, so they meet. With rounded sizes the first would
    // be one pixel wide, end at 2 and overlap its neighbour.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relation);
        Label first(&form), second(&form);
        first.place(float(c.first.left()), float(c.first.top()), float(c.first.width()), float(c.first.height()));
        second.place(float(c.second.left()), float(c.second.top()), float(c.second.width()), float(c.second.height()));
        const QRect a = first.QWidget::geometry(), b = second.QWidget::geometry();
        switch (c.relation) {
        case RightNeighbour:
            // The edge is taken as left plus width, because QRect::right() gives the last pixel
            // inside, one less than the edge where the neighbour starts.
            EXPECT_EQ(a.left() + a.width(), b.left()) << a.left() << " " << a.width();
            break;
        case LowerNeighbour:
            EXPECT_EQ(a.top() + a.height(), b.top()) << a.top() << " " << a.height();
            break;
        case Covers:
            EXPECT_TRUE(a.contains(b)) << a.left() << "," << a.top() << " " << a.width() << "x" << a.height();
            break;
        }
    }
}

TEST_F(Surface, VisibleIsTheControlsOwnFlag)
{
    PictureBox parent(&form);
    Label child(&parent);
    parent.hide();
    child.show();
    // visible() gives what the control was told, even inside a hidden parent; Qt's isVisible()
    // also depends on the parents. Code that wants the control's own state has to ask visible().
    EXPECT_TRUE(child.visible());
    EXPECT_FALSE(child.isVisible());
}

TEST_F(Surface, AutoSizedLabelTakesItsCaptionsWidthAtOnce)
{
    Label label(&form);
    label.setFontFace(QStringLiteral("新細明體"), 9.75);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("ab"));
    const float narrow = label.width();
    label.setCaption(QStringLiteral("中文"));
    // In the Big5 Ming face a double-byte character is exactly two single-byte widths.
    EXPECT_FLOAT_EQ(label.width(), 2 * narrow);
    EXPECT_GT(narrow, 0);
    // The same caption again, after the size or the font was changed, fits again.
    label.setWidth(3000);
    // The caption is the same as before, yet the width has to be fitted again. A setter that
    // returned early on an equal caption would leave the label at 3000 twips.
    label.setCaption(QStringLiteral("中文"));
    EXPECT_FLOAT_EQ(label.width(), 2 * narrow);
    label.setFontFace(QStringLiteral("新細明體"), 19.5);
    label.setCaption(QStringLiteral("中文"));
    // At twice the font size the two characters should take about four times the narrow width. The
    // limit is 3, because glyph widths are rounded at each size.
    EXPECT_GT(label.width(), 3 * narrow);
}

// A picture decoded on another thread is the one decoded in place, and one that cannot be read
// stays empty either way.
TEST(Pictures, ABackgroundDecodeGivesThePictureAPlainLoadGives)
{
    QTemporaryDir dir;
    // The picture has half-transparent and opaque parts, so a difference in how the two ways of
    // decoding treat the alpha channel would show up in the comparison.
    QImage drawn(37, 23, QImage::Format_ARGB32);
    drawn.fill(QColor(10, 200, 30, 128));
    {
        QPainter p(&drawn);
        p.fillRect(3, 4, 20, 9, QColor(250, 5, 90));
    }
    const QString path = dir.filePath(QStringLiteral("drawn.png"));
    ASSERT_TRUE(drawn.save(path));
    const QString missing = dir.filePath(QStringLiteral("missing.png"));

    // The list names one path twice and one file that does not exist. A repeated path must not
    // spoil the picture kept for it, and a failed decode must give an empty pixmap as a plain load
    // does.
    decodeInBackground({path, missing, path});
    const QPixmap picture = pictureFile(path);
    EXPECT_EQ(picture.toImage(), QPixmap(path).toImage());
    // Equal cache keys mean that both calls handed out the same pixmap data and not two decodes of
    // one file.
    EXPECT_EQ(picture.cacheKey(), pictureFile(path).cacheKey());
    EXPECT_TRUE(pictureFile(missing).isNull());
}

TEST(Fonts, MingFacesResolveToTheInstalledBig5Face)
{
    for (const char* face : {"細明體", "新細明體"}) {
        // QFontInfo reports the font the system really uses and not the one asked for, so the test
        // holds only on a machine where the face is installed.
        const QFontInfo info(mingFont(QString::fromUtf8(face), 9.75));
        EXPECT_EQ(info.family(), QStringLiteral("AR PL Mingti2L Big5")) << face;
    }
}

// Caption lines stand one font height apart, so a caption of n lines fits a label n font heights
// high: the statement of the consent dialog is laid out that way.
TEST_F(Surface, CaptionLinesStandOneFontHeightApart)
{
    Label label(&form);
    label.setFontFace(QStringLiteral("細明體"), 9);
    label.setBackColor(Qt::white);
    label.setForeColor(Qt::black);
    const int lineHeight = int(QFontMetricsF(label.font()).height());
    // The height is ten line heights in pixels, times 15 for twips, so each caption line has its
    // own strip of the picture.
    label.place(0, 0, 1500, float(10 * lineHeight * 15));
    // Full lines 0, 2, 4, 6, 8; empty lines between them.
    label.setCaption(QStringLiteral("中中中\r\n\r\n中中中\r\n\r\n中中中\r\n\r\n中中中\r\n\r\n中中中\r\n"));
    label.show();
    const QImage shot = label.grab().toImage();
    // Counts the dark pixels in the strip of one line. Faint pixels from smoothed glyph edges lie
    // above the limit of 128 and are not counted.
    const auto inkIn = [&](int line) {
        int inked = 0;
        for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    ++inked;
        return inked;
    };
    EXPECT_GT(inkIn(8), 40);
    // Strip 9 belongs to the empty line after the last line break. A line step larger than the
    // font height adds up over the lines and would push the ink of strip 8 into it.
    EXPECT_EQ(inkIn(9), 0) << "the ninth line ran into the tenth";
}

// A bordered label's box is one pixel wide, in the text's colour, on each of its edges, and a
// translucent colour is laid once on every pixel of it.
TEST_F(Surface, ABorderedLabelsBoxLiesOnItsEdgesOnce)
{
    const QColor back(212, 255, 212);
    const struct {
        QColor ink;
        int width, height;
    } cases[] = {{Qt::black, 49, 15}, {QColor(0, 48, 166), 2, 2}, {Qt::black, 3, 2}, {QColor(0, 0, 0, 128), 49, 15}};
    // At 2 x 2 every pixel is border, and at 3 x 2 nothing is left inside either, so sides drawn
    // with a wrong offset show at once. With the translucent ink a pixel painted twice, as at a
    // corner where two sides overlap, comes out darker than the expected one.
    for (const auto& c : cases) {
        Label label(&form);
        label.setBackColor(back);
        label.setForeColor(c.ink);
        label.setBorder(true);
        label.place(0, 0, 15.0f * float(c.width), 15.0f * float(c.height));
        const QImage shot = label.grab().toImage();
        // The expected picture has the size and format of the screenshot, so that the comparison
        // sees only differences in the pixels.
        QImage expected(shot.size(), shot.format());
        expected.fill(back);
        {
            QPainter p(&expected);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // Each border pixel is filled by its own call and therefore blended exactly once.
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (x == 0 || y == 0 || x == c.width - 1 || y == c.height - 1)
                        p.fillRect(QRect(x, y, 1, 1), c.ink);
        }
        EXPECT_TRUE(shot == expected) << c.width << "x" << c.height << " " << differences(shot, expected);
    }
}

// A label painted again after its caption, font or alignment changed shows what a label made with
// them shows: nothing of the caption as it was last painted stays.
TEST_F(Surface, ALabelPaintedAgainShowsItsNewCaptionFontAndAlignment)
{
    const struct {
        const char* name;
        std::function<void(Label&)> change;
    } cases[] = {
        {"caption", [](Label& l) { l.setCaption(QStringLiteral("34")); }},
        {"caption with a space at its end", [](Label& l) { l.setCaption(QStringLiteral("品項 ")); }},
        {"font", [](Label& l) { l.setFontFace(QStringLiteral("細明體"), 12, true); }},
        {"alignment", [](Label& l) { l.setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }},
    };
    const auto make = [this](Label& l) {
        l.setParent(&form);
        l.setBorder(true);
        l.setFontFace(QStringLiteral("細明體"), 9, false);
        l.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.setCaption(QStringLiteral("12"));
        l.place(150, 150, 900, 300);
        l.show();
    };
    // Both labels start alike and get the same change, but only one has been painted before it.
    // Whatever that label keeps from its first painting and fails to renew makes the two pictures
    // differ.
    for (const auto& c : cases) {
        Label painted(nullptr), fresh(nullptr);
        make(painted);
        make(fresh);
        // This first paint is the point of the test: it gives the label the chance to keep
        // something of the old caption, font or alignment.
        painted.grab();
        c.change(painted);
        c.change(fresh);
        EXPECT_TRUE(painted.grab().toImage() == fresh.grab().toImage()) << c.name;
    }
}

// Labels draw their captions themselves; a screen reader still reads each one as static text with
// its caption, where it stands.
TEST_F(Surface, AScreenReaderReadsALabelsCaptionWhereItStands)
{
    Label label(&form);
    label.place(300, 150, 1500, 225);
    label.setBorder(true);
    label.setCaption(QStringLiteral("共計"));
    label.show();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::StaticText);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("共計"));
    // 300 and 150 twips are pixels 20 and 10 in the form, and 1500 x 225 twips are 100 x 15
    // pixels. The reader works in screen coordinates, so the corner is mapped from the form.
    EXPECT_EQ(reader->rect(), QRect(form.mapToGlobal(QPoint(20, 10)), QSize(100, 15)));
    label.setCaption(QStringLiteral("3600"));
    // The interface was fetched before the change and still gives the new caption, so the name
    // must be read from the label on each request.
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("3600"));
    QAccessibleInterface* parent = reader->parent();
    ASSERT_NE(parent, nullptr);
    // The link has to work both ways: the label names its parent, and that parent has to list the
    // label among its children. An index of -1 would mean a reader walking down from the form
    // cannot reach it.
    EXPECT_GE(parent->indexOfChild(reader), 0);
    EXPECT_FALSE(reader->state().invisible);
    label.hide();
    EXPECT_TRUE(reader->state().invisible);
}

TEST_F(Surface, CodeRunsTheSameClickAsTheUser)
{
    int clicks = 0;
    CheckBox box(&form);
    box.onClick = [&] { ++clicks; };
    box.setValue(1);
    // Only a change of the value runs the click, so three assignments give two clicks.
    box.setValue(1); // no change, no click
    box.setValue(0);
    EXPECT_EQ(clicks, 2);

    ListBox list(&form);
    list.addLine("a");
    list.addLine("b");
    std::vector<int> seen;
    list.onClick = [&] { seen.push_back(list.listIndex()); };
    list.setListIndex(1);
    list.setListIndex(-1);
    list.clearLines();
    EXPECT_EQ(seen, (std::vector<int>{1, -1}));

    CommandButton button(&form);
    int presses = 0;
    button.onClick = [&] { ++presses; };
    button.press();
    EXPECT_EQ(presses, 1);
}

TEST_F(Surface, ClickingTheCurrentListLineAgainRunsClick)
{
    ListBox list(&form);
    list.place(0, 0, 3000, 1500);
    list.show();
    list.addLine("a");
    list.addLine("b");
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    // The rectangle is in the coordinates of the viewport, and the clicks go there too, because
    // the viewport and not the list itself takes the mouse.
    const QPoint onB = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onB);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onB);
    // The second click leaves the current line as it is. A handler tied only to a change of the
    // current line would count one click here.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.listIndex(), 1);
}

// Notes the lines the view draws.
struct LinesDrawn : QStyledItemDelegate {
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        rows.insert(index.row());
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable std::set<int> rows;
};

TEST_F(Surface, ANewChosenLineRepaintsTheOldAndTheNewLineOnly)
{
    ListBox list(&form);
    // 4500 twips give 300 pixels, room enough for the lines used below to be on the screen without
    // scrolling; scrolling would repaint other lines as well.
    list.place(0, 0, 3000, 4500);
    list.show();
    for (int i = 0; i < 40; ++i)
        list.addLine(QStringLiteral("品項%1").arg(i));
    LinesDrawn drawn;
    list.setItemDelegate(&drawn);
    struct Case {
        int from, to;
        std::set<int> repainted;
    };
    for (const Case& c : {Case{9, 1, {1, 9}}, Case{1, 12, {1, 12}}, Case{12, 13, {12, 13}}}) {
        list.setListIndex(c.from);
        // Setting the starting line causes repaints of its own. They are carried out before the
        // set is cleared, so that only those of the click are counted.
        QApplication::processEvents();
        drawn.rows.clear();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(c.to)).center());
        QApplication::processEvents();
        EXPECT_EQ(drawn.rows, c.repainted) << c.from << " to " << c.to;
        EXPECT_EQ(list.listIndex(), c.to);
    }
    // The view does not own its delegate, and this one is destroyed before the list. It is taken
    // off first, so the list is not left with a pointer to it.
    list.setItemDelegate(nullptr);
}

TEST_F(Surface, AListShowsTheStartOfAnOverlongLineAndGivesItWhole)
{
    ListBox list(&form);
    // One line has exactly the allowed length and must stay as it is; the other is one character
    // plus three times that length and is cut for display.
    const QString fits(ListBox::kShownLength, u'x');
    const QString overlong = QStringLiteral("長") + QString(3 * ListBox::kShownLength, u'y');
    list.addLine(fits);
    list.addLine(overlong);
    EXPECT_EQ(list.item(0)->text(), fits);
    EXPECT_EQ(list.item(1)->text(), overlong.left(ListBox::kShownLength));
    EXPECT_EQ(list.line(0), fits);
    // The item's text holds just the shown start. Code that needs the entry must read it through
    // line(), which gives the full text.
    EXPECT_EQ(list.line(1), overlong);
}

TEST_F(Surface, AListTakingTheFocusChoosesNoLine)
{
    ListBox list(&form);
    list.show();
    list.addLine("header");
    list.addLine("entry");
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    QApplication::setActiveWindow(&form);
    // Qt's item views make a line current when they take the focus without having one. Here that
    // would count as a choice and run the click, so each way of gaining the focus has to leave the
    // index at -1.
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        list.clearFocus();
        list.setFocus(reason);
        // The event is also sent by hand, so the list's handler runs even where setFocus brings no
        // event of its own.
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(&list, &in);
        EXPECT_EQ(list.listIndex(), -1) << reason;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Surface, OptionsSelectedInCodeClickAndClearingRunsNothing)
{
    PictureBox group(&form);
    ControlArray<OptionButton> options(&group);
    std::vector<int> clicked;
    options.onClick = [&](int i) { clicked.push_back(i); };
    options.load(0);
    options.load(1);
    options(1)->setValue(true);
    // Choosing the first option clears the second, and that clearing runs no click: the list of
    // clicks ends up as 1, 0.
    options(0)->setValue(true);
    EXPECT_FALSE(options(1)->value());
    // Qt keeps one button of an exclusive group checked, so clearing the chosen one needs more
    // than an ordinary uncheck. Afterwards no option of the group is chosen.
    options(0)->setValue(false);
    EXPECT_FALSE(options(0)->value());
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

TEST_F(Surface, ArrayElementsTakeTheTemplatesLookAndExistingIndexesAreReused)
{
    ControlArray<Label> cells(&form);
    Label* templ = cells.loadTemplate();
    // The look is set on the template before the first load, because an element takes place,
    // colour and caption from it when it is made.
    templ->place(480, 0, 1335, 195);
    templ->setBackColor(QColor(255, 240, 212));
    templ->setCaption(QStringLiteral("╳"));
    Label* first = cells.load(0);
    EXPECT_EQ(first->caption(), QStringLiteral("╳"));
    // Loading an index that exists gives back its element. A second control at the same place
    // would hide the first and leave callers with two of them.
    EXPECT_EQ(cells.load(0), first);
    Label* far = cells.load(5);
    EXPECT_TRUE(cells.exists(ControlArray<Label>::kTemplateIndex));
    EXPECT_FALSE(cells.exists(1));
    // The elements come in the order of their indexes, with gaps left out and the template last.
    // Code that walks them has to skip the template's index if it wants the real elements only.
    EXPECT_EQ(cells.elements(), (std::vector<std::pair<int, Label*>>{
                                    {0, first}, {5, far}, {ControlArray<Label>::kTemplateIndex, templ}}));
    EXPECT_FLOAT_EQ(first->left(), 480);
    EXPECT_FLOAT_EQ(first->width(), 1335);
    EXPECT_EQ(first->backColor(), QColor(255, 240, 212));
    // A new element starts hidden, as the template is, so whoever loads it has to show it.
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(templ->visible());

    int clickedIndex = -1;
    cells.onClick = [&](int i) { clickedIndex = i; };
    first->show();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(clickedIndex, 0);
}

TEST_F(Surface, ArrayHandlersRunWithTheElementsIndexUnlessTheElementHasItsOwn)
{
    ControlArray<TextBox> boxes(&form);
    std::vector<QString> seen;
    boxes.onDblClick = [&](int i) { seen.push_back(QStringLiteral("dbl %1").arg(i)); };
    boxes.onMouseDown = [&](int i, const MouseArgs& a) {
        seen.push_back(QStringLiteral("down %1 %2").arg(i).arg(a.x));
    };
    boxes.onKeyPress = [&](int i, int& key) {
        // The key comes by reference, and setting it to 0 drops it. With the index added, element
        // 0 drops x and element 1 drops y, which shows that each element passes its own index.
        if (key == 'x' + i)
            key = 0;
    };
    TextBox* first = boxes.load(0);
    TextBox* second = boxes.load(1);
    for (TextBox* b : {first, second}) {
        b->place(0, 0, 1500, 300);
        b->show();
    }
    // The element's own handler replaces the array's for this one event. The double click has no
    // own handler and still goes to the array.
    second->onMouseDown = [&](const MouseArgs&) { seen.push_back(QStringLiteral("own")); };

    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseDClick(second, Qt::LeftButton);
    // The pointer is at pixel 10, which the handler gets as 150 twips. The second box gives its
    // own text and not a second down entry, so the array's handler does not run beside it.
    EXPECT_EQ(seen, (std::vector<QString>{"down 0 150", "own", "dbl 1"}));

    // Each element drops the key its index picks.
    QTest::keyClicks(first, QStringLiteral("xyz"));
    QTest::keyClicks(second, QStringLiteral("xyz"));
    EXPECT_EQ(first->textValue(), QStringLiteral("yz"));
    EXPECT_EQ(second->textValue(), QStringLiteral("xz"));
}

TEST_F(Surface, MouseMovesReachOnlyTheControlUnderThePointer)
{
    PictureBox parent(&form);
    parent.place(0, 0, 6000, 6000);
    parent.show();
    Image child(&parent);
    child.place(150, 150, 1050, 1050);
    child.show();
    int parentMoves = 0, childMoves = 0;
    parent.onMouseMove = [&](const MouseArgs&) { ++parentMoves; };
    child.onMouseMove = [&](const MouseArgs& a) {
        ++childMoves;
        EXPECT_FLOAT_EQ(a.x, 150);
    };
    // The event goes through the application's normal delivery, where Qt hands a mouse event on to
    // the parent when a widget ignores it. The child has to accept it, or the parent would count
    // the same move.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), child.mapToGlobal(QPointF(10, 10)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&child, &move);
    EXPECT_EQ(childMoves, 1);
    EXPECT_EQ(parentMoves, 0);
}

TEST_F(Surface, MovesOverTheLinesOfAListAreTheLists)
{
    ListBox list(&form);
    list.place(0, 0, 3000, 1500);
    list.show();
    list.addLine("a");
    int moves = 0;
    list.onMouseMove = [&](const MouseArgs&) { ++moves; };
    // The pointer is over the viewport, a child widget of the list. The list has to report that
    // move as its own exactly once.
    QTest::mouseMove(list.viewport(), list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(moves, 1);
}

TEST(Timers, OnePendingRunServesEverySwitchOn)
{
    OneShotTimer timer;
    int runs = 0;
    timer.onTimer = [&] {
        ++runs;
        timer.switchOff();
    };
    timer.switchOn();
    timer.switchOn();
    // Switching on a timer that is already on adds no second run. runPending returns how many
    // timers it ran, and the handler's own switchOff leaves the timer off afterwards.
    EXPECT_EQ(OneShotTimer::runPending(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer.enabled());
}

TEST(Timers, ARealIntervalFiresOnce)
{
    OneShotTimer timer;
    int runs = 0;
    timer.onTimer = [&] {
        ++runs;
        timer.switchOff();
    };
    timer.switchOn();
    // Here the event loop fires the timer after its real interval, without runPending. The handler
    // switches it off, so the wait must end with one run.
    QTest::qWait(350);
    EXPECT_EQ(runs, 1);
}

TEST_F(Surface, ScrollBarChangesWhenALowerMaximumMovesThePosition)
{
    ScrollBar bar(Qt::Vertical, &form);
    std::vector<int> changes;
    bar.onChange = [&] { changes.push_back(bar.value()); };
    bar.setMax(5);
    bar.setValue(5);
    bar.setMax(2);
    // Lowering the maximum to 2 pulls the position from 5 down to 2, which counts as a change.
    // Raising it to 5 at the start left the position alone and ran nothing.
    EXPECT_EQ(changes, (std::vector<int>{5, 2}));
}

TEST_F(Surface, PersistentDrawingIsKeptUntilCleared)
{
    PictureBox box(&form);
    box.place(0, 0, 1500, 1500);
    box.show();
    // The second corner belongs to the box: 1485 twips are pixel 99, the last of the 100 pixels. A
    // box drawn to 1500 would have its right and bottom sides outside the control.
    box.drawBox(0, 0, 1485, 1485, QColor(0, 48, 166));
    QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 50), QColor(0, 48, 166));
    EXPECT_EQ(shot.pixelColor(99, 50), QColor(0, 48, 166));
    box.clearDrawing();
    EXPECT_TRUE(box.drawing().empty());
}

// What the window shows once the pending repaints ran, read back from the screen.
QImage onScreen(QWidget& window)
{
    // The repaints have to run first, since the picture is read from the screen. A widget's grab()
    // would paint it afresh and so hide a part that was not repainted.
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// A frame that grows repaints only its new part and the strips of its border, yet shows no trace
// of the old border and all of the new one.
TEST_F(Surface, AGrownFrameShowsItsNewBorderAndNoTraceOfTheOld)
{
    const QColor green(212, 255, 212), blue(0, 48, 166);
    PictureBox box(&form);
    box.setBackColor(green);
    box.place(150, 150, 1500, 1500);
    box.show();
    const auto border = [&] {
        box.clearDrawing();
        box.drawBox(0, 0, box.width() - 15, box.height() - 15, blue);
    };
    border();
    QImage shot = onScreen(form);
    // The control starts at pixel 10 of the form, so its right side lies at 10 + 99. Without this
    // first check the ones on the old border below would prove nothing.
    ASSERT_EQ(shot.pixelColor(10 + 99, 10 + 50), blue);
    box.setHeight(3000);
    box.setWidth(3000);
    border();
    shot = onScreen(form);
    // These pixels were border and are now inside the larger frame. Qt repaints only the new area
    // when a widget with static contents grows, so the old sides have to be repainted on purpose.
    EXPECT_EQ(shot.pixelColor(10 + 99, 10 + 50), green) << "the old right side";
    EXPECT_EQ(shot.pixelColor(10 + 50, 10 + 99), green) << "the old bottom side";
    EXPECT_EQ(shot.pixelColor(10 + 199, 10 + 50), blue);
    EXPECT_EQ(shot.pixelColor(10 + 50, 10 + 199), blue);
    EXPECT_EQ(shot.pixelColor(10 + 0, 10 + 150), blue);
    EXPECT_EQ(shot.pixelColor(10 + 150, 10 + 150), green);
    // Shrunk again, the part it no longer covers shows the window behind it.
    box.setHeight(1500);
    box.setWidth(1500);
    border();
    shot = onScreen(form);
    EXPECT_EQ(shot.pixelColor(10 + 99, 10 + 50), blue);
    EXPECT_EQ(shot.pixelColor(10 + 199, 10 + 50), form.palette().color(QPalette::Window));
}

// Notes where a widget is painted.
struct PaintedRegion : QObject {
    // The filter is attached for as long as this object lives, and Qt drops it when the object is
    // destroyed. The region adds up all paints since then, in the coordinates of the watched
    // widget.
    explicit PaintedRegion(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// What the window shows when all of it is painted again, as after a change of its size: a
// repaint() of the window leaves its opaque children as they were.
QImage repaintedWhole(QWidget& window)
{
    const QSize size = window.size();
    window.resize(size + QSize(1, 0));
    // The events run between the two changes of size, so that the wider window is really laid out
    // and painted before it goes back; otherwise both could end in a single step with nothing
    // changed.
    QCoreApplication::processEvents();
    window.resize(size);
    return onScreen(window);
}

// What a change repaints of `watched`, and where the window then differs from a whole repaint
// (empty when nowhere).
struct Repainted {
    QRegion region;
    std::string stale;
};
Repainted repaintedBy(QWidget& window, QWidget& watched, const std::function<void()>& change)
{
    // The window is painted completely before the watching starts, so no repaint left over from
    // the set-up is counted as part of the change.
    repaintedWhole(window);
    PaintedRegion painted(&watched);
    change();
    const QImage shot = onScreen(window);
    // The region is copied before the whole repaint, which the filter would see as well and which
    // would add the complete widget to it.
    const QRegion region = painted.region;
    const QImage whole = repaintedWhole(window);
    return {region, shot == whole ? std::string() : differences(shot, whole)};
}

DrawStep boxStep(float x1, float y1, float x2, float y2, const QColor& color)
{
    return DrawStep{DrawStep::Box, x1, y1, x2, y2, color, {}, {}};
}
DrawStep lineStep(float x1, float y1, float x2, float y2, const QColor& color)
{
    return DrawStep{DrawStep::Line, x1, y1, x2, y2, color, {}, {}};
}
DrawStep textStep(float x, float y, const QString& text)
{
    return DrawStep{DrawStep::Text, x, y, 0, 0, Qt::black, text, QFont()};
}

// A drawing put in the place of another shows what a whole repaint shows, and where the two draw
// the same it is not painted again.
TEST_F(Surface, AReplacedDrawingRepaintsWhereItDiffersAndShowsAWholeRepaint)
{
    const QColor blue(0, 48, 166), light(128, 128, 255), red(255, 0, 0);
    // Two boxes one pixel apart, for a frame 3000 twips wide: the outer from pixel 0 to 199, the
    // inner from 1 to 198. The height moves only the bottom sides, so the common part of the left,
    // right and top sides stays the same between two heights.
    const auto border = [&](float height, const QColor& outer, const QColor& inner) {
        return std::vector<DrawStep>{boxStep(0, 0, 2985, height - 15, outer), boxStep(15, 15, 2970, height - 30, inner)};
    };
    const struct {
        const char* name;
        std::vector<DrawStep> before, after;
        std::vector<QPoint> untouched;
    } cases[] = {
        {"a border round a grown frame", border(1500, blue, light), border(3000, blue, light), {{0, 50}, {1, 50}, {100, 0}}},
        {"a border round a shrunk frame", border(3000, blue, light), border(1500, blue, light), {{0, 50}, {198, 50}}},
        {"the same border", border(1500, blue, light), border(1500, blue, light), {{0, 50}, {100, 99}}},
        {"the colours exchanged", border(1500, blue, light), border(1500, light, blue), {}},
        {"a line drawn under the box's side instead of over it",
         {lineStep(0, 300, 2985, 300, red), boxStep(0, 0, 2985, 300, blue)},
         {boxStep(0, 0, 2985, 300, blue), lineStep(0, 300, 2985, 300, red)},
         {{0, 10}}},
        {"a slanted line moved", {lineStep(0, 0, 1500, 1500, red)}, {lineStep(0, 15, 1500, 1515, red)}, {}},
        {"one text changed, one kept",
         {textStep(150, 150, QStringLiteral("12")), textStep(150, 1500, QStringLiteral("設備"))},
         {textStep(150, 150, QStringLiteral("345")), textStep(150, 1500, QStringLiteral("設備"))},
         {{14, 104}}},
    };
    PictureBox box(&form);
    box.setBackColor(QColor(212, 255, 212));
    box.place(150, 150, 3000, 4500);
    box.show();
    // The points are pixels of the control that both drawings paint alike. When the frame grows
    // from 1500 to 3000, the left side at y 50 is in both and must not be painted again. In the
    // case of the line and the box only the order of the steps differs, yet the result differs
    // where they cross, so comparing the steps as a set would miss it.
    for (const auto& c : cases) {
        box.replaceDrawing(c.before);
        const Repainted r = repaintedBy(form, box, [&] { box.replaceDrawing(c.after); });
        EXPECT_EQ(r.stale, "") << c.name;
        for (const QPoint& p : c.untouched)
            EXPECT_FALSE(r.region.contains(p)) << c.name << ": " << p.x() << "," << p.y();
        EXPECT_EQ(box.drawing().size(), c.after.size()) << c.name;
    }
}

// A new range changes the slider and perhaps the arrows only; the rest of a bar as tall as the
// window is not painted again, and the bar shows what a whole repaint shows.
TEST_F(Surface, ANewRangeRepaintsTheBarsSliderAndArrowsOnly)
{
    const struct {
        Qt::Orientation orientation;
        int from, to, value;
        bool grooveUntouched;
    } cases[] = {
        {Qt::Vertical, 40, 41, 0, true},
        {Qt::Vertical, 40, 80, 20, true},
        {Qt::Vertical, 40, 60, 40, true},
        {Qt::Vertical, 3, 4, 2, false},
        {Qt::Vertical, 0, 5, 0, false},
        {Qt::Vertical, 5, 0, 0, false},
        {Qt::Vertical, 10, 3, 5, false},
        {Qt::Horizontal, 40, 41, 0, true},
        {Qt::Horizontal, 20, 10, 10, true},
    };
    for (const auto& c : cases) {
        ScrollBar bar(c.orientation, &form);
        // 4695 twips make the bar 313 pixels long, which leaves a stretch of groove between slider
        // and arrow for the point checked below.
        if (c.orientation == Qt::Vertical)
            bar.place(7500, 0, 255, 4695);
        else
            bar.place(0, 4500, 4695, 255);
        bar.show();
        bar.setMax(c.from);
        // The range is set before the value, since a value is held to the current maximum.
        bar.setValue(c.value);
        const Repainted r = repaintedBy(form, bar, [&] { bar.setMax(c.to); });
        const std::string name = std::to_string(c.from) + " to " + std::to_string(c.to) + " at " + std::to_string(c.value);
        EXPECT_EQ(r.stale, "") << name;
        // A point 100 pixels past the middle, towards the bar's end. In the cases marked as
        // untouched the slider covers it neither before nor after the change; in the others only
        // the picture on the screen is compared.
        const QPoint middle = bar.rect().center() + (c.orientation == Qt::Vertical ? QPoint(0, 100) : QPoint(100, 0));
        if (c.grooveUntouched) {
            EXPECT_FALSE(r.region.contains(middle)) << name;
        }
    }
}

// A picture without transparent pixels that covers its box hides what lies under the box, which is
// then not painted when the box shows; any other picture lets it be painted.
TEST_F(Surface, ABoxWhosePictureCoversItIsShownWithoutPaintingWhatItHides)
{
    QTemporaryDir dir;
    // Only the ARGB32 pictures get an alpha of 128. The RGB32 ones have no alpha channel and so
    // cannot let anything through.
    const auto picture = [](QImage::Format format, int width, int height) {
        QImage image(width, height, format);
        image.fill(QColor(90, 60, 30, format == QImage::Format_ARGB32 ? 128 : 255));
        return image;
    };
    const struct {
        const char* name;
        QImage picture;
        bool fromFile;
        bool hidesWhatIsUnder;
    } cases[] = {
        {"opaque, as large as the box", picture(QImage::Format_RGB32, 100, 60), false, true},
        {"opaque, from a file", picture(QImage::Format_RGB32, 100, 60), true, true},
        {"opaque, larger than the box", picture(QImage::Format_RGB32, 120, 80), false, true},
        {"opaque, narrower than the box", picture(QImage::Format_RGB32, 90, 60), false, false},
        {"half transparent", picture(QImage::Format_ARGB32, 100, 60), false, false},
        {"half transparent, from a file", picture(QImage::Format_ARGB32, 100, 60), true, false},
    };
    Label under(&form);
    under.setBackColor(Qt::white);
    under.setCaption(QStringLiteral("123"));
    // The label lies from pixel 20 to 80, well inside the box, which starts at 10 and is 100 wide.
    // Even the picture of 90 pixels covers the label, but it leaves a strip of the box open, so
    // the box as a whole may not be treated as opaque.
    under.place(300, 300, 900, 450);
    under.show();
    for (const auto& c : cases) {
        PictureBox box(&form);
        box.place(150, 150, 1500, 900);
        if (c.fromFile) {
            // Decoded pictures are kept by path: each case its own file.
            const QString path = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".png"));
            ASSERT_TRUE(c.picture.save(path));
            box.setPictureFile(path);
        } else {
            box.setPicture(QPixmap::fromImage(c.picture));
        }
        // The watched widget is the label under the box and not the box itself. An empty region
        // means that showing the box spared the label its paint.
        const Repainted r = repaintedBy(form, under, [&] {
            box.show();
            QCoreApplication::sendPostedEvents();
        });
        EXPECT_EQ(r.stale, "") << c.name;
        EXPECT_EQ(r.region.isEmpty(), c.hidesWhatIsUnder) << c.name;
    }
}

// Every path by which text reaches a filtered box: typing, pasting and dropping.
TEST_F(Surface, FilteredTextBoxRefusesSeparatorsOnEveryPath)
{
    TextBox box(&form);
    box.setCharFilter(isDataTextChar);
    box.show();
    box.setFocus();

    QTest::keyClicks(&box, QStringLiteral("a,b\"c"));
    // Typing sends one character at a time, so the comma and the quote are dropped singly and the
    // letters around them stay.
    EXPECT_EQ(box.textValue(), QStringLiteral("abc"));

    box.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("x,\"y"));
    box.paste();
    // A paste is taken or refused as a whole. The result is empty and not xy, so the user never
    // gets a silently changed text.
    EXPECT_EQ(box.textValue(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("中文"));
    box.paste();
    EXPECT_EQ(box.textValue(), QStringLiteral("中文"));

    box.clear();
    QMimeData data;
    data.setText(QStringLiteral("d\"e"));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    EXPECT_EQ(box.textValue(), QString());
    // This character is made of two UTF-16 units, and the filter looks at single units. Neither
    // half may get in, since half a pair is not a character.
    QGuiApplication::clipboard()->setText(QStringLiteral("😀"));
    box.paste();
    EXPECT_EQ(box.textValue(), QString());
}

// The paths that reach the text past the validator: a screen reader setting the value or editing
// the text, a middle-click paste and any caller of setText. Each refused text leaves the box and
// its Change as they were; the program's own setTextValue still puts in what it read.
TEST_F(Surface, AFilteredTextBoxHoldsEveryPathToItsFilter)
{
    const struct {
        const char* path;
        std::function<void(TextBox&, const QString&)> put;
    } paths[] = {
        {"setText", [](TextBox& b, const QString& t) { b.setText(t); }},
        {"insert", [](TextBox& b, const QString& t) { b.insert(t); }},
        {"screen reader value",
         [](TextBox& b, const QString& t) { QAccessible::queryAccessibleInterface(&b)->setText(QAccessible::Value, t); }},
        {"screen reader insert",
         [](TextBox& b, const QString& t) {
             // The text goes in behind the first character, after the 7, while the replacing path
             // below takes the 7 out. The result for an accepted text therefore depends on the
             // path.
             QAccessible::queryAccessibleInterface(&b)->editableTextInterface()->insertText(1, t);
         }},
        {"screen reader replace",
         [](TextBox& b, const QString& t) {
             QAccessible::queryAccessibleInterface(&b)->editableTextInterface()->replaceText(0, 1, t);
         }},
        {"middle-click paste",
         [](TextBox& b, const QString& t) {
             // Some platforms have no selection clipboard, so a middle click has nothing to paste
             // there. The case then uses setText, which keeps the expectations the same.
             if (!QGuiApplication::clipboard()->supportsSelection()) {
                 b.setText(t);
                 return;
             }
             QGuiApplication::clipboard()->setText(t, QClipboard::Selection);
             QTest::mouseClick(&b, Qt::MiddleButton);
         }},
    };
    const struct {
        std::function<bool(QChar)> filter;
        QStringList refused;
        QString taken;
    } boxes[] = {
        {isDigitChar, {"-5", "3.5", "1e5", "1\"", " 2"}, "34"},
        {isRecordNameChar, {QString(QChar(0)), "\x1b", "a\tb", "\x7f", "x\u0085"}, "早餐店"},
    };
    for (const auto& box : boxes) {
        for (const auto& p : paths) {
            TextBox b(&form);
            b.setCharFilter(box.filter);
            b.show();
            int changes = 0;
            b.onChange = [&] { ++changes; };
            b.setTextValue(QStringLiteral("7"));
            // Putting in the 7 ran onChange itself, so the count starts again from 0.
            changes = 0;
            for (const QString& text : box.refused) {
                SCOPED_TRACE(std::string(p.path) + " " + text.toStdString());
                p.put(b, text);
                // Each refused text has to leave the 7 alone, which is also why one box can serve
                // for the whole list: every text meets the same starting state.
                EXPECT_EQ(b.textValue(), QStringLiteral("7"));
                EXPECT_EQ(changes, 0);
            }
            p.put(b, box.taken);
            // Only containment is checked, because inserting gives 7 and 34 together, while
            // setText gives 34 alone. The single change shows that the text went in as one step
            // and not character by character.
            EXPECT_TRUE(b.textValue().contains(box.taken)) << p.path;
            EXPECT_EQ(changes, 1) << p.path;
            // The digit filter refuses the minus sign on the paths above, yet the program's own
            // setter puts it in. Whoever calls setTextValue has to check the text before it if
            // that matters.
            b.setTextValue(QStringLiteral("-1"));
            EXPECT_EQ(b.textValue(), QStringLiteral("-1"));
        }
    }
}

// Click runs on a choice from the list, by the mouse or by the arrow keys; text typed into the
// box is no choice, not even when it matches a line exactly and the editing ends.
TEST_F(Surface, ComboBoxClicksOnAChoiceFromItsListNeverOnTypedText)
{
    // The old text is selected first, so the typing replaces it. A character such as 年 has no key
    // of its own, so each event carries the text with an unknown key.
    const auto typeInto = [](QLineEdit* w, const QString& text) {
        w->selectAll();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    // The list has to be open before the line's rectangle is asked for, since it is laid out when
    // it is shown. The point returned is in the coordinates of the view's viewport.
    const auto lineOfList = [](ComboBox& box, int line) {
        box.showPopup();
        QAbstractItemView* view = box.view();
        return std::pair{view, view->visualRect(view->model()->index(line, 0)).center()};
    };
    const struct {
        const char* how;
        std::function<void(ComboBox&, QWidget&)> act;
        int clicks;
        const char* text;
    } cases[] = {
        {"typed, then the focus moves away",
         [&](ComboBox& b, QWidget& other) {
             // 3年 is exactly the text of a line, the hardest case: Qt's editable box can take a
             // matching text for a choice when the editing ends. The text must stay and the click
             // must not run.
             typeInto(b.lineEdit(), QStringLiteral("3年"));
             other.setFocus(Qt::MouseFocusReason);
         },
         0, "3年"},
        {"typed, then Tab",
         [&](ComboBox& b, QWidget&) {
             typeInto(b.lineEdit(), QStringLiteral("3年"));
             QTest::keyClick(b.lineEdit(), Qt::Key_Tab);
         },
         0, "3年"},
        {"typed, then Return",
         [&](ComboBox& b, QWidget&) {
             typeInto(b.lineEdit(), QStringLiteral("3年"));
             QTest::keyClick(b.lineEdit(), Qt::Key_Return);
         },
         0, "3年"},
        {"the down arrow on the closed box",
         [&](ComboBox& b, QWidget&) { QTest::keyClick(b.lineEdit(), Qt::Key_Down); }, 1, "1年"},
        {"the mouse on a line of the open list",
         [&](ComboBox& b, QWidget&) {
             const auto [view, at] = lineOfList(b, 2);
             // A press and release on the line, delivered to the list itself.
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
         },
         1, "2年"},
        {"the arrow keys and Return in the open list",
         [&](ComboBox& b, QWidget&) {
             const auto [view, at] = lineOfList(b, 0);
             (void)at;
             QTest::keyClick(view, Qt::Key_Down);
             QTest::keyClick(view, Qt::Key_Return);
         },
         1, "1年"},
    };
    for (const auto& c : cases) {
        // Each case gets its own window, so no open list, focus or current line carries over from
        // the one before.
        QWidget window;
        window.resize(400, 300);
        ComboBox box(&window);
        box.place(0, 0, 1500, 300);
        box.addItems({QStringLiteral("關閉"), QStringLiteral("1年"), QStringLiteral("2年"), QStringLiteral("3年")});
        // 年 is the text of none of the lines, so the final text shows what the action did and not
        // what was there before it.
        box.setTextValue(QStringLiteral("年"));
        TextBox other(&window);
        other.place(0, 600, 1500, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        box.setFocus(Qt::MouseFocusReason);
        int clicks = 0;
        // Set after the lines and the starting text, so that only the action under test is
        // counted.
        box.onClick = [&] { ++clicks; };
        c.act(box, other);
        EXPECT_EQ(clicks, c.clicks) << c.how;
        EXPECT_EQ(box.textValue(), QString::fromUtf8(c.text)) << c.how;
    }
}

TEST_F(Surface, ADropDownShowsEveryLineWholeWithRoomAroundItsText)
{
    // Qt's combo box shows at most ten lines by default and scrolls the rest. With 11 and 13 lines
    // the list has to raise that limit to show them all.
    for (const int lines : {1, 7, 11, 13}) {
        ComboBox box(&form);
        box.setFontFace(QStringLiteral("新細明體"), 9);
        box.place(0, 0, 735, 300);
        for (int i = 1; i <= lines; ++i)
            box.addLine(QString::number(i) + QStringLiteral("年"));
        box.show();
        box.showPopup();
        QAbstractItemView* view = box.view();
        const QRect last = view->visualRect(view->model()->index(lines - 1, 0));
        EXPECT_TRUE(view->viewport()->rect().contains(last)) << lines;
        // A maximum of 0 means there is nothing to scroll. Together with the check on the last
        // line it catches a list that is a few pixels too short.
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << lines;
        EXPECT_GE(last.height(), QFontMetrics(box.font()).height() + 2) << lines;
        box.hidePopup();
    }
}

TEST_F(Surface, KeyPressCanDropAKey)
{
    TextBox box(&form);
    box.show();
    // The handler runs before the character reaches the text, so setting the key to 0 keeps the x
    // out; it is not put in and taken away again.
    box.onKeyPress = [](int& key) {
        if (key == 'x')
            key = 0;
    };
    QTest::keyClicks(&box, QStringLiteral("axb"));
    EXPECT_EQ(box.textValue(), QStringLiteral("ab"));
}

} // namespace
