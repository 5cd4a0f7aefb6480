/*
 * Tests the record format in memory first and then on disk. collectBlock turns an Analysis into
 * lines, and encodeBlock turns those into CP950 bytes or refuses the whole block; listedNames,
 * namesInFile and linesNamed go the other way, from raw file bytes to names and lines.
 * overwrittenBytes gives the content of a file after one name's lines are replaced, and RecordFile
 * does this on disk by way of a temporary file. Two rules run through the tests: a line is read
 * whole or not at all, and saving one name keeps the lines of the others.
 */
#include "RecordBlock.h"
#include "RecordFile.h"

#include "Fixtures.h"
#include "RecordLines.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Seven cells mark a goods row; equipment and materials rows have five.
CostRow row(const QStringList& cells, bool included) { return costRowOfCells(cells, cells.size() == 7, included); }

// Something in every kind of line: premises, all the other basic rows, equipment of three
// categories (one unticked), materials, goods and the payback period.
Analysis fullAnalysis()
{
    Analysis a;
    BasicPart& t = a.basic;
    t.基本租金 = {QStringLiteral("店面"),  QStringLiteral("15000"), QStringLiteral("500"),
                  QStringLiteral("30000"), QStringLiteral("50000"), QStringLiteral("台北市中山路100號"),
                  QStringLiteral("近捷運")};
    // Cell 0 is not saved for this row or the similar ones below: their lines begin with cell 1.
    t.使用電費 = {QString(), QStringLiteral("3000"), QStringLiteral("100"), QStringLiteral("冷氣")};
    t.使用水費 = {QString(), QStringLiteral("300"), QStringLiteral("10"), QString()};
    // Cell 4, the 80, is written in the 基本_包吃 line and not in the wages line, and cell 5 is in
    // neither. 54800 is 50000 + 4800.
    t.員工費用 = {
        QString(), QStringLiteral("25000"), QStringLiteral("2"),    QStringLiteral("50000"), QStringLiteral("80"),
        QString(), QStringLiteral("54800"), QStringLiteral("1826"), QStringLiteral("兼職")};
    t.包吃費 = {QString(), QStringLiteral("4800"), QStringLiteral("160"), QString()};
    t.包住費 = {QString(), QStringLiteral("6000"), QStringLiteral("200"), QStringLiteral("雅房")};
    t.住宿開銷 = {QString(), QString(), QString(), QStringLiteral("水電另計")};
    // The first three go into the premises line; the other six go one each into the lines of the
    // remaining rows, in order.
    t.基本勾選 = {true, false, true, true, true, true, false, true, false};
    // The index is the equipment category: 0 is written as 設備_工具, 1 as 設備_裝修飾 and 6 as 設備_照明.
    a.tables[0] = {row({"電鑽", "1500", "1", "1500", "二手"}, true), row({"扳手", "200", "3", "600", ""}, false)};
    a.tables[1] = {row({"壁紙", "80", "20", "1600", ""}, true)};
    a.tables[6] = {row({"LED", "1200", "3", "3600", ""}, true)};
    a.tables[kMaterialsTable] = {row({"麵粉", "50", "10", "500", "中筋"}, true)};
    // Sold below cost: (10 − 12) × 3 = −6, so a minus sign has to pass through as well.
    a.tables[kGoodsTable] = {row({"汽水", "12", "3", "36", "10", "-6", "促銷"}, false),
                             row({"豆漿", "8", "10", "80", "15", "70", ""}, true)};
    a.預估金額 = QStringLiteral("500000");
    a.回收年 = QStringLiteral("3年");
    a.回收月 = QStringLiteral("6月");
    return a;
}

// After name and marker come ten values, with blanks filling up the short lines. Where the tick
// stands depends on the marker: value 4 for electricity, 7 for wages, 6 for equipment and 8 for
// goods. Unticked rows are written too.
TEST(RecordBlock, EveryKindOfLineIsWrittenInOrderAsTwelveQuotedTexts)
{
    const EncodedBlock block = encodeBlock(collectBlock(QStringLiteral("早餐店"), fullAnalysis()));
    ASSERT_FALSE(block.refused);
    EXPECT_EQ(
        block.bytes,
        cp950Lines({
            R"("早餐店","基本_場地","店面","15000","500","30000","50000","台北市中山路100號","近捷運","1","0","1")",
            R"("早餐店","基本_電費","3000","100","冷氣","1","","","","","","")",
            R"("早餐店","基本_水費","300","10","","1","","","","","","")",
            R"("早餐店","基本_員工","25000","2","50000","54800","1826","兼職","1","","","")",
            R"("早餐店","基本_包吃","80","4800","160","","0","","","","","")",
            R"("早餐店","基本_包住","6000","200","雅房","1","","","","","","")",
            R"("早餐店","基本_開銷","","","水電另計","0","","","","","","")",
            R"("早餐店","設備_工具","電鑽","1500","1","1500","二手","1","","","","")",
            R"("早餐店","設備_工具","扳手","200","3","600","","0","","","","")",
            R"("早餐店","設備_裝修飾","壁紙","80","20","1600","","1","","","","")",
            R"("早餐店","設備_照明","LED","1200","3","3600","","1","","","","")",
            R"("早餐店","原料_材料","麵粉","50","10","500","中筋","1","","","","")",
            R"("早餐店","原料_商品","汽水","12","3","36","10","-6","促銷","0","","")",
            R"("早餐店","原料_商品","豆漿","8","10","80","15","70","","1","","")",
            R"("早餐店","回收期限","500000","3年","6月","","","","","","","")",
        }));
}

TEST(RecordBlock, NewAnalysisIsTheSinglePaybackLine)
{
    Analysis t;
    t.預估金額 = QStringLiteral("0");
    EXPECT_EQ(encodeBlock(collectBlock(QStringLiteral("A"), t)).bytes,
              cp950Lines({R"("A","回收期限","0","年","月","","","","","","","")"}));
}

TEST(RecordBlock, BasicRowsAreWrittenWhenTheirMonthlyCellOrRemarkHoldsSomething)
{
    // A monthly cell counts when it reads as a number other than 0, so 0.00 and abc write nothing,
    // while a remark counts by being there at all.
    const struct {
        const char* item;
        const char* monthly;
        const char* daily;
        const char* remark;
        QStringList markers;
    } cases[] = {
        {"", "", "", "", {}},
        {"", "0", "50", "", {}}, // a daily cell alone does not count
        {"", "0.00", "", "", {}},
        {"", "abc", "", "", {}},
        {"", "", "", "x", {"基本_電費", "基本_水費", "基本_員工", "基本_包吃", "基本_包住", "基本_開銷"}},
        {"", "5", "", "", {"基本_電費", "基本_水費", "基本_員工", "基本_包吃", "基本_包住", "基本_開銷"}},
        {"攤位", "", "", "", {"基本_場地"}}, // the premises line follows the item cell only
        {"", "15000", "", "", {"基本_電費", "基本_水費", "基本_員工", "基本_包吃", "基本_包住", "基本_開銷"}},
    };
    for (const auto& c : cases) {
        Analysis a;
        BasicPart& t = a.basic;
        t.基本租金[0] = QString::fromUtf8(c.item);
        // The premises get the amount as well, to show that a rent of 15000 without an item writes
        // no premises line.
        t.基本租金[1] = QString::fromUtf8(c.monthly);
        for (auto* cells : {&t.使用電費, &t.使用水費, &t.包吃費, &t.包住費, &t.住宿開銷}) {
            (*cells)[1] = QString::fromUtf8(c.monthly);
            (*cells)[2] = QString::fromUtf8(c.daily);
            (*cells)[3] = QString::fromUtf8(c.remark);
        }
        t.員工費用[1] = QString::fromUtf8(c.monthly);
        t.員工費用[7] = QString::fromUtf8(c.daily);
        t.員工費用[8] = QString::fromUtf8(c.remark);
        QStringList written;
        // The payback line is written even for an empty analysis, so it is left out of the
        // comparison.
        for (const 記錄行& l : collectBlock(QStringLiteral("A"), a))
            if (l.marker != marker::回收期限)
                written.append(l.marker);
        EXPECT_EQ(written, c.markers) << c.item << "|" << c.monthly << "|" << c.remark;
    }
}

TEST(RecordBlock, AnyTextThatWouldNotReadBackIsRefused)
{
    // The first four texts hold characters that the line format uses itself; the last two, Hangul
    // and a character beyond U+FFFF, have no CP950 code.
    const QString cases[] = {
        QStringLiteral("引\"號"), QStringLiteral("逗,號"), QStringLiteral("換\r行"),
        QStringLiteral("換\n行"), QStringLiteral("한글"),  QString::fromUtf8("\xF0\x9F\x98\x80"),
    };
    for (const QString& bad : cases) {
        // Tried as the name first, then as a remark. One bad text refuses the whole block, so
        // there is no partial block to write.
        EXPECT_EQ(encodeBlock(collectBlock(bad, Analysis())).refused, bad);
        Analysis t;
        t.tables[3] = {row({"椅子", "500", "2", "1000", bad}, true)};
        const EncodedBlock block = encodeBlock(collectBlock(QStringLiteral("A"), t));
        EXPECT_EQ(block.refused, bad);
        EXPECT_TRUE(block.bytes.isEmpty());
    }
}

TEST(RecordBlock, TheBlockIsNotCappedAtThreeThousandLines)
{
    Analysis t;
    // Ten categories of 400 rows make 4000 lines, and the payback line makes 4001.
    for (int k = 0; k < 10; ++k)
        t.tables[static_cast<size_t>(k)].assign(400, row({"x", "1", "1", "1", ""}, true));
    EXPECT_EQ(collectBlock(QStringLiteral("A"), t).size(), 4001u);
}

TEST(RecordBlock, MarkersStandInTheirTableOrder)
{
    // Seven basic markers, ten for equipment, then materials, goods and payback make 20. Equipment
    // begins at index 7, so 設備_裝修飾 at index 8 is category 1.
    ASSERT_EQ(行標記表().size(), 20);
    EXPECT_EQ(行標記表()[8], QStringLiteral("設備_裝修飾"));
    EXPECT_EQ(行標記表().last(), QStringLiteral("回收期限"));
    EXPECT_EQ(marker::equipmentCategoryOf(QStringLiteral("設備_裝修")), -1);
    EXPECT_EQ(marker::equipmentCategoryOf(QStringLiteral("設備_其他")), 9);
}

TEST(IncludeRules, LenientAndStrictReadingsOfAnIncludeValue)
{
    // The lenient reading takes the number a text starts with, so 1x is ticked, and gives unticked
    // where there is none. The strict one gives no value unless the whole text is a number, blanks
    // around it aside. In both, 0.5 counts as unticked and -1 as ticked.
    const struct {
        const char* value;
        bool lenient;
        std::optional<bool> strict;
    } cases[] = {
        {"1", true, true},   {"0", false, false},          {"", false, std::nullopt},
        {"1.0", true, true}, {"abc", false, std::nullopt}, {"1x", true, std::nullopt},
        {" 1 ", true, true}, {"0.5", false, false},        {"1.5", true, true},
        {"-1", true, true},  {".", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const QString v = QString::fromUtf8(c.value);
        EXPECT_EQ(includeLenient(v), c.lenient) << c.value;
        EXPECT_EQ(includeStrict(v), c.strict) << c.value;
        // Category 1 reads its tick leniently and category 2 strictly, so for 1x the first is
        // ticked and the second has no value.
        EXPECT_EQ(equipmentInclude(1, v), std::optional<bool>(c.lenient)) << c.value;
        EXPECT_EQ(equipmentInclude(2, v), c.strict) << c.value;
    }
}

TEST(RecordReading, NamesAreListedOncePerRunOfConsecutiveLines)
{
    // A name that comes back after another one is listed again, as in A, B, A, while a line with
    // an empty name is not listed.
    const struct {
        QStringList file;
        QStringList listed;
    } cases[] = {
        {{"A,回收期限", "B,回收期限", "A,回收期限"}, {"A", "B", "A"}},
        {{"A,設備_工具,x", "A,回收期限", "A,回收期限"}, {"A"}},
        {{",回收期限", "B,回收期限"}, {"B"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listedNames(recordLines(c.file)), c.listed) << c.file.join(u'|').toStdString();
}

TEST(RecordReading, EachLineStartsAfreshSoADamagedLineShiftsNothing)
{
    // Good lines of A and B stand among four damaged ones: a stray quote inside a value, a line
    // cut short, a line with a field too many, and a quote still open at the end of the file.
    const QByteArray file = recordLines({"A,基本_電費,3000,100,,1"})
                            + toCp950(QStringLiteral(R"("B","基本_電費","1",2","","","","","","","","","")")) + "\r\n"
                            + toCp950(QStringLiteral(R"("C","回收期限","0")")) + "\r\n" + // cut short
                            toCp950(QStringLiteral(R"("C","回收期限","0","年","月","","","","","","","","extra")"))
                            + "\r\n" + recordLines({"A,回收期限,500,1年,月", "B,回收期限,0,年,月"})
                            + toCp950(QStringLiteral(R"("D","回收期限","9","年)")); // open quote at the end

    // The damaged lines between A's two lines do not split its run, so A is listed once; C and D
    // have no whole line and do not appear.
    EXPECT_EQ(listedNames(file), QStringList({"A", "B"}));
    EXPECT_EQ(namesInFile(file), QStringList({"A", "B"}));
    const std::vector<記錄行> a = linesNamed(file, QStringLiteral("A"));
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].marker, QStringLiteral("基本_電費"));
    EXPECT_EQ(a[0].value(1), QStringLiteral("3000"));
    EXPECT_EQ(a[0].value(4), QStringLiteral("1"));
    EXPECT_EQ(a[1].value(2), QStringLiteral("1年"));
    ASSERT_EQ(linesNamed(file, QStringLiteral("B")).size(), 1u);
    EXPECT_TRUE(linesNamed(file, QStringLiteral("C")).empty());

    // A last line without its line end still reads.
    EXPECT_EQ(listedNames(recordLines({"A,回收期限"}).chopped(2)), QStringList({"A"}));
}

// A lead byte with no second byte before a closing quote or a separator ends its field there, as
// it does when the field alone is decoded: decoding the whole file first moves no field's end.
TEST(RecordReading, AStrayLeadByteEndsItsFieldAsWhenTheFieldIsDecodedAlone)
{
    // One stray lead byte stands before a closing quote and one alone as an unquoted field.
    // Neither a quote nor a comma can be the second byte of a CP950 character, so each still ends
    // its field.
    const QByteArray line = toCp950(QStringLiteral(R"("A","回收期限","9)")) + "\xA4" + "\",\xA4,"
                            + toCp950(QStringLiteral(R"("月","","","","","","","")")) + "\r\n";
    const std::vector<記錄行> a = linesNamed(line + recordLines({"B,回收期限,0,年,月"}), QStringLiteral("A"));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].value(1), fromCp950(QByteArray("9\xA4")));
    EXPECT_EQ(a[0].value(2), fromCp950(QByteArray("\xA4")));
    EXPECT_EQ(a[0].value(3), QStringLiteral("月"));
}

// The lines of a file with each line end replaced: "\r" for CR-only files, "\n" for LF-only ones.
QByteArray withLineEnds(const QStringList& csvLines, const QList<QByteArray>& ends)
{
    QByteArray out;
    // recordLines ends a line with CR LF; those two bytes are cut off and the given ends are used
    // in turn, so with three ends the fourth line gets the first again.
    for (qsizetype i = 0; i < csvLines.size(); ++i)
        out += recordLines({csvLines[i]}).chopped(2) + ends[i % ends.size()];
    return out;
}

TEST(RecordReading, EveryReaderEndsALineAtCrLfAtLfAndAtALoneCr)
{
    const QStringList abc = {"甲,基本_電費,3000", "甲,回收期限,0,年,月", "乙,回收期限,1,年,月", "丙,回收期限,2,年,月"};
    const struct {
        const char* what;
        QList<QByteArray> ends;
    } cases[] = {
        {"CR only", {"\r"}},
        {"LF only", {"\n"}},
        {"CR LF", {"\r\n"}},
        {"mixed", {"\r", "\r\n", "\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = withLineEnds(abc, c.ends);
        EXPECT_EQ(listedNames(file), QStringList({"甲", "乙", "丙"}));
        EXPECT_EQ(namesInFile(file), QStringList({"甲", "乙", "丙"}));
        const std::vector<記錄行> a = linesNamed(file, QStringLiteral("甲"));
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].value(1), QStringLiteral("3000"));
        EXPECT_EQ(a[1].value(3), QStringLiteral("月"));
        // The pieces of splitRecordFile keep their line ends, so putting them together gives back
        // the file byte for byte.
        QByteArray joined;
        for (const FileLine& line : splitRecordFile(file))
            joined += line.bytes;
        EXPECT_EQ(joined, file);
    }
}

TEST(RecordReading, AnOverwriteKeepsEveryLineOfAnotherNameWithItsOwnLineEnd)
{
    const QByteArray a1 = recordLines({"甲,基本_電費,3000"}).chopped(2) + "\r";
    const QByteArray b1 = recordLines({"乙,設備_工具,電鑽,1500,1,1500,,1"}).chopped(2) + "\n";
    const QByteArray a2 = recordLines({"甲,回收期限,0,年,月"}).chopped(2) + "\r";
    const QByteArray b2 = recordLines({"乙,回收期限,0,年,月"}).chopped(2) + "\r";
    const QByteArray c = recordLines({"丙,回收期限,1,年,月"});
    const QByteArray block = recordLines({"甲,回收期限,9,1年,2月"});
    // In the third case the last line kept, 丙, gets the CR LF it lacked before the block follows.
    // In the fourth, 乙 ends in a lone CR and the empty line is a bare LF; side by side they would
    // read as one CR LF, so the empty line is given CR LF as its end.
    const struct {
        const char* what;
        QByteArray old;
        QByteArray after;
    } cases[] = {
        {"a lone CR after the name's last line", a1 + a2 + b1 + b2 + c, b1 + b2 + c + block},
        {"the name between lines of others", b1 + a1 + b2 + a2 + c, b1 + b2 + c + block},
        {"CR-only file ending without a line end", a1 + b2 + c.chopped(2), b2 + c + block},
        // The empty line after the removed one would join the lone CR before it.
        {"an empty line after a removed one", b2 + a1.chopped(1) + "\r\n\n" + c, b2 + "\r\n" + c + block},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(overwrittenBytes(k.old, QStringLiteral("甲"), block), k.after);
    }
}

// An append cut off at any byte, and left so: the lines written whole read back, the cut one is
// no record, and the next append starts a line of its own and reads back whole.
TEST(RecordReading, ABlockCutAtAnyByteReadsAsItsWholeLinesOnly)
{
    const std::vector<記錄行> lines = linesNamed(
        recordLines({"乙,基本_電費,3000,100,冷氣,1", "乙,設備_工具,電鑽,1500,1,1500,,1", "乙,回收期限,0,年,月"}),
        QStringLiteral("乙"));
    ASSERT_EQ(lines.size(), 3u);
    const QByteArray block = encodeBlock(lines).bytes;
    const QByteArray next = recordLines({"丙,回收期限,7,2年,3月"});
    for (const QByteArray& before : {recordLines({"甲,回收期限,0,年,月"}), QByteArray()}) {
        for (qsizetype cut = 0; cut <= block.size(); ++cut) {
            SCOPED_TRACE(cut);
            const QByteArray file = before + block.left(cut);
            const std::vector<記錄行> read = linesNamed(file, QStringLiteral("乙"));
            // Needed before std::equal, which walks lines for as long as read lasts and would
            // otherwise run past its end.
            ASSERT_LE(read.size(), lines.size());
            EXPECT_TRUE(std::equal(read.begin(), read.end(), lines.begin()));
            // lineEndBefore supplies the line end that the cut piece lacks. Without it the line of
            // 丙 would continue the cut line of 乙 and be lost with it.
            const QByteArray after = file + lineEndBefore(file) + next;
            EXPECT_EQ(linesNamed(after, QStringLiteral("乙")), read);
            EXPECT_EQ(linesNamed(after, QStringLiteral("丙")), linesNamed(next, QStringLiteral("丙")));
            EXPECT_EQ(listedNames(after).last(), QStringLiteral("丙"));
        }
    }
}

// Gives each test a RecordFile in an empty temporary folder of its own, so the record file does
// not exist until the test writes it.
class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QByteArray fileBytes() const { return readAllBytes(file.path()).value_or("<missing>"); }
    // Declared before file, whose initialiser asks it for the path.
    QTemporaryDir dir;
    RecordFile file{dir.path()};
};

TEST_F(RecordFileTest, OverwriteKeepsEveryOtherLineByteForByteAndPutsTheBlockLast)
{
    // Another analysis in the middle of A's lines, one without its final line end, and a line of
    // C that no reader takes whole.
    const QByteArray b1 = recordLines({"B,設備_工具,電鑽,1500,1,1500,,1"});
    // The quote after the 2 spoils this line for the readers, yet an overwrite has to carry its
    // bytes over unchanged.
    const QByteArray c = toCp950(QStringLiteral(R"("C","基本_電費","1",2","","","","","","","","","")")) + "\r\n";
    const QByteArray b2 = recordLines({"B,回收期限,0,年,月"});
    const QByteArray old =
        recordLines({"A,基本_電費,3000,100,,1"}) + b1 + c + recordLines({"A,回收期限,0,年,月"}) + b2.chopped(2);
    ASSERT_TRUE(writeBytes(file.path(), old));

    const QByteArray block = recordLines({"A,回收期限,9,1年,2月"});
    EXPECT_EQ(file.overwrite(QStringLiteral("A"), block), RecordFile::Overwrite::Done);
    // b2 gets back the line end it had lost, because the block must start on a line of its own.
    EXPECT_EQ(fileBytes(), b1 + c + b2 + block);
    EXPECT_FALSE(fileExists(file.tempPath()));
}

TEST_F(RecordFileTest, AnOverwriteOfACrOnlyFileRemovesOnlyTheName)
{
    const QByteArray b = withLineEnds({"乙,回收期限,1,年,月"}, {"\r"});
    const QByteArray c = withLineEnds({"丙,基本_電費,30", "丙,回收期限,2,年,月"}, {"\r"});
    ASSERT_TRUE(writeBytes(file.path(), withLineEnds({"甲,回收期限,0,年,月"}, {"\r"}) + b + c));
    const QByteArray block = recordLines({"甲,回收期限,9,1年,2月"});
    EXPECT_EQ(file.overwrite(QStringLiteral("甲"), block), RecordFile::Overwrite::Done);
    EXPECT_EQ(fileBytes(), b + c + block);
    EXPECT_EQ(listedNames(fileBytes()), QStringList({"乙", "丙", "甲"}));
}

TEST_F(RecordFileTest, OverwriteOfAVanishedFileWritesTheBlockAlone)
{
    const QByteArray block = recordLines({"A,回收期限,0,年,月"});
    // A file that is not there counts as an empty one, not as Unreadable.
    EXPECT_EQ(file.overwrite(QStringLiteral("A"), block), RecordFile::Overwrite::Done);
    EXPECT_EQ(fileBytes(), block);
}

TEST_F(RecordFileTest, AnOverwriteThatCannotWriteItsTemporaryFileLeavesTheOldFile)
{
    const QByteArray old = recordLines({"A,回收期限,0,年,月", "B,回收期限,0,年,月"});
    ASSERT_TRUE(writeBytes(file.path(), old));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kRecordTempName)); // the temporary name is taken by a folder
    EXPECT_EQ(file.overwrite(QStringLiteral("A"), recordLines({"A,回收期限,1,年,月"})),
              RecordFile::Overwrite::TemporaryNotAFile);
    EXPECT_EQ(fileBytes(), old);
}

// What an earlier run left under the temporary name: a plain file is the remains of an overwrite
// cut off, and the next overwrite takes its place; a link is refused, and what it points to (here
// the catalogue) keeps its bytes.
TEST_F(RecordFileTest, ALeftOverTemporaryIsReplacedAndALinkThereIsRefused)
{
    const QByteArray old = recordLines({"A,回收期限,0,年,月", "B,回收期限,0,年,月"});
    const QByteArray block = recordLines({"A,回收期限,1,年,月"});
    ASSERT_TRUE(writeBytes(file.path(), old));
    // Nothing of this may show up in the result: the temporary file is written anew and not added
    // to.
    ASSERT_TRUE(writeBytes(file.tempPath(), old + old + "\"A\",\"回"));
    EXPECT_EQ(file.overwrite(QStringLiteral("A"), block), RecordFile::Overwrite::Done);
    EXPECT_EQ(fileBytes(), recordLines({"B,回收期限,0,年,月"}) + block);
    EXPECT_FALSE(QFileInfo::exists(file.tempPath()));

    const QString catalogue = QDir(dir.path()).filePath(QStringLiteral("成本_資料"));
    const QByteArray entries = big5("\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    ASSERT_TRUE(writeBytes(catalogue, entries));
    ASSERT_TRUE(writeBytes(file.path(), old));
    // The name is free again, since the overwrite above left no temporary file. Writing through
    // this link would destroy the catalogue, and renaming it onto the record file would turn that
    // into a link.
    ASSERT_TRUE(QFile::link(catalogue, file.tempPath()));
    EXPECT_EQ(file.overwrite(QStringLiteral("A"), block), RecordFile::Overwrite::TemporaryNotAFile);
    EXPECT_EQ(fileBytes(), old);
    EXPECT_FALSE(QFileInfo(file.path()).isSymLink());
    EXPECT_EQ(readAllBytes(catalogue), entries);
    EXPECT_TRUE(QFileInfo(file.tempPath()).isSymLink());
}

TEST_F(RecordFileTest, AnOverwriteOfAFileThatCannotBeReadChangesNothing)
{
    const QByteArray old = recordLines({"A,回收期限,0,年,月"});
    ASSERT_TRUE(writeBytes(file.path(), old));
    {
        UnreadableFile unreadable(dir.path(), file.path());
        // Not handled like a vanished file, where the block is written alone: here that would
        // replace content that could not be read.
        EXPECT_EQ(file.overwrite(QStringLiteral("A"), recordLines({"A,回收期限,1,年,月"})),
                  RecordFile::Overwrite::Unreadable);
    }
    EXPECT_EQ(fileBytes(), old);
    EXPECT_FALSE(fileExists(file.tempPath()));
}

TEST_F(RecordFileTest, AppendAddsTheBlockOnALineOfItsOwn)
{
    const QByteArray a = recordLines({"A,回收期限,0,年,月"});
    const QByteArray b = recordLines({"B,設備_工具,x,1,1,1,,1", "B,回收期限,0,年,月"});
    EXPECT_EQ(file.append(a), Appended::Done);
    // The first append started from no file. Now the same line is put there without its CR LF,
    // which the second append has to supply before its own block.
    ASSERT_TRUE(writeBytes(file.path(), a.chopped(2)));
    EXPECT_EQ(file.append(b), Appended::Done);
    EXPECT_EQ(fileBytes(), a + b);
}

} // namespace
