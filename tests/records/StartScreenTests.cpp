/*
 * Checks what the start screen lists from the record file, and that a click on a listed line with
 * nothing behind it leaves the screen usable. Where a test needs a record file, it writes it
 * before opening the window.
 */
#include "RecordsFixture.h"

#include <QFile>

namespace {

using StartScreen = RecordsWindow;

TEST_F(StartScreen, ListsEachRunOfANameInFileOrderAndTheSameListOnEveryRelease)
{
    // Neighbouring lines of one name make one entry, and the quoted B counts as the same name as
    // the plain one: A A B B A A is listed as A, B, A.
    writeRecords(recordLines({"A,基本_電費,3000,100,,1", "A,回收期限,0,年,月", "B,回收期限,0,年,月"})
                 + toCp950(QStringLiteral(R"("B","設備_工具","1",2","","","","","","","","","")")) + "\r\n"
                 + recordLines({"A,回收期限,0,年,月", "A,回收期限,0,年,月"}));
    openWindow();
    listSaved();
    listSaved();
    EXPECT_EQ(listed(), QStringList({"A", "B", "A"}));
    EXPECT_EQ(start->讀檔清單->listIndex(), -1);
    EXPECT_TRUE(startScreenShown());
    // Either button puts the exit image at the top right and the print panel under it.
    EXPECT_FLOAT_EQ(shell->離開->top(), 0);
    EXPECT_FLOAT_EQ(shell->離開->left(), 12000 - 1050 - 120);
}

TEST_F(StartScreen, AClickOnThePlaceholderOrOnANameWhoseFileHasGoneChangesNothing)
{
    // The first pass has no file and clicks the placeholder; the second removes the file between
    // listing and clicking.
    for (bool fileGone : {false, true}) {
        SCOPED_TRACE(fileGone ? "file gone" : "no file");
        if (fileGone) {
            writeRecords(recordLines({"A,回收期限,500,1年,月"}));
        }
        openWindow();
        listSaved();
        ASSERT_EQ(listed(), fileGone ? QStringList({"A"}) : QStringList({"找不到 成本分析 記錄檔案"}));
        if (fileGone) {
            ASSERT_TRUE(QFile::remove(recordPath()));
        }
        clickListed(0);
        runTimers();
        EXPECT_TRUE(startScreenShown());
        EXPECT_EQ(startTag(), QString());
        for (PictureBox* frame : {shell->總計框, shell->基本開銷, shell->增加設備框, shell->增加材料框})
            EXPECT_FALSE(frame->visible());
        // The new-analysis choice is still there.
        startNew();
        EXPECT_FALSE(startScreenShown());
        EXPECT_TRUE(shell->總計框->visible());
        window.reset();
    }
}

TEST_F(StartScreen, AnEmptyRecordFileListsNothing)
{
    // An empty file is not a missing one: no placeholder line appears.
    writeRecords(QByteArray());
    openWindow();
    listSaved();
    EXPECT_TRUE(listed().isEmpty());
}

} // namespace
