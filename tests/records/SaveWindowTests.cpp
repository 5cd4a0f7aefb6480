#include "FailingOps.h"
#include "RecordsFixture.h"

#include "BasicExpenses.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <set>

namespace {

const QString kNamePrompt = QStringLiteral("請輸入此成本分析 檔案記錄名稱");

// Three analyses; B's lines stand between A's and C's.
QByteArray threeAnalyses()
{
    return recordLines({"A,基本_電費,3000,100,冷氣,1", "A,回收期限,100,1年,月", "B,設備_工具,電鑽,1500,1,1500,,1",
                        "B,回收期限,0,年,月", "C,回收期限,7,2年,3月"});
}
// What is left once B's lines are cut out of the middle. An overwrite puts the rewritten lines at
// the end, so the tests expect this followed by B, giving the order A, C, B.
const QByteArray kOthersThanB =
    recordLines({"A,基本_電費,3000,100,冷氣,1", "A,回收期限,100,1年,月", "C,回收期限,7,2年,3月"});

class SaveWindowTest : public RecordsWindow {
protected:
    bool focusOnTheNameBox()
    {
        window->模擬分析->activateWindow();
        if (!QTest::qWaitForWindowActive(window->模擬分析))
            return false;
        save->記錄檔名->setFocus();
        return QApplication::focusWidget() == save->記錄檔名;
    }
    bool shown(int option) const { return save->存檔方式(option)->visible(); }
    QStringList completions() const
    {
        QStringList out;
        for (const QString& t : messages.texts)
            if (t.startsWith(QStringLiteral("完成 [")))
                out << t;
        return out;
    }
};

TEST_F(SaveWindowTest, ANewAnalysisIsNamedSavedAndThenOffersTheThreeChoices)
{
    openWindow();
    startNew();
    openSaveWindow();
    PictureBox* w = save->window();
    EXPECT_TRUE(w->visible());
    // Centred in the 12000 x 9000 client area: top 4500 - 787.5 = 3712.5, left 6000 - 2107.5 =
    // 3892.5.
    EXPECT_FLOAT_EQ(w->top(), 9000.f / 2 - 1575.f / 2);
    EXPECT_FLOAT_EQ(w->left(), 12000.f / 2 - 4215.f / 2);
    EXPECT_TRUE(save->namePanel()->visible());
    EXPECT_EQ(save->儲存名稱->caption(), kNamePrompt);
    EXPECT_FALSE(save->成本存檔->isEnabled());
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    ASSERT_EQ(w->drawing().size(), 4u);
    EXPECT_EQ(w->drawing()[3].color, QColor(128, 128, 128));
    EXPECT_FLOAT_EQ(w->drawing()[3].x2, 4215 - 60);

    typeName(QStringLiteral("早餐店"));
    EXPECT_TRUE(save->成本存檔->isEnabled());
    click(save->成本存檔);
    // With nothing filled in, the 回收期限 line is still written, so the name exists in the file.
    EXPECT_EQ(recordBytes(), recordLines({"早餐店,回收期限,0,年,月"}));
    EXPECT_EQ(messages.texts, QStringList({"完成 [ 早餐店 ] 成本資料儲存"}));
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(startTag(), QStringLiteral("1"));

    openSaveWindow();
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(2));
    EXPECT_TRUE(save->namePanel()->visible());
    EXPECT_EQ(save->記錄檔名->textValue(), QString());
    EXPECT_FALSE(save->成本存檔->isEnabled());
}

TEST_F(SaveWindowTest, ALongNameIsSavedWholeAndCutInTheMiddleOfItsMessage)
{
    openWindow();
    startNew();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const qreal screenWidth = screen->availableGeometry().width();
    const QFontMetricsF fm(QApplication::font("QMessageBox"));
    const struct {
        QString name;
        bool cut;
    } cases[] = {
        {QStringLiteral("早餐店"), false},
        {QStringLiteral("起") + QString(2998, QChar(u'店')) + QStringLiteral("止"), true},
        {QStringLiteral("head") + QString(2992, QChar(u'x')) + QStringLiteral("tail"), true},
    };
    for (const auto& c : cases) {
        messages.texts.clear();
        openSaveWindow();
        if (save->存檔方式(1)->visible())
            choose(1);
        save->記錄檔名->setTextValue(c.name);
        click(save->成本存檔);
        EXPECT_TRUE(recordBytes().endsWith(recordLines({c.name + ",回收期限,0,年,月"})));
        ASSERT_EQ(messages.texts.size(), 1);
        const QString& shown = messages.texts[0];
        const QString whole = QStringLiteral("完成 [ ") + c.name + QStringLiteral(" ] 成本資料儲存");
        if (!c.cut) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        // On one line of the box, a third of the screen wide, and no shorter than it must be.
        EXPECT_LE(fm.horizontalAdvance(shown), screenWidth / 3);
        EXPECT_GT(fm.horizontalAdvance(shown), screenWidth / 3 - 2 * fm.maxWidth());
        const qsizetype dots = shown.indexOf(QChar(0x2026));
        ASSERT_GT(dots, 0) << shown.toStdString();
        EXPECT_TRUE(whole.startsWith(shown.first(dots))) << shown.toStdString();
        EXPECT_TRUE(whole.endsWith(shown.sliced(dots + 1))) << shown.toStdString();
        EXPECT_GT(dots, 8);
        EXPECT_GT(shown.size() - dots, 12);
    }
}

TEST_F(SaveWindowTest, TheNameCheckRefusesEveryNameTheFileOrThisRunHolds)
{
    writeRecords(threeAnalyses());
    openWindow();
    listSaved();
    startNew(); // the list stays filled
    openSaveWindow();
    const struct {
        const char* typed; // what the box holds after typing it
        bool enabled;
        bool overwriteOffered;
    } steps[] = {
        {"B", false, true}, {"B ", true, false}, {"", false, false}, {"Bx", true, false}, {"C", false, true},
    };
    for (const auto& step : steps) {
        // The whole text is set at once, so no half-typed name comes between the steps. Names must
        // match exactly: B is taken, but B with a trailing space and Bx are free.
        save->記錄檔名->setTextValue(QString::fromUtf8(step.typed));
        EXPECT_EQ(save->成本存檔->isEnabled(), step.enabled) << step.typed;
        EXPECT_EQ(shown(0), step.overwriteOffered) << step.typed;
    }
    // The matched listed name becomes the list's current entry without loading it.
    EXPECT_EQ(start->讀檔清單->listIndex(), 2);
    EXPECT_EQ(recordBytes(), threeAnalyses());

    // Never listed: a run that started with a new analysis still knows the file's names, and the
    // one saved in this run.
    reopenWindow();
    startNew();
    openSaveWindow();
    typeName(QStringLiteral("A"));
    EXPECT_FALSE(save->成本存檔->isEnabled());
    EXPECT_TRUE(shown(0));
    // Typing adds to what the box holds, so the A has to go first or the name would become AD.
    save->記錄檔名->setTextValue(QString());
    saveUnder(QStringLiteral("D"));
    openSaveWindow();
    // Saving under another name refuses D as well, although D is the analysis this run has just
    // saved.
    choose(1);
    typeName(QStringLiteral("D"));
    EXPECT_FALSE(save->成本存檔->isEnabled());
}

TEST_F(SaveWindowTest, TheNameBoxRefusesWhatWouldBreakTheFile)
{
    openWindow();
    startNew();
    openSaveWindow();
    typeName(QStringLiteral("早,餐\"店"));
    EXPECT_EQ(save->記錄檔名->textValue(), QStringLiteral("早餐店"));
    QGuiApplication::clipboard()->setText(QStringLiteral("한"));
    save->記錄檔名->paste();
    EXPECT_EQ(save->記錄檔名->textValue(), QStringLiteral("早餐店"));

    // Control characters would cut the name short in a message or hide it in the list: "a",
    // "a\0" and "a\0b" must not be three names that look the same.
    for (const QString& text : {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("\x1b"),
                                QStringLiteral("\t")}) {
        QGuiApplication::clipboard()->setText(text);
        save->記錄檔名->paste();
        QAccessible::queryAccessibleInterface(save->記錄檔名)->setText(QAccessible::Value, text);
        EXPECT_EQ(save->記錄檔名->textValue(), QStringLiteral("早餐店"));
    }
}

TEST_F(SaveWindowTest, ANameOfNothingButBlanksCannotBeSaved)
{
    openWindow();
    startNew();
    openSaveWindow();
    const struct {
        QString name;
        bool savable;
    } cases[] = {
        {QStringLiteral(" "), false},
        {QStringLiteral("   "), false},
        {QStringLiteral("\u3000"), false}, // the full-width blank
        {QStringLiteral(" 早 餐 "), true},
    };
    for (const auto& c : cases) {
        save->記錄檔名->setTextValue(QString());
        typeName(c.name);
        EXPECT_EQ(save->記錄檔名->textValue(), c.name);
        EXPECT_EQ(save->成本存檔->isEnabled(), c.savable) << c.name.toStdString();
    }
}

TEST_F(SaveWindowTest, TextThatCannotBeStoredRefusesTheWholeSave)
{
    writeRecords(threeAnalyses());
    openWindow();
    startNew();
    // No editor lets such a text in; a cell that holds one anyway must not reach the file.
    window->document.setBasicCell(BasicArray::基本租金, 0, QStringLiteral("店面"));
    window->document.setBasicCell(BasicArray::基本租金, 6, QStringLiteral("近\"捷運"));
    openSaveWindow();
    saveUnder(QStringLiteral("E"));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("近\"捷運"))) << messages.texts[0].toStdString();
    EXPECT_TRUE(completions().isEmpty());
    EXPECT_EQ(recordBytes(), threeAnalyses());
    EXPECT_TRUE(save->window()->visible());
    EXPECT_EQ(startTag(), QString());
}

TEST_F(SaveWindowTest, OverwriteReplacesTheLoadedAnalysisAndKeepsEveryOtherLine)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("B"));
    shell->預估金額->setTextValue(QStringLiteral("900"));
    runTimers();
    openSaveWindow();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(save->namePanel()->visible());
    choose(0);
    EXPECT_EQ(recordBytes(), kOthersThanB + recordLines({"B,設備_工具,電鑽,1500,1,1500,,1", "B,回收期限,900,年,月"}));
    EXPECT_EQ(messages.texts, QStringList({"完成 [ B ] 成本資料儲存"}));
    EXPECT_FALSE(save->window()->visible());
}

TEST_F(SaveWindowTest, SaveAsAppendsUnderTheNewNameAndOverwriteThenTakesThatName)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("B"));
    openSaveWindow();
    choose(1);
    EXPECT_TRUE(save->namePanel()->visible());
    EXPECT_EQ(save->儲存名稱->caption(), QStringLiteral("請輸入另存的 檔案名稱"));
    saveUnder(QStringLiteral("B2"));
    const QByteArray b2 = recordLines({"B2,設備_工具,電鑽,1500,1,1500,,1", "B2,回收期限,0,年,月"});
    // Saving under a new name leaves B's lines where they are and adds B2's behind them.
    EXPECT_EQ(recordBytes(), threeAnalyses() + b2);

    // The list still names B as its current line; the overwrite takes the analysis saved last.
    shell->預估金額->setTextValue(QStringLiteral("5"));
    openSaveWindow();
    choose(0);
    EXPECT_EQ(recordBytes(),
              threeAnalyses() + recordLines({"B2,設備_工具,電鑽,1500,1,1500,,1", "B2,回收期限,5,年,月"}));
    EXPECT_EQ(completions().last(), QStringLiteral("完成 [ B2 ] 成本資料儲存"));
}

TEST_F(SaveWindowTest, AnInterruptedOverwriteLeavesTheOldFileAndTheWindowOpen)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("B"));
    shell->預估金額->setTextValue(QStringLiteral("900"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kRecordTempName)); // the temporary file cannot be made
    openSaveWindow();
    choose(0);
    EXPECT_EQ(recordBytes(), threeAnalyses());
    EXPECT_EQ(messages.texts, QStringList({"成本分析_資料_ 不是一般的檔案（可能是連結或資料夾），為了不寫到別的檔案，"
                                           "沒有儲存；原有的記錄沒有變更。"}));
    EXPECT_TRUE(save->window()->visible());

    // Once the way is clear the same choice works.
    ASSERT_TRUE(QDir(dir.path()).rmdir(kRecordTempName));
    choose(0);
    EXPECT_EQ(recordBytes(), kOthersThanB + recordLines({"B,設備_工具,電鑽,1500,1,1500,,1", "B,回收期限,900,年,月"}));
    EXPECT_EQ(completions(), QStringList({"完成 [ B ] 成本資料儲存"}));
}

// The new file stands when the folder cannot be synced after the rename: the user is told it was
// saved and that the disk did not confirm it, never that the old records are unchanged.
TEST_F(SaveWindowTest, AnOverwriteTheDiskDidNotConfirmIsReportedAsSavedButUnconfirmed)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("B"));
    shell->預估金額->setTextValue(QStringLiteral("900"));
    FailingOps ops(Step::FolderSync);
    save->useFileOps(ops);
    openSaveWindow();
    choose(0);
    EXPECT_EQ(recordBytes(), kOthersThanB + recordLines({"B,設備_工具,電鑽,1500,1,1500,,1", "B,回收期限,900,年,月"}));
    EXPECT_EQ(messages.texts, QStringList({"完成 [ B ] 成本資料儲存，但磁碟沒有確認寫入完成；電腦若在此時當機，"
                                           "這次的儲存可能遺失。"}));
    EXPECT_FALSE(save->window()->visible());
    save->useFileOps(systemFileOps());
}

// A save whose append fails half-way and cannot be cut back: the user is told the analysis may be
// partly in the file, the part that stands reads as whole lines only, and "覆蓋" then replaces it.
TEST_F(SaveWindowTest, AnAppendThatCannotBeCutBackSaysTheAnalysisMayBePartlySaved)
{
    const QByteArray a = recordLines({"A,回收期限,100,1年,月"});
    writeRecords(a);
    openWindow();
    startNew();
    shell->預估金額->setTextValue(QStringLiteral("900"));
    FailingOps ops(Step::CutBack);
    save->useFileOps(ops);
    openSaveWindow();
    saveUnder(QStringLiteral("新店"));
    save->useFileOps(systemFileOps());
    EXPECT_EQ(messages.texts, QStringList({"寫入 成本分析_資料 檔案時發生錯誤，[ 新店 ] 的成本資料可能只存入一部分"
                                           "（不完整的一行讀取時會略過），請選「覆蓋」重新儲存。"}));
    const QByteArray block = recordLines({"新店,回收期限,900,年,月"});
    EXPECT_EQ(recordBytes(), a + block.left(block.size() / 2));
    EXPECT_TRUE(linesNamed(recordBytes(), QStringLiteral("新店")).empty());
    EXPECT_TRUE(save->window()->visible());
    EXPECT_FALSE(save->成本存檔->isEnabled());
    EXPECT_TRUE(shown(0));

    choose(0);
    // The cut line bears the name: the overwrite takes it out with the rest of the analysis.
    EXPECT_EQ(recordBytes(), a + block);
    EXPECT_EQ(linesNamed(recordBytes(), QStringLiteral("新店")).size(), 1u);
    EXPECT_EQ(completions(), QStringList({"完成 [ 新店 ] 成本資料儲存"}));
}

TEST_F(SaveWindowTest, OverwriteOfARecordFileThatVanishedWritesTheAnalysisAlone)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("C"));
    // C is already in the window, so it can be saved without the old file; there are no other
    // lines to carry over.
    ASSERT_TRUE(QFile::remove(recordPath()));
    openSaveWindow();
    choose(0);
    EXPECT_EQ(recordBytes(), recordLines({"C,回收期限,7,2年,3月"}));
}

TEST_F(SaveWindowTest, CancelWritesNothingAndTheNextOpeningStartsClean)
{
    openWindow();
    startNew();
    openSaveWindow();
    typeName(QStringLiteral("X"));
    choose(2);
    EXPECT_FALSE(save->window()->visible());
    EXPECT_FALSE(fileExists(recordPath()));
    openSaveWindow();
    // Neither the clicked cancel mark nor the typed X may carry over from the cancelled round.
    EXPECT_FALSE(save->存檔方式(2)->value());
    EXPECT_EQ(save->記錄檔名->textValue(), QString());
    EXPECT_FALSE(save->成本存檔->isEnabled());
}

// The keyboard in the name box: Return saves as 存檔 does, and only when 存檔 could; Escape
// closes the window as 取消 does and writes nothing.
TEST_F(SaveWindowTest, ReturnInTheNameBoxSavesAndEscapeCancels)
{
    writeRecords(threeAnalyses());
    openWindow();
    startNew();
    openSaveWindow();
    TextBox* name = save->記錄檔名;
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(save->window()->visible()) << "an empty name saves nothing";
    typeName(QStringLiteral("B"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(save->window()->visible()) << "a listed name saves nothing";
    EXPECT_EQ(recordBytes(), threeAnalyses());

    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_FALSE(save->window()->visible());
    EXPECT_EQ(recordBytes(), threeAnalyses());

    openSaveWindow();
    typeName(QStringLiteral("早餐店"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_FALSE(save->window()->visible());
    EXPECT_EQ(completions(), QStringList({"完成 [ 早餐店 ] 成本資料儲存"}));
    EXPECT_EQ(recordBytes(), threeAnalyses() + recordLines({"早餐店,回收期限,0,年,月"}));

    // Escape also cancels with the focus on an option of the window.
    openSaveWindow();
    save->存檔方式(1)->setFocus();
    QTest::keyClick(save->存檔方式(1), Qt::Key_Escape);
    EXPECT_FALSE(save->window()->visible());
}

// Tab from the name box stays within the save window and visits only what it shows; Space on
// whatever Tab reaches changes nothing of the analysis behind the window.
TEST_F(SaveWindowTest, TabStaysWithinTheSaveWindowAndSpaceReachesNothingBehindIt)
{
    openWindow();
    startNew();
    type(window->summary->預估金額, QStringLiteral("500"));
    runTimers();
    window->basic->基本完成->press();
    runTimers();
    std::vector<int> ticks;
    for (int i = 0; i < 9; ++i)
        ticks.push_back(shell->基本勾選->exists(i) ? shell->基本勾選->at(i)->value() : -1);
    openSaveWindow();
    PictureBox* w = save->window();
    ASSERT_TRUE(focusOnTheNameBox());
    // The naming form: the name box and 取消; 存檔 waits for a name.
    std::set<QWidget*> visited;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at) << i;
        ASSERT_TRUE(w->isAncestorOf(at)) << i << ": the focus left the save window";
        visited.insert(at);
    }
    EXPECT_EQ(visited, (std::set<QWidget*>{save->記錄檔名, save->存檔方式(2)}));
    for (QWidget* at : visited)
        if (at != save->存檔方式(2))
            QTest::keyClick(at, Qt::Key_Space);
    EXPECT_TRUE(w->visible());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(shell->基本勾選->exists(i) ? shell->基本勾選->at(i)->value() : -1, ticks[size_t(i)]) << i;
}

// Tab visits the window in reading order, the options as one stop as in every desktop program:
// the options and 存檔 along the top, then the name box; Shift+Tab goes back the same way.
TEST_F(SaveWindowTest, TabAndShiftTabVisitTheWindowInReadingOrder)
{
    writeRecords(threeAnalyses());
    openWindow();
    loadFromStartScreen(QStringLiteral("B"));
    openSaveWindow();
    choose(1); // 另儲: the name panel with its box
    typeName(QStringLiteral("新名"));
    ASSERT_TRUE(save->成本存檔->isEnabled());
    ASSERT_TRUE(focusOnTheNameBox());
    std::vector<QWidget*> forth;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forth.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(forth.size(), 4u);
    EXPECT_TRUE(forth[0] == save->存檔方式(0) || forth[0] == save->存檔方式(1) || forth[0] == save->存檔方式(2));
    EXPECT_EQ(forth[1], save->成本存檔);
    EXPECT_EQ(forth[2], save->記錄檔名);
    EXPECT_EQ(forth[3], forth[0]);
    for (int i = 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), forth[size_t(i)]) << i;
    }
}

} // namespace
