/*
 * Checks how the equipment catalogue file is read into tables, rewritten, appended to and laid out
 * as list lines. In the file tests write() puts CP950 lines into a temporary folder, read() fills
 * a table and a count for each of ten kinds, and a rewrite takes lines built from such a table
 * together with its count. So read() must run before a rewrite, whose count says how many lines of
 * the kind the file should hold. The list and row-store tests work on tables in memory and touch
 * no file.
 */
#include "CatalogueFile.h"
#include "CatalogueFixtures.h"
#include "CatalogueList.h"
#include "EquipmentLines.h"
#include "RowStore.h"

#include <gtest/gtest.h>

namespace {

namespace ec = equipment_catalogue;

class CatalogueFileTest : public ::testing::Test {
protected:
    QString path() const { return QDir(dir.path()).filePath(catalogueFileName()); }
    QString tempPath() const { return QDir(dir.path()).filePath(catalogueTempFileName()); }
    // Both overloads return void because ASSERT_TRUE needs it; a failure ends write(), not the
    // test.
    void write(const QStringList& lines) { ASSERT_TRUE(writeBytes(path(), cp950Lines(lines))); }
    void write(const QByteArray& bytes) { ASSERT_TRUE(writeBytes(path(), bytes)); }
    // A missing file gives a marker text, so it cannot pass for an empty file in a comparison.
    QByteArray bytes() const { return readAllBytes(path()).value_or("<missing>"); }

    // The targets point into tables and counts, so they are built anew for each read, and each
    // read overwrites the counts of the one before.
    CatalogueRead read()
    {
        std::vector<CatalogueTarget> targets;
        for (int k = 0; k < 10; ++k)
            targets.push_back({equipmentCatalogueKinds()[k], &tables[k], &counts[k]});
        return readCatalogue(path(), targets);
    }
    QStringList row(int k, int r) const
    {
        QStringList out;
        for (int c = 0; c < ec::kColumns; ++c)
            out << tables[k].at(r, c);
        return out;
    }

    QTemporaryDir dir;
    // Index k is a kind's place in equipmentCatalogueKinds(), shared by tables, counts and the
    // surplus of a read. The tests use 0 for 工具用品, 6 for 照明設備, 8 for 清潔用具 and 9 for 其他.
    std::vector<TextTable> tables = std::vector<TextTable>(10, TextTable(ec::kColumns));
    int counts[10] = {};
};

TEST_F(CatalogueFileTest, ReadKeepsEachCategoryInFileOrderAndPassesOtherKindsOver)
{
    write(mixedCatalogue());
    const CatalogueRead r = read();
    EXPECT_FALSE(r.missing || r.unreadable || r.cutShort);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[6], 3);
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9})
        EXPECT_EQ(counts[k], 0) << k;
    // The columns are name, price, count, note, running sum and line total. The running sum adds
    // prices, not totals: the second row shows 1500 + 800 = 2300 beside 800 × 2 = 1600.
    EXPECT_EQ(row(0, 0), (QStringList{"電鑽", "1500", "1", "", "1500", "1500"}));
    EXPECT_EQ(row(0, 1), (QStringList{"梯子", "800", "2", "鋁製", "2300", "1600"}));
    // The header row comes after the last entry, at index counts[k], so a loop over the entries
    // must stop short of it.
    EXPECT_EQ(row(0, 2), (QStringList{"名稱", "金額", "數量", "備註", "累積費用", ""}));
    EXPECT_EQ(row(6, 0), (QStringList{"吸頂燈", "1200", "4", "LED", "1200", "4800"}));
    EXPECT_EQ(row(6, 2), (QStringList{"檯燈", "650", "2", "", "4350", "1300"}));
    // Every empty category still gets its header row at 0.
    EXPECT_EQ(tables[3].at(0, 4), QStringLiteral("累積費用"));
}

TEST_F(CatalogueFileTest, RunningSumCarriesTheRoundedSumShownBefore)
{
    // In the first case 12.5 is carried on as 12, giving 12 + 12.5 = 24.5, and that is carried on
    // as 24, giving 24 + 0.5 = 24.5 again. A price that is no number adds 0. The last case goes
    // beyond what 32 bits can hold.
    const struct {
        QStringList prices, shown;
    } cases[] = {
        {{"12.5", "12.5", "0.5"}, {"12.5", "24.5", "24.5"}},
        {{"1500", "800"}, {"1500", "2300"}},
        {{"700", "abc", "1"}, {"700", "700", "701"}},
        {{"3000000000", "3000000000"}, {"3000000000", "6000000000"}},
    };
    for (const auto& c : cases) {
        // A full line has 13 fields: kind, name, price, count, total, seven left empty here, and
        // the note.
        QStringList lines;
        for (const QString& p : c.prices)
            lines << QStringLiteral("\"其他\",\"x\",\"%1\",1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"").arg(p);
        write(lines);
        read();
        ASSERT_EQ(counts[9], c.prices.size());
        for (int i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(tables[9].at(i, ec::kRunningSum), c.shown[i]) << c.prices.join(' ').toStdString() << " row " << i;
    }
}

TEST_F(CatalogueFileTest, WordsThatDifferByABlankBelongToNoCategory)
{
    // The kind word must match exactly, blanks included, wherever they stand. Lines passed over
    // leave no gap, so entry c lands in row 0.
    write(QStringList{
        QStringLiteral("\"其 他\",\"a\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\" 其他\",\"b\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\"其他\",\"c\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
    });
    read();
    EXPECT_EQ(counts[9], 1);
    EXPECT_EQ(tables[9].at(0, 0), QStringLiteral("c"));
}

TEST_F(CatalogueFileTest, EmptyAndMissingFilesGiveNoEntries)
{
    write(QByteArray());
    EXPECT_FALSE(read().missing);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(tables[0].at(0, 0), QStringLiteral("名稱"));

    QFile::remove(path());
    // The read above left header rows behind, so fresh tables are needed to show that a missing
    // file writes none. The count of 5 shows that counts are reset even then.
    std::vector<TextTable> fresh(10, TextTable(ec::kColumns));
    tables = fresh;
    counts[2] = 5;
    EXPECT_TRUE(read().missing);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(tables[0].at(0, 0), QString()); // no header row
}

TEST_F(CatalogueFileTest, ReadStopsAtTheTableLimitAndPassesACutShortLineOver)
{
    QByteArray file;
    for (int i = 0; i < kCatalogueEntryLimit + 3; ++i)
        file += cp950Lines(
            {QStringLiteral("\"清潔用具\",\"掃把%1\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"").arg(i)});
    file += cp950Lines({QStringLiteral("\"工具用品\",\"錘子\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"")});
    // With four fields and no line end, this line is not taken as an entry but sets cutShort.
    file += toCp950(QStringLiteral("\"工具用品\",\"半行\",1,1"));
    write(file);
    const CatalogueRead r = read();
    // Entries fill rows 0 to 1499 and the header needs row 1500, so a table must hold one row more
    // than the limit. The three entries over it are only counted, and reading goes on to the tool
    // line after them.
    EXPECT_EQ(counts[8], kCatalogueEntryLimit);
    EXPECT_EQ(tables[8].at(1499, 0), QStringLiteral("掃把1499"));
    EXPECT_EQ(tables[8].at(1500, 0), QStringLiteral("名稱"));
    EXPECT_EQ(r.surplus[8], 3);
    EXPECT_EQ(counts[0], 1);
    EXPECT_TRUE(r.cutShort);
}

// Modifying the second of three lighting entries: the lighting lines move to the end, rewritten,
// and every other line keeps its bytes.
TEST_F(CatalogueFileTest, RewriteKeepsEveryOtherLineByteForByte)
{
    const QStringList lines = mixedCatalogue();
    write(lines);
    read();
    // Only the price changes in the table. The rewritten total, 2600 × 1 = 2600, is worked out
    // from price and count, not taken from the stored total column.
    tables[6].set(1, ec::kPrice, QStringLiteral("2600"));
    const QString word = QStringLiteral("照明設備");
    ASSERT_EQ(
        rewriteCatalogueKind(path(), tempPath(), word, counts[6], rewrittenEquipmentLines(word, tables[6], counts[6])),
        CatalogueWrite::Done);
    // Lighting held lines[2], lines[4] and lines[7]. In the new lines price and count are quoted,
    // the total is bare and the note comes last.
    const QByteArray expected = cp950Lines({
        lines[0],
        lines[1],
        lines[3],
        lines[5],
        lines[6],
        QStringLiteral("\"照明設備\",\"吸頂燈\",\"1200\",\"4\",4800,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"LED\""),
        QStringLiteral("\"照明設備\",\"招牌燈\",\"2600\",\"1\",2600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\"照明設備\",\"檯燈\",\"650\",\"2\",1300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
    });
    EXPECT_EQ(bytes(), expected);
    EXPECT_FALSE(QFile::exists(tempPath()));
}

TEST_F(CatalogueFileTest, AnEntryWithoutNameIsLeftOutOfTheRewrite)
{
    const QStringList lines = mixedCatalogue();
    write(lines);
    read();
    // An empty name drops the entry from the new lines. counts[0] stays 2, because the file still
    // holds two tool lines to take out, though only one goes back in.
    tables[0].set(0, ec::kName, QString());
    const QString word = QStringLiteral("工具用品");
    ASSERT_EQ(
        rewriteCatalogueKind(path(), tempPath(), word, counts[0], rewrittenEquipmentLines(word, tables[0], counts[0])),
        CatalogueWrite::Done);
    EXPECT_EQ(
        bytes(),
        cp950Lines(
            {lines[0], lines[2], lines[3], lines[4], lines[6], lines[7],
             QStringLiteral("\"工具用品\",\"梯子\",\"800\",\"2\",1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\"")}));
}

TEST_F(CatalogueFileTest, RewriteThatCannotFinishLeavesTheOldFile)
{
    write(mixedCatalogue());
    const QByteArray before = bytes();
    read();
    const QString word = QStringLiteral("工具用品");
    const auto newLines = rewrittenEquipmentLines(word, tables[0], counts[0]);

    // The file holds more tool lines than the table took in.
    EXPECT_EQ(rewriteCatalogueKind(path(), tempPath(), word, counts[0] - 1, newLines), CatalogueWrite::MoreThanRead);
    EXPECT_EQ(bytes(), before);

    // A line that cannot be written.
    EXPECT_EQ(rewriteCatalogueKind(path(), tempPath(), word, counts[0], {std::nullopt}), CatalogueWrite::CannotEncode);
    EXPECT_EQ(bytes(), before);

    // The temporary name is taken by a folder: the rewrite stops before any rename.
    ASSERT_TRUE(QDir(dir.path()).mkdir(catalogueTempFileName()));
    EXPECT_EQ(rewriteCatalogueKind(path(), tempPath(), word, counts[0], newLines), CatalogueWrite::TemporaryNotAFile);
    EXPECT_EQ(bytes(), before);
}

// A damaged line is one line: the entries after it, and one appended after it, read and survive
// a rewrite of their kind, and the damaged line itself stays as it was.
TEST_F(CatalogueFileTest, ADamagedLineShiftsNoEntryAfterIt)
{
    const QByteArray good = cp950Lines(mixedCatalogue());
    const struct {
        const char* what;
        const char* line;
        int tools; // tool entries read, the damaged line's own among them when it holds all its fields
    } cases[] = {
        {"separator comma and no line end", "\"工具用品\",\"鋸子\",300,1,300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",",
         3},
        {"field too many", "\"工具用品\",\"鋸子\",300,1,300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"多\"\r\n", 3},
        {"unclosed quote", "\"工具用品\",\"鋸子\",300,1,300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"備註\r\n", 3},
        {"too few fields", "\"工具用品\",\"鋸子\",300\r\n", 2},
        {"blank line", "\r\n", 2},
    };
    const QString lighting = QStringLiteral("照明設備");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray damaged = toCp950(QString::fromUtf8(c.line));
        write(good + damaged);
        // The new entry goes straight after the damage. The first case has no line end, so the
        // append must start a new line or the two would run together.
        ASSERT_EQ(appendCatalogueLine(path(), lighting,
                                      addedEquipmentLine(lighting, QStringLiteral("壁燈"), "300", "2", QString())),
                  CatalogueWrite::Done);
        read();
        ASSERT_EQ(counts[6], 4);
        // The sums come out as if the damage were not there: 4350 + 300 = 4650, and 300 × 2 = 600.
        EXPECT_EQ(row(6, 3), (QStringList{"壁燈", "300", "2", "", "4650", "600"}));
        // mixedCatalogue() holds two tool entries, and a damaged line with at least 13 fields
        // makes a third.
        EXPECT_EQ(counts[0], c.tools);

        ASSERT_EQ(rewriteCatalogueKind(path(), tempPath(), lighting, counts[6],
                                       rewrittenEquipmentLines(lighting, tables[6], counts[6])),
                  CatalogueWrite::Done);
        read();
        ASSERT_EQ(counts[6], 4);
        EXPECT_EQ(row(6, 3).value(0), QStringLiteral("壁燈"));
        const QByteArray after = bytes();
        // The damage is never a lighting line, so a rewrite of that kind must carry it over
        // unchanged.
        EXPECT_TRUE(after.contains(damaged)) << after.toStdString();
    }
}

// The forms a well-formed file takes (bare or quoted numbers, a comma inside a text, blanks around
// fields, empty bare fields, LF alone, no final line end) list exactly as they always have.
TEST_F(CatalogueFileTest, WellFormedLinesListAsTheyAlwaysHave)
{
    write(QByteArray(toCp950(
        QStringLiteral("\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"充電式\"\r\n"
                       "\"房租\",0,0,1,\"500\",\"1000\",\"\",\"台北市\",\"02\",\"\",\"\",\"\",\"\"\r\n"
                       "\"工具用品\",\"梯子, 鋁製\",\"800\",\"2\",\"1600\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
                       "\"工具用品\", \"鎚\" , 12.5 ,3,38,,,,,,,,\"木柄\""))));
    // The last line has no line end but does have all 13 fields, so it does not count as cut
    // short.
    const CatalogueRead r = read();
    EXPECT_FALSE(r.cutShort);
    // Sums build up in file order, 1500, 2300, 2312.5, while the list shows the newest entry
    // first. The name column is 11 wide: 梯子, 鋁製 takes 10 bytes, two for each Chinese character,
    // and one blank follows.
    EXPECT_EQ(catalogueListLines(tables[0], counts[0], 5), (QStringList{
                                                               QStringLiteral("名稱       金額 數量 備註   累積費用"),
                                                               QStringLiteral("鎚         12.5 3    木柄   2312.5"),
                                                               QStringLiteral("梯子, 鋁製 800  2           2300"),
                                                               QStringLiteral("電鑽       1500 1    充電式 1500"),
                                                           }));
}

TEST(CatalogueList, LinesArePaddedByBytesHeaderFirstNewestNext)
{
    TextTable t(ec::kColumns);
    const QStringList rows[] = {{"電鑽", "1500", "1", "", "1500"},
                                {"梯子", "800", "2", "鋁製", "2300"},
                                {"名稱", "金額", "數量", "備註", "累積費用"}};
    // Filled as a read leaves a table, with two entries and then the header, so the count passed
    // below is 2, not 3.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            t.set(r, c, rows[r][c]);
    EXPECT_EQ(catalogueListLines(t, 2, 5), (QStringList{
                                               QStringLiteral("名稱 金額 數量 備註 累積費用"),
                                               QStringLiteral("梯子 800  2    鋁製 2300"),
                                               QStringLiteral("電鑽 1500 1         1500"),
                                           }));

    // A long name widens its own column on every line.
    t.set(0, 0, QStringLiteral("十二個字的很長很長的名稱"));
    // Twelve characters take 24 bytes and one blank makes 25, so 名稱, at 4 bytes, is followed by 21
    // blanks.
    const QStringList wide = catalogueListLines(t, 2, 5);
    EXPECT_TRUE(wide[0].startsWith(QStringLiteral("名稱") + QString(21, ' ') + QStringLiteral("金額")));
    EXPECT_TRUE(wide[2].startsWith(QStringLiteral("十二個字的很長很長的名稱 1500")));

    // Past the one-byte width the text is shown whole and unpadded.
    const QString huge(300, 'x');
    // At 300 bytes the name is past 255, the most one byte can hold. Not even the separating blank
    // is added, so the price follows at once.
    t.set(0, 0, huge);
    EXPECT_TRUE(catalogueListLines(t, 2, 5)[2].startsWith(huge + QStringLiteral("1500")));
}

TEST(CatalogueList, HeightIsOneLinePerEntryAndHeaderUpToNine)
{
    // Each line is 210 high and the header counts as one: 1 entry gives 2 × 210 = 420 and 8 give 9
    // × 210 = 1890. Nine would need 2100 but are held at 1980.
    const std::pair<int, float> cases[] = {{1, 420}, {8, 1890}, {9, 1980}, {200, 1980}};
    for (const auto& [count, height] : cases)
        EXPECT_FLOAT_EQ(catalogueListHeight(count), height) << count;
    EXPECT_EQ(catalogueRowOfLine(4, 1), 2);
    EXPECT_EQ(catalogueRowOfLine(4, 0), 3);
}

TEST(RowStore, RemovedRowClosesTheGapAndTheOldLastRowStays)
{
    // Cells are named by row letter and column, A0 to C5, so a moved row can be told by its text.
    TextTable store(7), scratch(8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            store.set(r, c, QStringLiteral("%1%2").arg(QChar('A' + r)).arg(c));
    int scratchCount = -1;
    // Removing row 0 moves B and C up by one. The count starts at -1 to show that the call sets
    // it.
    EXPECT_EQ(compactRows(store, 3, 0, 6, scratch, scratchCount), 2);
    EXPECT_EQ(scratchCount, 2);
    EXPECT_EQ(store.at(0, 0), QStringLiteral("B0"));
    EXPECT_EQ(store.at(1, 5), QStringLiteral("C5"));
    // The old last row is not wiped, so callers must go by the returned count and not by what the
    // cells hold.
    EXPECT_EQ(store.at(2, 0), QStringLiteral("C0"));
    // Row 7 is outside the two rows left, so nothing is removed and the count comes back
    // unchanged.
    EXPECT_EQ(compactRows(store, 2, 7, 6, scratch, scratchCount), 2); // no such row
}

} // namespace
