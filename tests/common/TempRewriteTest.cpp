#include "TempRewrite.h"

#include "Fixtures.h"
#include "LineFraming.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A catalogue of mixed kinds: premises with bare codes, lighting entries written by the add path
// (bare numbers), a tools entry, a material and a goods line.
const char* const kCatalogue =
    "\"房租\",0,0,1,\"500\",\"1000\",\"\",\"台北市中正區\",\"02-1234\",\"\",\"\",\"\",\"近捷運\"\r\n"
    "\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"充電式\"\r\n"
    "\"照明設備\",\"吊燈\",1200,1,1200,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"客廳\"\r\n"
    "\"製造材料\",\"麵粉\",\"25\",\"10\",\"250\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"出售商品\",\"紅茶\",10,100,1000,25,1500,\"\",\"\",\"\",\"\",\"\",\"冰\"\r\n";

// The same lines of the other kinds as the copy writes them: every field quoted.
const char* const kOthersRequoted =
    "\"房租\",\"0\",\"0\",\"1\",\"500\",\"1000\",\"\",\"台北市中正區\",\"02-1234\",\"\",\"\",\"\",\"近捷運\"\r\n"
    "\"工具用品\",\"電鑽\",\"1500\",\"1\",\"1500\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"充電式\"\r\n"
    "\"製造材料\",\"麵粉\",\"25\",\"10\",\"250\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"出售商品\",\"紅茶\",\"10\",\"100\",\"1000\",\"25\",\"1500\",\"\",\"\",\"\",\"\",\"\",\"冰\"\r\n";

const char* const kOthersVerbatim =
    "\"房租\",0,0,1,\"500\",\"1000\",\"\",\"台北市中正區\",\"02-1234\",\"\",\"\",\"\",\"近捷運\"\r\n"
    "\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"充電式\"\r\n"
    "\"製造材料\",\"麵粉\",\"25\",\"10\",\"250\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"出售商品\",\"紅茶\",10,100,1000,25,1500,\"\",\"\",\"\",\"\",\"\",\"冰\"\r\n";

// Price and count are quoted but the total is bare, so the tests also show that new lines are
// appended as given, whatever quoting the copied records get.
const char* const kNewLighting =
    "\"照明設備\",\"檯燈\",\"400\",\"2\",800,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"照明設備\",\"吊燈\",\"1200\",\"1\",1200,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"客廳\"\r\n";

// Splits the new lines into one entry per record, taking the raw bytes and not the parsed fields
// so that their quoting is kept.
QList<QByteArray> newLighting()
{
    FieldReader reader(big5(kNewLighting));
    QList<QByteArray> lines;
    for (const Record& r : reader.readRecords(13))
        lines.append(r.raw);
    return lines;
}

// GoogleTest builds a new fixture for each test, so each has its own folder, which QTemporaryDir
// deletes on destruction.
class TempRewriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = QDir(dir.path()).filePath(QStringLiteral("成本_資料"));
        temp = QDir(dir.path()).filePath(QStringLiteral("成本資料"));
    }

    // Records have 13 fields and the kind is field 0, so this replaces the lighting records with
    // the two lines of kNewLighting.
    RewriteResult rewriteLighting(KeptRecords copy = KeptRecords::Requoted)
    {
        return 暫存重寫(path, temp, 13, 0, QStringLiteral("照明設備"), newLighting(), copy);
    }

    QTemporaryDir dir;
    QString path;
    QString temp;
};

TEST_F(TempRewriteTest, KeepsEveryOtherRecordAndAppendsTheNewLines)
{
    const struct {
        const char* what;
        KeptRecords copy;
        const char* others;
    } cases[] = {
        {"requoted", KeptRecords::Requoted, kOthersRequoted},
        {"verbatim", KeptRecords::Verbatim, kOthersVerbatim},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before replaced the file, so the catalogue is written again for each copy
        // mode.
        ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
        const RewriteResult result = rewriteLighting(c.copy);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.kept, 4);
        EXPECT_EQ(result.removed, 2);
        EXPECT_EQ(result.shortLines, 0);
        // The lighting records stood second and fourth, but their replacements go to the end.
        EXPECT_EQ(readAllBytes(path), big5(c.others) + big5(kNewLighting));
        EXPECT_FALSE(fileExists(temp));
    }
}

TEST_F(TempRewriteTest, CopiedRecordsReadBackWithTheSameValues)
{
    ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
    ASSERT_TRUE(rewriteLighting().ok());
    // Requoting changes the bytes, so this test compares parsed fields: 10 and "10" must read as
    // the same value.
    FieldReader before(big5(kCatalogue));
    FieldReader after(*readAllBytes(path));
    std::vector<QStringList> expected;
    for (const Record& r : before.readRecords(13))
        if (r.fields[0] != QStringLiteral("照明設備"))
            expected.push_back(r.fields);
    const std::vector<Record> records = after.readRecords(13);
    // Stops here if records are missing, before the loop could index past the end. The extra 2 are
    // the new lighting lines.
    ASSERT_EQ(records.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(records[i].fields, expected[i]);
}

TEST_F(TempRewriteTest, MissingFileCountsAsEmpty)
{
    // No file was written, and the rewrite creates one from the new lines alone. An unreadable
    // file is refused instead, as UnreadableFileIsNotRewritten shows.
    const RewriteResult result = rewriteLighting();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.kept, 0);
    EXPECT_EQ(readAllBytes(path), big5(kNewLighting));
}

TEST_F(TempRewriteTest, FailedWriteLeavesTheOldFileIntact)
{
    ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
    const QString missingFolderTemp = QDir(dir.path()).filePath(QStringLiteral("無/成本資料"));
    const RewriteResult result = 暫存重寫(path, missingFolderTemp, 13, 0, QStringLiteral("照明設備"), newLighting());
    EXPECT_EQ(result.status, RewriteStatus::WriteFailed);
    EXPECT_EQ(readAllBytes(path), big5(kCatalogue));
    // Listing the folder also shows that no stray file was left beside the data file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("成本_資料")});
}

TEST_F(TempRewriteTest, UnreadableFileIsNotRewritten)
{
    ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
    {
        // The inner block ends the life of this object before the bytes are read back below.
        const UnreadableFile locked(dir.path(), path);
        EXPECT_EQ(rewriteLighting().status, RewriteStatus::Unreadable);
        // nullopt tells a file that could not be read from a missing one, which counts as 0.
        EXPECT_EQ(countRecordsWithKey(path, 13, 0, QStringLiteral("照明設備")), std::nullopt);
    }
    EXPECT_EQ(readAllBytes(path), big5(kCatalogue));
    EXPECT_FALSE(fileExists(temp));
}

TEST_F(TempRewriteTest, RecordThatCannotBeCopiedStopsTheRewrite)
{
    // A bare field holding a quote, on a last line without a line end: neither copy keeps it.
    const QByteArray bytes = big5(kCatalogue) + "\"工具\",a\"b,,,,,,,,,,,x";
    ASSERT_TRUE(writeBytes(path, bytes));
    // The six good records before it make no difference: one record that cannot be copied means
    // that nothing is replaced.
    EXPECT_EQ(rewriteLighting().status, RewriteStatus::BadRecord);
    EXPECT_EQ(readAllBytes(path), bytes);
    EXPECT_FALSE(fileExists(temp));
}

TEST_F(TempRewriteTest, LastRecordWithoutLineEndIsCopiedOntoItsOwnLine)
{
    QByteArray bytes = big5(kCatalogue);
    bytes.chop(2);
    ASSERT_TRUE(writeBytes(path, bytes));
    // Copied as it stands, it gets the line end it lacked, so the first new line starts a line of
    // its own; the requoted copy writes the line anew.
    ASSERT_TRUE(rewriteLighting(KeptRecords::Verbatim).ok());
    EXPECT_EQ(readAllBytes(path), big5(kOthersVerbatim) + big5(kNewLighting));
    ASSERT_TRUE(writeBytes(path, bytes));
    ASSERT_TRUE(rewriteLighting(KeptRecords::Requoted).ok());
    EXPECT_EQ(readAllBytes(path), big5(kOthersRequoted) + big5(kNewLighting));
}

// A line no reader takes was chosen by no one for removal: it stays where it was, and a cut-short
// last line gets its line end so that the new lines start lines of their own.
TEST_F(TempRewriteTest, ShortLinesStayAsTheyStandOnLinesOfTheirOwn)
{
    const QByteArray catalogue = big5(kCatalogue);
    const qsizetype firstEnd = catalogue.indexOf("\r\n") + 2;
    // Both this line and the next open a quote and do not close it. They begin with the lighting
    // key, yet they count as shortLines and not as removed, because they do not form a full
    // record.
    const QByteArray broken = big5("\"照明設備\",\"壞\r\n");
    const QByteArray cut = big5("\"照明設備\",\"斷");
    ASSERT_TRUE(writeBytes(path, catalogue.left(firstEnd) + broken + catalogue.mid(firstEnd) + cut));
    const RewriteResult result = rewriteLighting();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.shortLines, 2);
    EXPECT_EQ(result.removed, 2);
    const QByteArray others = big5(kOthersRequoted);
    // Requoting lengthens the premises line by six bytes, two for each of its three bare numbers,
    // so the place of the broken line has to be found again in the expected text.
    const qsizetype othersFirstEnd = others.indexOf("\r\n") + 2;
    EXPECT_EQ(readAllBytes(path),
              others.left(othersFirstEnd) + broken + others.mid(othersFirstEnd) + cut + "\r\n" + big5(kNewLighting));
}

// A kept line that ends in a lone CR, a removed line and then an empty line of a lone LF: written
// next to each other the CR and the LF would make one line end, and the empty line would vanish.
TEST_F(TempRewriteTest, EveryKeptLineStaysALineOfItsOwnWhateverItsLineEnd)
{
    const QByteArray tools = big5("\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"充電式\"\r");
    const QByteArray lamp = big5("\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    ASSERT_TRUE(writeBytes(path, tools + lamp + "\n"));
    const RewriteResult result = rewriteLighting(KeptRecords::Verbatim);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(readAllBytes(path), tools + "\r\n" + big5(kNewLighting));
}

TEST_F(TempRewriteTest, PredicateChoosesTheKeptRecords)
{
    ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
    // The predicate returns true for the records to keep. One of the six is kept, five go, and the
    // empty list puts nothing in their place.
    const RewriteResult result = 暫存重寫(
        path, temp, 13, [](const QStringList& fields) { return fields.value(0) == QStringLiteral("房租"); }, {});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.kept, 1);
    EXPECT_EQ(result.removed, 5);
    QByteArray premises = big5(kOthersRequoted);
    premises.truncate(premises.indexOf("\r\n") + 2);
    EXPECT_EQ(readAllBytes(path), premises);
}

TEST_F(TempRewriteTest, CountsRecordsOfAKind)
{
    // Asked before the file exists: a missing file holds 0 records and is not an error.
    EXPECT_EQ(countRecordsWithKey(path, 13, 0, QStringLiteral("照明設備")), 0);
    ASSERT_TRUE(writeBytes(path, big5(kCatalogue)));
    const std::pair<const char16_t*, int> counts[] = {
        {u"照明設備", 2},
        {u"房租", 1},
        {u"工具用品", 1},
        {u"其他", 0},
    };
    for (const auto& [key, count] : counts)
        EXPECT_EQ(countRecordsWithKey(path, 13, 0, QString::fromUtf16(key)), count);
    // Field 1 is the name, so just one of the two lighting records matches.
    EXPECT_EQ(countRecordsWithKey(path, 13, 1, QStringLiteral("吊燈")), 1);
}

} // namespace
