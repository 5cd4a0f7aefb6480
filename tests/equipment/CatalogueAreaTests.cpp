/*
 * Drives the equipment catalogue through its controls and compares the resulting file byte for
 * byte. A category button puts the area in adding mode, where saving appends a line; button 10
 * puts it in modify mode, where a picked list line fills the boxes and saving or deleting rewrites
 * that category at the end of the file. The lists are read back from the file by a timer, so tests
 * run the timers before looking at them, while the file can be checked right after the press.
 */
#include "EquipmentFixture.h"
#include "Timing.h"

namespace {

using Catalogue = EquipmentFrame;

// The mixed catalogue after 招牌燈 was saved at 2600: the lighting entries are rewritten at the
// end, every other line kept as it was.
QByteArray afterTheSignLampAt2600(const QStringList& lines)
{
    // Indices 2, 4 and 7 are the lighting entries; they leave their places and come back in file
    // order, oldest first. A rewritten line quotes price and quantity but not the total, which is
    // price times quantity: 1200 x 4 = 4800.
    return cp950Lines(
        {lines[0], lines[1], lines[3], lines[5], lines[6],
         QStringLiteral("\"照明設備\",\"吸頂燈\",\"1200\",\"4\",4800,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"LED\""),
         QStringLiteral("\"照明設備\",\"招牌燈\",\"2600\",\"1\",2600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
         QStringLiteral("\"照明設備\",\"檯燈\",\"650\",\"2\",1300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"")});
}

TEST_F(Catalogue, AddedEntryIsOneLineAfterItsWordIsRegistered)
{
    openArea();
    // Without a catalogue file the area opens with no lists.
    EXPECT_FLOAT_EQ(e->設備類->top(), 800);
    EXPECT_FLOAT_EQ(e->增加設備框->height(), 800 + e->設備類->height());
    EXPECT_FALSE(e->設備功能->visible());
    EXPECT_FALSE(e->設備按鈕(10)->isEnabled());

    e->設備按鈕(2)->setValue(true);
    EXPECT_TRUE(e->增加設備窗->visible());
    EXPECT_EQ(e->增加文字->caption(), QStringLiteral("電器用品"));
    // Commas and double quotes separate and enclose the fields of a line, so the box drops them as
    // they are typed.
    QTest::keyClicks(e->設備名稱, QStringLiteral("a,\"b"));
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("ab"));
    e->設備名稱->setTextValue(QStringLiteral("電鍋"));
    e->設備金額->setTextValue(QStringLiteral("1200"));
    e->設備數量->setTextValue(QStringLiteral("2"));
    e->設備備註->setTextValue(QStringLiteral("二手"));
    e->儲存設備->press();

    EXPECT_EQ(registered, QStringList{QStringLiteral("電器用品")});
    EXPECT_EQ(catalogueBytes(), cp950Lines({line("電器用品", "電鍋", "1200", "2", "2400", "二手")}));
    // The window stays open for the next entry of the category; the boxes are empty.
    EXPECT_TRUE(e->增加設備窗->visible());
    EXPECT_TRUE(e->設備名稱->textValue().isEmpty() && e->設備備註->textValue().isEmpty());

    // The save leaves the list to the reading timer. After it the list has its header and the one
    // entry, and button 10 is enabled because there is now something to modify.
    runTimers();
    EXPECT_TRUE(e->清單[2]->visible());
    EXPECT_EQ(lines(2).size(), 2);
    EXPECT_TRUE(e->設備按鈕(10)->isEnabled());
    EXPECT_FALSE(e->刪除設備->isEnabled());
}

TEST_F(Catalogue, ModifyRewritesItsCategoryAndKeepsEveryOtherLine)
{
    // This local hides the fixture's lines(int), which is why the call at the end goes through
    // this->.
    const QStringList lines = mixedCatalogue();
    writeCatalogue(lines);
    openArea();
    e->設備按鈕(10)->setValue(true);
    EXPECT_FALSE(e->增加設備窗->visible());
    // The lighting list: header, 檯燈, 招牌燈, 吸頂燈.
    pick(6, 2);
    EXPECT_EQ(e->增加文字->caption(), QStringLiteral("照明設備"));
    // The tag equals the number of lighting entries, three here.
    EXPECT_EQ(e->增加文字->tag(), QStringLiteral("3"));
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("招牌燈"));
    EXPECT_EQ(e->設備金額->textValue(), QStringLiteral("2500"));
    EXPECT_TRUE(e->增加設備窗->visible());
    EXPECT_TRUE(e->刪除設備->isEnabled());

    e->設備金額->setTextValue(QStringLiteral("2600"));
    e->儲存設備->press();
    EXPECT_EQ(registered, QStringList{QStringLiteral("照明設備")});
    EXPECT_EQ(catalogueBytes(), afterTheSignLampAt2600(lines));
    EXPECT_FALSE(e->增加設備窗->visible());
    // The new contents go through a temporary file, which must be gone once the rewrite has
    // succeeded.
    EXPECT_FALSE(QFile::exists(pathOf(catalogueTempFileName())));
    runTimers();
    EXPECT_TRUE(this->lines(6)[2].startsWith(QStringLiteral("招牌燈 2600")));
}

TEST_F(Catalogue, TheChosenEntryIsSavedWhateverAnotherListLeftInTheSharedIndex)
{
    const QStringList lines = mixedCatalogue();
    writeCatalogue(lines);
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(6, 2); // 招牌燈, catalogue row 1
    e->設備金額->setTextValue(QStringLiteral("2600"));
    e->儲存設備->press();
    EXPECT_EQ(catalogueBytes(), afterTheSignLampAt2600(lines));
}

TEST_F(Catalogue, DeleteTakesOutExactlyTheChosenEntry)
{
    const QStringList lines = mixedCatalogue();
    writeCatalogue(lines);
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(0, 2); // 電鑽, the older of the two tools
    e->刪除設備->press();
    // Indices 1 and 5 are the tools. Deleting the first still moves the second to the end, because
    // the whole category is rewritten; the untouched lines keep their order.
    EXPECT_EQ(
        catalogueBytes(),
        cp950Lines(
            {lines[0], lines[2], lines[3], lines[4], lines[6], lines[7],
             QStringLiteral("\"工具用品\",\"梯子\",\"800\",\"2\",1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\"")}));
    EXPECT_FALSE(e->刪除設備->isEnabled());
    runTimers();
    EXPECT_EQ(this->lines(0).size(), 2);
}

TEST_F(Catalogue, TheKeyboardFocusLeavingTheDeleteButtonChoosesNoEntry)
{
    writeCatalogue(mixedCatalogue());
    openArea();
    // Focus events are delivered to an active window, so it is made active before the click whose
    // focus change is under test.
    s->模擬分析->activateWindow();
    QApplication::setActiveWindow(s->模擬分析);
    e->設備按鈕(10)->setValue(true);
    pick(6, 1);
    // The user's own click: the button takes the focus and loses it again as it is disabled.
    QTest::mouseClick(e->刪除設備, Qt::LeftButton);
    runTimers();
    // A list that receives the focus could take a current line, and choosing one in modify mode
    // would open the window again; -1 means no line is chosen.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(e->清單[k]->listIndex(), -1) << "list " << k;
    EXPECT_FALSE(e->增加設備窗->visible());
    EXPECT_FALSE(e->刪除設備->isEnabled());
    // Tabbing through the area does not land on a list either.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s->模擬分析, Qt::Key_Tab);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(e->清單[k]->listIndex(), -1) << "list " << k;
    EXPECT_FALSE(e->增加設備窗->visible());
}

TEST_F(Catalogue, TheListOfACategoryWhoseLastEntryWentIsEmptiedAndHidden)
{
    writeCatalogue({line("其他", "雨傘", "100", "1", "100"), line("工具用品", "錘子", "90", "1", "90")});
    openArea();
    ASSERT_TRUE(e->清單[9]->visible());
    e->設備按鈕(10)->setValue(true);
    pick(9, 1);
    e->刪除設備->press();
    runTimers();
    EXPECT_FALSE(e->清單[9]->visible());
    EXPECT_EQ(e->清單[9]->lineCount(), 0);
    EXPECT_FALSE(e->清單說明(9)->visible());
    // The tools list moved up into the first place.
    EXPECT_FLOAT_EQ(e->清單[0]->top(), 960);
}

TEST_F(Catalogue, DeleteAfterChoosingACategoryButtonWritesNothing)
{
    writeCatalogue(mixedCatalogue());
    const QByteArray before = catalogueBytes();
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(0, 1);
    // The delete button stays enabled from the pick, but in adding mode a press has no entry to
    // take out; it disables the button and leaves the file alone.
    e->設備按鈕(3)->setValue(true); // back to adding, the entry still in the boxes
    EXPECT_TRUE(e->刪除設備->isEnabled());
    e->刪除設備->press();
    EXPECT_EQ(catalogueBytes(), before);
    EXPECT_FALSE(e->刪除設備->isEnabled());
    // Saving now appends the entry to the chosen category.
    e->儲存設備->press();
    EXPECT_TRUE(catalogueBytes().endsWith(cp950Lines({line("桌椅設備", "梯子", "800", "2", "1600", "鋁製")})));
}

TEST_F(Catalogue, ModifyButtonClearsTheSelectionsAndHidesTheWindow)
{
    writeCatalogue(mixedCatalogue());
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(0, 1);
    pick(6, 1);
    e->設備按鈕(0)->setValue(true);
    // Outside modify mode a chosen line becomes a row of the tables, so the count is taken before
    // the second press to show that resetting the lists is not mistaken for a choice.
    const int rows = count(0);
    e->設備按鈕(10)->setValue(true);
    EXPECT_FALSE(e->增加設備窗->visible());
    EXPECT_FALSE(e->刪除設備->isEnabled());
    for (int k : {0, 6})
        EXPECT_EQ(e->清單[k]->listIndex(), -1) << k;
    EXPECT_EQ(count(0), rows); // clearing a selection adds nothing
}

TEST_F(Catalogue, HeaderLineInModifyModeRewritesTheSameEntries)
{
    writeCatalogue(
        {line("工具用品", "電鑽", "1500", "1", "1500"), line("工具用品", "梯子", "800", "2", "1600", "鋁製")});
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(0, 0);
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("名稱"));
    EXPECT_EQ(e->增加文字->tag(), QStringLiteral("2"));
    e->儲存設備->press();
    EXPECT_EQ(
        catalogueBytes(),
        cp950Lines(
            {QStringLiteral("\"工具用品\",\"電鑽\",\"1500\",\"1\",1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
             QStringLiteral("\"工具用品\",\"梯子\",\"800\",\"2\",1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\"")}));
}

TEST_F(Catalogue, FailedRewriteIsReportedAndLeavesTheFileAndTheBoxes)
{
    writeCatalogue(mixedCatalogue());
    const QByteArray before = catalogueBytes();
    openArea();
    e->設備按鈕(10)->setValue(true);
    pick(6, 1);
    e->設備名稱->setTextValue(QStringLiteral("新檯燈"));
    // A directory of that name keeps the temporary file from being created, which makes the
    // rewrite fail before the catalogue is touched.
    ASSERT_TRUE(QDir(dir.path()).mkdir(catalogueTempFileName()));
    e->儲存設備->press();
    EXPECT_EQ(catalogueBytes(), before);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("沒有變更")));
    EXPECT_TRUE(e->增加設備窗->visible());
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("新檯燈"));
    runTimers();
    EXPECT_TRUE(lines(6)[1].startsWith(QStringLiteral("檯燈"))); // read back from the unchanged file
}

TEST_F(Catalogue, ModifyIsRefusedWhenTheFileHoldsMoreEntriesThanTheTable)
{
    QStringList many;
    for (int i = 0; i < kCatalogueEntryLimit + 1; ++i)
        many << line("文具用品", QStringLiteral("筆%1").arg(i), "10", "1", "10");
    writeCatalogue(many);
    const QByteArray before = catalogueBytes();
    openArea();
    // Reading stops at the limit and leaves the last entry out of the table. A rewrite works from
    // the table, so it would drop that entry from the file; refusing is what keeps it.
    ASSERT_EQ(e->設備目錄筆數[5], kCatalogueEntryLimit);
    e->設備按鈕(10)->setValue(true);
    pick(5, 1);
    e->刪除設備->press();
    EXPECT_EQ(catalogueBytes(), before);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("1500")));
}

// A 1501st entry would be written but never read back into the list: it is refused, as the
// materials area refuses one, and the other categories still take theirs.
TEST_F(Catalogue, AFullCategoryTakesNoFurtherEntry)
{
    QStringList full;
    for (int i = 0; i < kCatalogueEntryLimit; ++i)
        full << line("文具用品", QStringLiteral("筆%1").arg(i), "10", "1", "10");
    writeCatalogue(full);
    const QByteArray before = catalogueBytes();
    openArea();
    ASSERT_EQ(e->設備目錄筆數[5], kCatalogueEntryLimit);

    addEntry(5, QStringLiteral("橡皮擦"), "5", "1");
    EXPECT_EQ(catalogueBytes(), before);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], QStringLiteral("成本_資料 檔案中的文具用品已達 1500 筆，不能再增加。"));
    EXPECT_EQ(e->設備名稱->textValue(), QStringLiteral("橡皮擦")); // kept for another category

    addEntry(2, QStringLiteral("電鍋"), "1200", "2");
    EXPECT_EQ(catalogueBytes(), before + cp950Lines({line("電器用品", "電鍋", "1200", "2", "2400")}));
    EXPECT_EQ(messages.texts.size(), 1);
}

TEST_F(Catalogue, ClosingPutsTheTablesBackAtTheTopLeft)
{
    writeCatalogue(mixedCatalogue());
    openArea();
    e->設備按鈕(1)->setValue(true);
    e->結束設增->press();
    EXPECT_FLOAT_EQ(e->設備類->left(), 0);
    EXPECT_FLOAT_EQ(e->設備類->top(), 0);
    EXPECT_TRUE(e->設備功能->visible());
    EXPECT_FALSE(e->增加設備窗->visible());
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(e->清單[k]->visible()) << k;
        EXPECT_FALSE(e->清單說明(k)->visible()) << k;
    }
    EXPECT_FLOAT_EQ(e->增加設備框->width(), e->設備類->width() + 120);
}

TEST_F(Catalogue, ListsShowAlignedLinesNewestFirst)
{
    writeCatalogue(mixedCatalogue());
    openArea();
    // The last column adds up the prices from the oldest entry on, without the quantities: 1500,
    // then 1500 + 800 = 2300. Columns are padded to their widest text, a Chinese character
    // counting as two cells.
    EXPECT_EQ(lines(0),
              (QStringList{QStringLiteral("名稱 金額 數量 備註 累積費用"), QStringLiteral("梯子 800  2    鋁製 2300"),
                           QStringLiteral("電鑽 1500 1         1500")}));
    EXPECT_EQ(
        lines(6),
        (QStringList{QStringLiteral("名稱   金額 數量 備註 累積費用"), QStringLiteral("檯燈   650  2         4350"),
                     QStringLiteral("招牌燈 2500 1         3700"), QStringLiteral("吸頂燈 1200 4    LED  1200")}));
    // 210 a line, header included: three lines give 630, four give 840.
    EXPECT_FLOAT_EQ(e->清單[0]->height(), 630);
    EXPECT_FLOAT_EQ(e->清單[6]->height(), 840);
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9})
        EXPECT_FALSE(e->清單[k]->visible()) << k;
    // One column: tools then lighting, the tables right of them.
    EXPECT_FLOAT_EQ(e->清單[0]->top(), 960);
    EXPECT_FLOAT_EQ(e->清單[6]->top(), 960 + 630 + 60);
    EXPECT_FLOAT_EQ(e->清單說明(6)->left(), 0);
    EXPECT_TRUE(e->清單說明(6)->visible());
    EXPECT_FLOAT_EQ(e->設備類->left(), 5055);
    EXPECT_FLOAT_EQ(e->設備類->top(), 800);
    EXPECT_FLOAT_EQ(e->增加設備框->width(), 12000);
    EXPECT_EQ(s->清單橫座標, 600);
}

// A line of megabytes is read, listed and painted in a few tenths of a second, ten times as long
// in about ten times the time; the list still gives the line whole.
TEST_F(Catalogue, AVeryLongLineIsReadAndListedInLinearTime)
{
    openArea();
    const QString tools = QStringLiteral("工具用品");
    QString name;
    const auto listWith = [&](int megabytes) {
        // name is captured by reference: after listWith(10) it holds the five million characters
        // that the last checks compare with. The file is written outside the timed part.
        name = QString(megabytes * 500 * 1000, u'電'); // two bytes each in the file
        writeCatalogue({line(tools, name, "1", "1", "1"), line(tools, QStringLiteral("梯子"), "800", "2", "1600")});
        return leastMilliseconds([&] {
            // Switching the reader on and running the timers reads the file and fills the list;
            // grab() then forces the painting, which would otherwise not be timed.
            e->讀取設備檔案.switchOn();
            runTimers();
            e->清單[0]->grab();
        });
    };
    const qint64 one = listWith(1);
    const qint64 ten = listWith(10);
    EXPECT_LT(ten, kGenerousSecond);
    EXPECT_TRUE(looksLinear(one, ten)) << one << " ms for 1 MB, " << ten << " ms for 10 MB";
    ASSERT_EQ(e->清單[0]->lineCount(), 3);
    // Compared as a truth, so that a failure does not print megabytes.
    EXPECT_TRUE(e->清單[0]->line(2) == name + QStringLiteral("1    1         1"));
    // Padding stops at 256 cells: 梯子 takes 4 and 252 spaces follow, while the long name runs
    // straight into its price. The last column is 1 + 800 = 801.
    EXPECT_EQ(e->清單[0]->line(1), QStringLiteral("梯子") + QString(252, u' ') + QStringLiteral("800  2         801"));
}

TEST_F(Catalogue, ListsFlowIntoASecondColumnWhenTheFrameIsTooShort)
{
    QStringList lines;
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 9; ++i)
            lines << line(equipmentCategories()[k].word, QStringLiteral("品%1").arg(i), "1", "1", "1");
    writeCatalogue(lines);
    openArea();
    // The frame is as tall as the window below its Top: 9000 - 120.
    ASSERT_FLOAT_EQ(e->增加設備框->height(), 8880);
    // Nine entries and the header make a list 1980 tall here; with the gap of 60 the next one
    // starts 2040 lower.
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(e->清單[k]->left(), 600) << k;
        EXPECT_FLOAT_EQ(e->清單[k]->top(), 960 + 2040 * k) << k;
        EXPECT_FLOAT_EQ(e->清單說明(k)->left(), 0) << k;
    }
    // At 7080 the fourth list would end at 9060 + 60, past 8880: it starts the second column.
    EXPECT_FLOAT_EQ(e->清單[3]->left(), 5520);
    EXPECT_FLOAT_EQ(e->清單[3]->top(), 960);
    EXPECT_FLOAT_EQ(e->清單說明(3)->left(), 5040);
    EXPECT_FLOAT_EQ(e->清單說明(3)->top(), 960);
    EXPECT_FLOAT_EQ(e->清單[4]->top(), 3000);
    EXPECT_FLOAT_EQ(e->清單[5]->left(), 5520);
    EXPECT_FLOAT_EQ(e->清單[5]->top(), 5040);
    EXPECT_FLOAT_EQ(e->設備類->left(), 9975);
    EXPECT_EQ(s->清單橫座標, 5520);
}

TEST_F(Catalogue, HoverLightsTheListsCaptionUntilThePointerCrossesTheFrame)
{
    writeCatalogue(mixedCatalogue());
    openArea();
    // Lit means the caption shows the same pixels as the stored lit picture of its list.
    const auto lit = [this](int k) {
        return e->清單說明(k)->picture().toImage() == s->圖庫->get(QStringLiteral("清單圖亮(%1)").arg(k)).toImage();
    };
    const auto moveOver = [](QWidget* w) {
        // The event is sent straight to the widget, so the test does not depend on where the real
        // pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    // A list receives mouse moves on its viewport, so that is where the event must go.
    moveOver(e->清單[0]->viewport());
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(6));
    moveOver(e->增加設備框);
    EXPECT_FALSE(lit(0));
    moveOver(e->清單[6]->viewport());
    EXPECT_TRUE(lit(6));
}

} // namespace
