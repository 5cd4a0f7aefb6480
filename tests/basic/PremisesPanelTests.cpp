/*
 * Plays a user filling in the premises panel and checks the panel, the catalogue file, the list of
 * sites and the rent table together. Answers open further inputs step by step; the confirm appends
 * one line, registers the word 房租 and starts two timers, one that reads the file back into the
 * list and one that recomputes the totals. Nothing from the file shows until runTimers has been
 * called. Choosing a list line fills the rent table and puts it in place of the questions. The
 * remaining tests cover modifying, resetting and files that cannot be written or read.
 */
#include "BasicFixture.h"
#include "CategoryRegistry.h"
#include "Fixtures.h"
#include "TextFile.h"
#include "Timing.h"

#include <QDir>

namespace {

// Adds the steps a user takes and short ways to read the results. The catalogue is absent at the
// start unless a test writes it.
class Premises : public BasicWindow {
protected:
    // The answers as a user gives them; a rent mode of -1 leaves the rent strip alone.
    void enter(int need, int tenure, int mode, const QString& rent, const QStringList& rest = {})
    {
        // The order matters: the panel must be open before its buttons can be used, and choosing
        // the need clears the rented or owned choice, so the tenure has to come after it.
        click(premises->場地設定(0));
        tick(premises->門面需求(need));
        tick(premises->營業處(tenure));
        if (mode >= 0) {
            tick(premises->收租方式(mode));
            type(premises->門面租金, rent);
        }
        // The order in which rest is given: deposit, fee, address, first phone, second phone,
        // note. A shorter list leaves the later boxes alone; more than six entries would run past
        // the array.
        TextBox* const boxes[] = {premises->押金,        premises->轉讓費,      premises->地址資料,
                                  premises->聯絡電話(0), premises->聯絡電話(1), premises->房租備註};
        for (int i = 0; i < rest.size(); ++i)
            type(boxes[i], rest[i]);
    }
    // Position 0 is the heading, so 1 is the newest site. The click goes to the viewport because
    // that is the widget in which a list receives its mouse events. A failed ASSERT ends only this
    // helper.
    void chooseLine(int position)
    {
        ListBox* list = premises->場地清單;
        ASSERT_TRUE(list->isVisible());
        const QRect r = list->visualItemRect(list->item(position));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The cells are item, monthly, daily, deposit, fee, address, note and the two phones. The note
    // comes before the phones here, whereas the site table keeps it last.
    QStringList rentCells() const
    {
        QStringList cells;
        for (int i = 0; i < 9; ++i)
            cells << shell->基本租金->at(i)->caption();
        return cells;
    }
    // Returns the heading too, so the size is one more than the number of sites, or 0 for an empty
    // list.
    QStringList listLines() const
    {
        QStringList lines;
        for (int i = 0; i < premises->場地清單->lineCount(); ++i)
            lines << premises->場地清單->line(i);
        return lines;
    }
};

TEST_F(Premises, AtStartOnlyTheOpeningButtonShows)
{
    EXPECT_FLOAT_EQ(shell->門面窗->width(), 1095);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 255);
    EXPECT_EQ(premises->場地設定(0)->caption(), QStringLiteral("場 地 需 求"));
    // The closed panel is a window of 1095 by 255 twips, 73 by 17 pixels at 15 twips a pixel.
    // Children that are not hidden must begin to the right of it or below it, or a piece of them
    // would show beside the opening button.
    for (QWidget* child : shell->門面窗->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == premises->場地設定(0) || child->isHidden())
            continue;
        const QRect r = child->geometry();
        EXPECT_TRUE(r.left() >= 1095 / 15 || r.top() >= 255 / 15)
            << "seen at start: " << child->metaObject()->className();
    }
    for (Control* hidden : std::initializer_list<Control*>{premises->選項欄(0), premises->選項欄(1), premises->門面地址,
                                                           premises->門面確定, premises->房租表格, premises->場地清單})
        EXPECT_FALSE(hidden->visible());
}

// The choice strip moves to the height of the chosen need, 360 or 600, and its two captions name
// that kind of premises.
TEST_F(Premises, TheNeedShowsTheRentedOrOwnedChoiceBesideIt)
{
    const struct {
        int need;
        const char* rented;
        const char* owned;
        float top;
    } cases[] = {{0, "租賃攤位", "自有攤位", 360}, {1, "租賃店面", "自有店面", 600}};
    click(premises->場地設定(0));
    for (const auto& c : cases) {
        // Sets a choice and fills the cells beforehand, so that the clearing done by the need can
        // be seen. The first seven cells must be emptied; the last two, the phones, keep their
        // text.
        tick(premises->營業處(1));
        for (int i = 0; i < 9; ++i)
            shell->基本租金->at(i)->setCaption(QStringLiteral("x"));
        tick(premises->門面需求(c.need));
        EXPECT_TRUE(premises->選項欄(0)->visible());
        EXPECT_FLOAT_EQ(premises->選項欄(0)->top(), c.top);
        EXPECT_FLOAT_EQ(premises->選項欄(0)->left(), 1320);
        EXPECT_EQ(premises->營業處(0)->caption(), QString::fromUtf8(c.rented));
        EXPECT_EQ(premises->營業處(1)->caption(), QString::fromUtf8(c.owned));
        EXPECT_FALSE(premises->營業處(1)->value()) << "an earlier choice is cleared";
        EXPECT_EQ(rentCells(), (QStringList{"", "", "", "", "", "", "", "x", "x"}));
    }
    // The third need asks for no premises, so the panel closes to 1110 by 270, a little larger
    // than at the start. The panels below move up with it: 360 + 270 + 120 = 750.
    tick(premises->門面需求(2));
    EXPECT_FALSE(premises->選項欄(0)->visible());
    EXPECT_FLOAT_EQ(shell->門面窗->width(), 1110);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 270);
    EXPECT_FLOAT_EQ(shell->電費窗->top(), 360 + 270 + 120);
}

// Follows both branches. A rented place needs a rent mode and a rent before the confirm appears,
// and opens the panel to 3015; an owned one needs neither and takes only 2295.
TEST_F(Premises, RentedAndOwnedOpenTheirInputs)
{
    click(premises->場地設定(0));
    tick(premises->門面需求(0));
    tick(premises->營業處(0));
    EXPECT_EQ(shell->基本租金->at(0)->caption(), QStringLiteral("攤位"));
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 3015);
    EXPECT_TRUE(premises->選項欄(1)->visible());
    EXPECT_TRUE(premises->門面地址->visible());
    EXPECT_FALSE(premises->門面確定->visible());
    tick(premises->收租方式(1));
    EXPECT_TRUE(premises->門面租金->visible());
    EXPECT_FALSE(premises->門面確定->visible()) << "a rent mode alone does not allow the confirm";
    // The typed rent is what brings up the confirm. Emptying the box afterwards does not hide it
    // again, so a confirm can come with an empty rent.
    type(premises->門面租金, QStringLiteral("5"));
    EXPECT_TRUE(premises->門面確定->visible());
    premises->門面租金->setTextValue(QString());
    EXPECT_TRUE(premises->門面確定->visible());

    // Owned hides the rent strip and shows the confirm at once. It does not write the item cell:
    // 攤位 is still there from the rented choice before.
    tick(premises->營業處(1));
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 2295);
    EXPECT_FALSE(premises->選項欄(1)->visible());
    EXPECT_TRUE(premises->門面確定->visible());
    EXPECT_EQ(shell->基本租金->at(0)->caption(), QStringLiteral("攤位")) << "owned leaves the item cell";

    // Choosing the need has emptied the item cell and owned does not fill it, so this time it
    // stays empty.
    tick(premises->門面需求(1));
    tick(premises->營業處(1));
    EXPECT_EQ(shell->基本租金->at(0)->caption(), QString());
}

// Follows two confirms from the answers to the bytes on disk. The file gets a line each time,
// while the registry gets its word only at the first.
TEST_F(Premises, AConfirmAppendsTheExactLineAndRegistersTheWordOnce)
{
    enter(1, 0, 0, QStringLiteral("15000"), {"30000", "50000", "台北市中山路100號", "02-2345-6789", "", "近捷運站"});
    premises->門面確定->press();
    const QByteArray line =
        big5(R"("房租",1,0,0,"15000","30000","50000","台北市中山路100號","02-2345-6789","","","","近捷運站")"
             "\r\n");
    EXPECT_EQ(readAllBytes(catalogue()), line);
    EXPECT_EQ(readAllBytes(pathOf(kRegistryFile)), big5("\"房租\"\r\n"));

    // The panel is cleared at once; the list follows with the timer.
    EXPECT_FALSE(premises->門面需求(1)->value());
    EXPECT_FALSE(premises->營業處(0)->value());
    EXPECT_EQ(premises->地址資料->textValue(), QString());
    EXPECT_EQ(premises->押金->textValue(), QString());
    EXPECT_FALSE(premises->門面確定->visible());
    EXPECT_FALSE(premises->門面地址->visible());
    // Both timers are now waiting: one reads the catalogue again, the other renews the totals. The
    // list is therefore still the old one at this point.
    EXPECT_TRUE(premises->讀取場地檔案.enabled());
    EXPECT_TRUE(basic->基本總計算.enabled());
    runTimers();
    EXPECT_TRUE(premises->場地清單->visible());
    // The list goes under the panel's basic height of 1215. The panel then grows by the list's 750
    // and a margin of 120 to 2085.
    EXPECT_FLOAT_EQ(premises->場地清單->top(), 1215);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 1215 + 750 + 120);
    EXPECT_EQ(listLines().size(), 2);

    // A daily rent this time: 500 is stored as entered, and the list shows 500 x 30 = 15000 as the
    // month.
    enter(0, 0, 1, QStringLiteral("500"));
    premises->門面確定->press();
    runTimers();
    EXPECT_EQ(readAllBytes(catalogue()), line
                                             + big5(R"("房租",0,0,1,"500","","","","","","","","")"
                                                    "\r\n"));
    // Unchanged after the second confirm, since the word was already registered.
    EXPECT_EQ(readAllBytes(pathOf(kRegistryFile)), big5("\"房租\"\r\n"));
    EXPECT_EQ(listLines().size(), 3);
    EXPECT_TRUE(listLines()[1].startsWith(QStringLiteral("攤位 15000 500 "))) << "the newest first";
}

// Starts with a catalogue of three sites and one tool line, already read into the list. The sites
// are a monthly rent, a daily rent and owned premises, in this order, so the owned one is at
// position 1.
class StoredPremises : public Premises {
protected:
    void SetUp() override
    {
        Premises::SetUp();
        ASSERT_TRUE(writeBytes(catalogue(), big5(R"("房租",0,0,0,"9000","18000","","東區","111","112","","","角間")"
                                                 "\r\n"
                                                 R"("工具用品","鐵鎚","100","1","","","","","","","","","")"
                                                 "\r\n"
                                                 R"("房租",1,0,1,"250","","","西門町","","","","","")"
                                                 "\r\n"
                                                 R"("房租",1,1,0,"777","","","自宅","222","223","","","樓下")"
                                                 "\r\n")));
        // Opening the panel starts the reading timer when there is a catalogue; the list is filled
        // once the timers have run.
        click(premises->場地設定(0));
        runTimers();
    }
};

TEST_F(StoredPremises, TheListShowsTheHeaderAndThenTheNewest)
{
    EXPECT_EQ(listLines(), (QStringList{
                               QStringLiteral("項目 每月 每天 押金  轉讓費 地址   電話1 "),
                               QStringLiteral("店面                        自宅   222   "),
                               QStringLiteral("店面 7500 250               西門町       "),
                               QStringLiteral("攤位 9000 300  18000        東區   111   "),
                           }));
    // The tool line is not counted. The timer has switched itself off, so one opening leads to one
    // read.
    EXPECT_EQ(premises->場地資料.count, 3);
    EXPECT_FALSE(premises->讀取場地檔案.enabled());
}

// An address of megabytes is read, listed and painted in a few tenths of a second, ten times as
// long in about ten times the time.
TEST_F(Premises, AVeryLongSiteLineIsReadAndListedInLinearTime)
{
    click(premises->場地設定(0));
    QString address;
    // Writes a catalogue with one site whose address has the given size, then times reading,
    // listing and painting together. The address is kept outside the lambda because the last check
    // needs it.
    const auto listWith = [&](int megabytes) {
        address = QString(megabytes * 500 * 1000, u'區'); // two bytes each in the file
        writeCatalogue(
            {QStringLiteral("\"房租\",1,1,0,\"\",\"\",\"\",\"%1\",\"222\",\"\",\"\",\"\",\"\"").arg(address)});
        return leastMilliseconds([&] {
            // The timer is switched on directly, which repeats the read without working the panel
            // again. grab forces the list to be painted, which would otherwise not be part of the
            // measured time.
            premises->讀取場地檔案.switchOn();
            runTimers();
            premises->場地清單->grab();
        });
    };
    // The small size has to run first: the checks at the end expect the ten megabyte address to be
    // the one still in the list.
    const qint64 one = listWith(1);
    const qint64 ten = listWith(10);
    EXPECT_LT(ten, kGenerousSecond);
    EXPECT_TRUE(looksLinear(one, ten)) << one << " ms for 1 MB, " << ten << " ms for 10 MB";
    // The heading and the one site. The 23 blanks expected between item and address are one after
    // 店面 and then the empty monthly, daily, deposit and fee columns: 1 + 5 + 5 + 5 + 7. The phone
    // follows the address with no gap, because so long a cell is not padded.
    ASSERT_EQ(listLines().size(), 2);
    // Compared as a truth, so that a failure does not print megabytes.
    EXPECT_TRUE(listLines()[1] == QStringLiteral("店面") + QString(23, u' ') + address + QStringLiteral("222   "));
}

TEST_F(StoredPremises, AShownListMovesUnderThePanelAsItGrows)
{
    // 1215 for the open panel plus 750 for the list and 120 below it.
    ASSERT_FLOAT_EQ(shell->門面窗->height(), 2085);
    tick(premises->門面需求(0));
    tick(premises->營業處(0));
    // The list moves to the height the questions need, 3015 for rented and 2295 for owned, and
    // adds its 870 to it. If it stayed at 1215 it would cover the inputs.
    EXPECT_FLOAT_EQ(premises->場地清單->top(), 3015);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 3015 + 870);
    tick(premises->營業處(1));
    EXPECT_FLOAT_EQ(premises->場地清單->top(), 2295);
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 2295 + 870);
    EXPECT_FLOAT_EQ(shell->電費窗->top(), 360 + 2295 + 870 + 120);
}

TEST_F(StoredPremises, AClickedLineFillsTheRentTableWithItsEntry)
{
    // The newest line is the owned shop. The file holds a rent of 777 for it, but owned premises
    // show no rent, so those cells stay empty.
    chooseLine(1);
    EXPECT_EQ(rentCells(), (QStringList{"店面", "", "", "", "", "自宅", "樓下", "222", "223"}));
}

TEST_F(StoredPremises, ChoosingAnEntryShowsItsTableInPlaceOfTheQuestions)
{
    // Leaves a half-filled form behind, so the test can show that choosing a site clears what was
    // typed.
    tick(premises->門面需求(0));
    tick(premises->營業處(0));
    tick(premises->收租方式(0));
    type(premises->門面租金, QStringLiteral("1"));
    type(premises->押金, QStringLiteral("2"));
    // Position 3 is the oldest site, 9000 a month, which gives 300 a day.
    chooseLine(3);
    EXPECT_EQ(rentCells(), (QStringList{"攤位", "9000", "300", "18000", "", "東區", "角間", "111", "112"}));
    EXPECT_TRUE(shell->房租表格->visible());
    EXPECT_FLOAT_EQ(shell->房租表格->left(), -10);
    EXPECT_FLOAT_EQ(shell->房租表格->top(), -10);
    // The panel takes the height of the rent table, and the table is moved to its corner at -10,
    // -10 so that it covers the questions.
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 1370);
    EXPECT_TRUE(coversItsPanel(shell->房租表格));
    EXPECT_FALSE(premises->場地清單->visible());
    EXPECT_FALSE(premises->門面地址->visible());
    EXPECT_FALSE(premises->門面租金->visible());
    EXPECT_EQ(premises->門面租金->textValue(), QString());
    EXPECT_EQ(premises->押金->textValue(), QString());
    EXPECT_FALSE(premises->收租方式(0)->value());
    EXPECT_FLOAT_EQ(shell->電費窗->top(), 360 + 1370 + 120);

    // Boxes 0 and 1 stand for the monthly rent and the deposit: 9000 + 18000 = 27000. This shows
    // that the cells filled from the list reach the totals.
    shell->基本勾選->at(0)->setValue(1);
    shell->基本勾選->at(1)->setValue(1);
    runTimers();
    EXPECT_EQ(totalCaption(0), QStringLiteral("每月基本開支 27000"));
}

// The heading has no entry behind it, so the cells, the list and the panel stay as they are. The
// totals timer is started all the same, which does no harm as the amounts are unchanged.
TEST_F(StoredPremises, TheHeaderLineChoosesNothingButRecomputes)
{
    shell->基本租金->at(1)->setCaption(QStringLiteral("留著"));
    const float before = shell->門面窗->height();
    chooseLine(0);
    EXPECT_EQ(shell->基本租金->at(1)->caption(), QStringLiteral("留著"));
    EXPECT_TRUE(premises->場地清單->visible());
    EXPECT_FALSE(shell->房租表格->visible());
    EXPECT_FLOAT_EQ(shell->門面窗->height(), before);
    EXPECT_TRUE(basic->基本總計算.enabled());
}

// Going back from the table to the questions empties the first seven cells and leaves the two
// phones.
TEST_F(StoredPremises, ModifyingEmptiesTheCellsButThePhonesAndLeavesTheTotals)
{
    chooseLine(3);
    shell->基本勾選->at(0)->setValue(1);
    runTimers();
    ASSERT_EQ(totalTag(), QStringLiteral("9000"));
    click(premises->場地設定(1));
    EXPECT_EQ(rentCells(), (QStringList{"", "", "", "", "", "", "", "111", "112"}));
    EXPECT_FALSE(shell->房租表格->visible());
    EXPECT_FALSE(premises->選項欄(0)->visible());
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 1215);
    // Modifying does not start the totals timer, so the total still shows 9000 although its cell
    // is now empty. The next change that starts the timer brings it up to date.
    EXPECT_FALSE(basic->基本總計算.enabled());
    runTimers();
    EXPECT_EQ(totalTag(), QStringLiteral("9000")) << "stale until the next run";
    // The catalogue has been read again by the timer, and the list takes the panel from 1215 back
    // to 2085.
    EXPECT_TRUE(premises->場地清單->visible());
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 2085);
}

TEST_F(Premises, ResetEmptiesEveryInput)
{
    enter(0, 0, 0, QStringLiteral("1"), {"2", "3", "4", "5", "6", "7"});
    // Remembered because the reset shrinks this panel but, with no catalogue to read, does not
    // stack the frame again; the panel below keeps its place.
    const float utilitiesTop = shell->電費窗->top();
    premises->門面重設->press();
    for (TextBox* box : {premises->門面租金, premises->押金, premises->轉讓費, premises->地址資料,
                         premises->聯絡電話(0), premises->聯絡電話(1), premises->房租備註})
        EXPECT_EQ(box->textValue(), QString());
    EXPECT_FALSE(premises->門面需求(0)->value());
    EXPECT_FALSE(premises->營業處(0)->value());
    EXPECT_FALSE(premises->收租方式(0)->value());
    EXPECT_FALSE(premises->門面地址->visible());
    EXPECT_FALSE(premises->選項欄(1)->visible());
    EXPECT_FLOAT_EQ(shell->門面窗->height(), 1215);
    EXPECT_FLOAT_EQ(shell->電費窗->top(), utilitiesTop) << "no catalogue file: no restack";
    // Without a file there is nothing to read, so the timer is not started.
    EXPECT_FALSE(premises->讀取場地檔案.enabled());
}

// Clearing the form and starting the timers must wait until the line has been written; otherwise
// the user would lose the answers along with the line.
TEST_F(Premises, AFailedWriteKeepsTheAnswersAndSaysSo)
{
    // A directory under the file's name makes opening it for writing fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir().mkdir(catalogue())); // a catalogue that cannot be written
    enter(1, 0, 0, QStringLiteral("15000"), {"30000", "", "中山路"});
    premises->門面確定->press();
    // Must hold before the texts are indexed, as the next checks read entry 0.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], QStringLiteral("無法寫入 成本_資料，這筆場地資料沒有儲存。"));
    // Under the program's title, as every other write that did not happen.
    EXPECT_EQ(messages.titles[0], QStringLiteral("開店成本分析"));
    EXPECT_EQ(premises->門面租金->textValue(), QStringLiteral("15000"));
    EXPECT_EQ(premises->地址資料->textValue(), QStringLiteral("中山路"));
    EXPECT_TRUE(premises->門面需求(1)->value());
    EXPECT_TRUE(premises->門面確定->visible());
    // Neither timer runs after a failure, because the file and the amounts are as they were
    // before.
    EXPECT_FALSE(premises->讀取場地檔案.enabled());
    EXPECT_FALSE(basic->基本總計算.enabled());
}

TEST_F(Premises, ARegistryThatCannotBeWrittenDoesNotStopTheLine)
{
    // The same trick with a directory, now in place of the registry. The registry is secondary:
    // the site is stored and no message appears.
    ASSERT_TRUE(QDir().mkdir(pathOf(kRegistryFile)));
    // Owned premises with no rent mode chosen. The line still has a code in that field, and it is
    // 0, the same as for a monthly rent.
    enter(0, 1, -1, QString(), {"", "", "自宅"});
    premises->門面確定->press();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(readAllBytes(catalogue()), big5(R"("房租",0,1,0,"","","","自宅","","","","","")"
                                              "\r\n"));
}

TEST_F(Premises, AnUnreadableCatalogueListsNothingAndTheReadEnds)
{
    ASSERT_TRUE(writeBytes(catalogue(), big5(R"("房租",0,0,0,"9000","","","","","","","","")"
                                             "\r\n")));
    {
        // Keeps the catalogue locked for this block only. The bound on what runTimers returns
        // makes the test fail if the read keeps starting again while the file stays unreadable.
        const UnreadableFile locked(dir.path(), catalogue());
        click(premises->場地設定(0));
        EXPECT_LT(runTimers(), 10);
    }
    EXPECT_FALSE(premises->讀取場地檔案.enabled());
    // The list is shown but has no lines, not even the heading, since a table without entries
    // gives an empty list.
    EXPECT_TRUE(premises->場地清單->visible());
    EXPECT_EQ(premises->場地清單->lineCount(), 0);
    EXPECT_EQ(premises->場地資料.count, 0);
}

} // namespace
