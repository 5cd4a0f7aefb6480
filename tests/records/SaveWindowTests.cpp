#include "FailingOps.h"
#include "RecordsFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {

const QString kNamePrompt = QStringLiteral("請輸入此成本分析 檔案記錄名稱");

// Three analyses; B's lines stand between A's and C's.
QByteArray threeAnalyses()
{
    return recordLines({"A,基本_電費,3000,100,冷氣,1", "A,回收期限,100,1年,月", "B,設備_工具,電鑽,1500,1,1500,,1",
                        "B,回收期限,0,年,月", "C,回收期限,7,2年,3月"});
}
const QByteArray kOthersThanB =
    recordLines({"A,基本_電費,3000,100,冷氣,1", "A,回收期限,100,1年,月", "C,回收期限,7,2年,3月"});

class SaveWindowTest : public RecordsWindow {
protected:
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
    save->記錄檔名->setTextValue(QString());
    saveUnder(QStringLiteral("D"));
    openSaveWindow();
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
}

TEST_F(SaveWindowTest, TextThatCannotBeStoredRefusesTheWholeSave)
{
    writeRecords(threeAnalyses());
    openWindow();
    startNew();
    // No editor lets such a text in; a cell that holds one anyway must not reach the file.
    shell->基本租金->at(0)->setCaption(QStringLiteral("店面"));
    shell->基本租金->at(6)->setCaption(QStringLiteral("近\"捷運"));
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
    EXPECT_FALSE(save->存檔方式(2)->value());
    EXPECT_EQ(save->記錄檔名->textValue(), QString());
    EXPECT_FALSE(save->成本存檔->isEnabled());
}

} // namespace
