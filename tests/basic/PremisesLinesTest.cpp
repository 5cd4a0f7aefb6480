/*
 * Checks the functions that turn premises answers into one line of the catalogue and turn such
 * lines back into a table and a padded list. Writing goes from PremisesAnswers to CP950 bytes, or
 * to no value if the text cannot be stored. Reading fills a SiteTable in file order and puts the
 * heading in the row after the last entry, while the list shows the heading first and the newest
 * entry next, so positions and rows run in opposite directions. Widths are counted in bytes of the
 * file's encoding. The last part lets an append fail half way and checks that the file is left as
 * it was.
 */
#include "PremisesLines.h"
#include "Cp950.h"
#include "Fixtures.h"
#include "QtPrinting.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds a line as the program writes it: the word, three bare codes, the quoted rent and the
// rest. The argument rest must bring its own quotes and commas and hold eight fields, since 5 + 8
// makes the 13 a whole line needs. Codes and rent are passed as text so that a case can hold
// values the program would not write.
QByteArray premises(const char* need, const char* tenure, const char* mode, const char* rent, const char* rest)
{
    return big5("\"房租\",") + need + "," + tenure + "," + mode + ",\"" + big5(rent) + "\"," + big5(rest) + "\r\n";
}

// Deposit, fee, address, phone 1, phone 2, two empty fields and the note.
const char* kNothingElse = R"("","","","","","","","")";

// The codes stand without quotes and all other fields keep theirs even when empty. The second
// answer sets neither premises nor rentMode and gets 0 for both, which pins their defaults.
TEST(PremisesLine, StoresThirteenFieldsWithBareCodesInCp950)
{
    PremisesAnswers stall;
    stall.need = 0;
    stall.premises = 0;
    stall.rentMode = 1;
    stall.rent = QStringLiteral("500");
    EXPECT_EQ(premisesLine(stall), big5(R"("房租",0,0,1,"500","","","","","","","","")"
                                        "\r\n"));

    PremisesAnswers shop;
    shop.need = 1;
    shop.rent = QStringLiteral("15000");
    shop.deposit = QStringLiteral("30000");
    shop.fee = QStringLiteral("50000");
    shop.address = QStringLiteral("台北市中山路100號");
    shop.phone1 = QStringLiteral("02-2345-6789");
    shop.note = QStringLiteral("近捷運站");
    EXPECT_EQ(premisesLine(shop),
              big5(R"("房租",1,0,0,"15000","30000","50000","台北市中山路100號","02-2345-6789","","","","近捷運站")"
                   "\r\n"));
}

// A quote would end its field early, and the emoji cannot be encoded. The function then gives no
// value, so the caller has nothing to append and must tell the user.
TEST(PremisesLine, RefusesTextThatWouldBreakTheFile)
{
    for (const QString& bad : {QStringLiteral("5\"00"), QStringLiteral("Ｘ😀")}) {
        PremisesAnswers a;
        a.address = bad;
        EXPECT_FALSE(premisesLine(a).has_value()) << bad.toStdString();
    }
}

TEST(SiteTable, ReadsEachPremisesLineIntoItsColumns)
{
    const struct {
        // The nine columns are item, monthly rent, daily rent, deposit, fee, address, two phones
        // and note. The two empty fields before the note are not taken over. Mode 0 means a
        // monthly rent and divides by 30, cutting the rest: 1000 gives 33. Mode 1 means a daily
        // rent and multiplies: 250 gives 7500. A need code other than 0 or 1 leaves the item empty
        // but keeps the rent.
        QByteArray line;
        const char* columns[9];
    } cases[] = {
        {premises("0", "0", "0", "9000", R"("18000","5000","東區","111","222","","","角間")"),
         {"攤位", "9000", "300", "18000", "5000", "東區", "111", "222", "角間"}},
        {premises("1", "0", "0", "1000", kNothingElse), {"店面", "1000", "33", "", "", "", "", "", ""}},
        {premises("1", "0", "1", "250", kNothingElse), {"店面", "7500", "250", "", "", "", "", "", ""}},
        // Owned premises keep no rent, deposit or fee, whatever the line holds.
        {premises("0", "1", "0", "777", R"("1","2","自宅","3","4","","","5")"),
         {"攤位", "", "", "", "", "自宅", "3", "4", "5"}},
        {premises("2", "0", "0", "100", kNothingElse), {"", "100", "3", "", "", "", "", "", ""}},
        // Codes written back as quoted text by another kind's rewrite read the same.
        {big5(R"("房租","1","0","1","20","","","","","","","","")"
              "\r\n"),
         {"店面", "600", "20", "", "", "", "", "", ""}},
        // The rent is read leniently and made whole, halves to even.
        {premises("0", "0", "0", " 9000 ", kNothingElse), {"攤位", "9000", "300", "", "", "", "", "", ""}},
        {premises("0", "0", "0", "100.5", kNothingElse), {"攤位", "100", "3", "", "", "", "", "", ""}},
        {premises("0", "0", "0", "101.5", kNothingElse), {"攤位", "102", "3", "", "", "", "", "", ""}},
        {premises("0", "0", "0", "12ab", kNothingElse), {"攤位", "12", "0", "", "", "", "", "", ""}},
        {premises("0", "0", "0", "", kNothingElse), {"攤位", "0", "0", "", "", "", "", "", ""}},
        // Out of the 32-bit range, or no rent mode: the rent columns stay empty.
        {premises("0", "0", "0", "99999999999", kNothingElse), {"攤位", "", "", "", "", "", "", "", ""}},
        {premises("0", "0", "5", "100", R"("8","9","","","","","","")"), {"攤位", "", "", "8", "9", "", "", "", ""}},
        // A daily rent whose month passes 32 bits is not wrapped.
        {premises("1", "0", "1", "2000000000", kNothingElse),
         {"店面", "60000000000", "2000000000", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        const SiteTable t = readSiteTable(c.line);
        // Checked before the columns, because a line that was not accepted would make the nine
        // comparisons meaningless.
        ASSERT_EQ(t.count, 1) << fromCp950(c.line).toStdString();
        for (int col = 0; col < 9; ++col)
            EXPECT_EQ(t.rows.at(0, col), QString::fromUtf8(c.columns[col]))
                << fromCp950(c.line).toStdString() << " column " << col;
        // The heading sits in the row just after the last entry, here row 1, so the row numbered
        // count is never a site.
        EXPECT_EQ(t.rows.at(1, 0), QStringLiteral("項目"));
        EXPECT_EQ(t.rows.at(1, 8), QStringLiteral("備註"));
    }
}

TEST(SiteTable, SkipsOtherKindsAndStopsCleanlyAtACutShortLine)
{
    // Two whole premises lines with a tool line between them, then a last one that ends after six
    // fields. The tool line takes no row, the cut line is dropped, and the second site lands in
    // row 1 with the heading in row 2.
    const QByteArray file = premises("0", "0", "0", "100", kNothingElse)
                            + big5(R"("工具用品","鐵鎚","100","1","","","","","","","","","備註")"
                                   "\r\n")
                            + premises("1", "0", "0", "200", kNothingElse) + big5(R"("房租",0,0,0,"300","")");
    const SiteTable t = readSiteTable(file);
    EXPECT_EQ(t.count, 2);
    EXPECT_EQ(t.rows.at(1, 1), QStringLiteral("200"));
    EXPECT_EQ(t.rows.at(2, 0), QStringLiteral("項目"));
    EXPECT_EQ(readSiteTable(QByteArray()).count, 0);
}

// A damaged line hides no site after it.
TEST(SiteTable, ADamagedLineShiftsNoSiteAfterIt)
{
    const char* const damaged[] = {
        R"("房租",0,0,0,"100","","","","","","","","",)", // a separator comma, no line end
        R"("房租",0,0,0,"100","","","東區","","","","","角間)"
        "\r\n", // a quote left open
        R"("房租",0,0,0,"100")"
        "\r\n", // too few fields
        "\r\n",
    };
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        // Each damaged line stands between two whole ones and is followed by a line end. Reading
        // must find its way again at that line end; counting fields on across it would push the
        // last site's values into wrong columns.
        const QByteArray file = premises("0", "0", "0", "100", kNothingElse) + big5(line) + "\r\n"
                                + premises("1", "0", "0", "200", R"("","","西門町","","","","","")");
        const SiteTable t = readSiteTable(file);
        // Whether the damaged line itself counts as a site is left open, so the count may be 2 or
        // more. The last entry is found from the count, and it must be complete.
        ASSERT_GE(t.count, 2);
        EXPECT_EQ(t.rows.at(t.count - 1, 1), QStringLiteral("200"));
        EXPECT_EQ(t.rows.at(t.count - 1, 5), QStringLiteral("西門町"));
        EXPECT_EQ(t.rows.at(t.count, 0), QStringLiteral("項目"));
    }
}

TEST(SiteTable, MoreLinesThanTheTableHoldsKeepTheHeaderInItsRow)
{
    QByteArray file;
    // Writes 1502 lines whose rents are their own numbers, so a row shows which line it came from.
    // The first 1500 are kept and the last two are dropped, which leaves row 1500 free for the
    // heading.
    for (int i = 0; i < SiteTable::kMaxEntries + 2; ++i)
        file += premises("0", "0", "0", QByteArray::number(i).constData(), kNothingElse);
    const SiteTable t = readSiteTable(file);
    ASSERT_EQ(t.count, 1500);
    EXPECT_EQ(t.rows.at(1499, 1), QStringLiteral("1499"));
    EXPECT_EQ(t.rows.at(1500, 0), QStringLiteral("項目"));
    const QStringList lines = siteListLines(t);
    ASSERT_EQ(lines.size(), 1501);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("項目")));
    // The row is the count less the position: position 1 gives 1500 - 1 = 1499, the newest entry
    // kept, and position 1500 gives row 0.
    EXPECT_EQ(siteRowOfListPosition(t, int(lines.size()), 1), 1499);
    EXPECT_EQ(siteRowOfListPosition(t, int(lines.size()), 1500), 0);
}

// Holds a monthly rent, a daily rent and owned premises, so that filled, computed and empty cells
// all occur in the list.
class SiteList : public ::testing::Test {
protected:
    // Three premises A, B, C in file order.
    SiteTable three = readSiteTable(premises("0", "0", "0", "9000", R"("18000","","東區","111","","","","")")
                                    + premises("1", "0", "1", "250", R"("","","西門町","","","","","")")
                                    + premises("1", "1", "0", "777", R"("","","自宅","222","","","","")"));
};

// Every cell is filled to one byte more than its column's widest cell, a Chinese character
// counting two bytes; the header comes first and the newest entry next.
TEST_F(SiteList, LinesArePaddedByByteWidthHeaderFirstThenNewest)
{
    // The address column, for example, is 7 bytes wide: 西門町 takes 6, plus one. The deposit column
    // is 6, from 18000, which is wider than its heading of 4 bytes. The second phone and the note
    // are in the table but not in the list.
    const QStringList expected = {
        QStringLiteral("項目 每月 每天 押金  轉讓費 地址   電話1 "),
        QStringLiteral("店面                        自宅   222   "),
        QStringLiteral("店面 7500 250               西門町       "),
        QStringLiteral("攤位 9000 300  18000        東區   111   "),
    };
    EXPECT_EQ(siteListLines(three), expected);
    EXPECT_TRUE(siteListLines(readSiteTable(QByteArray())).isEmpty());
}

TEST_F(SiteList, APositionMapsToTheEntryItShows)
{
    // Position 0 is the heading and gives -1, as do a negative position and one past the last
    // line. In between, the row is 3 less the position.
    const struct {
        int position;
        int row;
    } cases[] = {{0, -1}, {-1, -1}, {1, 2}, {2, 1}, {3, 0}, {4, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(siteRowOfListPosition(three, 4, c.position), c.row) << c.position;
    // Lines left from an earlier read that found nothing show no entry.
    EXPECT_EQ(siteRowOfListPosition(readSiteTable(QByteArray()), 4, 1), -1);
}

TEST(SiteListWidth, ACellPastTheByteCounterIsShownWholeAndUnpadded)
{
    // 130 characters of two bytes each make 260 bytes, more than the 255 a single byte can count.
    const QByteArray address = QByteArray(130, 'x').replace("x", big5("路"));
    const SiteTable t =
        readSiteTable(premises("0", "0", "0", "1", kNothingElse) + big5("\"房租\",0,0,0,\"2\",\"\",\"\",\"") + address
                      + "\",\"9\",\"\",\"\",\"\",\"\"\r\n");
    const QStringList lines = siteListLines(t);
    ASSERT_EQ(lines.size(), 3);
    const QString longAddress = fromCp950(address);
    EXPECT_EQ(lines[1], QStringLiteral("攤位 2    0                ") + longAddress + QStringLiteral("9     "));
    // The other lines fill the address column to the largest width a byte can count, plus one.
    EXPECT_EQ(cp950Length(lines[2]), 5 + 5 + 5 + 5 + 7 + 256 + 6);
    EXPECT_EQ(cp950Length(lines[0]), 5 + 5 + 5 + 5 + 7 + 256 + 6);
}

// Writes beyond a file size limit fail part way, as on a full disk.
class FileSizeLimit {
public:
    // The signal must be ignored before the limit is set, because by default a write past the
    // limit ends the process; once ignored, the write just fails. Only the soft limit is lowered,
    // which lets the destructor raise it again. The limit holds for the whole process, so an
    // object of this type should live only around the one call it is meant for.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first and the signal handling second. In the other order, a write
    // between the two steps could still end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    // The values found at construction, put back at the end so that later tests run under the
    // limits they would have had anyway.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(CatalogueAppend, AHalfWrittenLineIsTakenBackOut)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(catalogueFileName());
    const QByteArray before = premises("0", "0", "0", "100", kNothingElse);
    ASSERT_TRUE(writeBytes(path, before));
    const QByteArray line = premises("1", "0", "0", "200", kNothingElse);
    {
        // The limit leaves room for ten bytes of the new line, so the write starts and then fails.
        // Leaving those bytes behind would damage the next line appended, so they have to be cut
        // off again.
        const FileSizeLimit limit(rlim_t(before.size() + 10));
        EXPECT_EQ(appendBytes(path, line), Appended::Failed);
    }
    EXPECT_EQ(readAllBytes(path), before);

    // The same failure on a file that did not exist: taking the bytes back must also remove the
    // file, not leave an empty one.
    const QString fresh = QDir(dir.path()).filePath(QStringLiteral("新檔"));
    {
        const FileSizeLimit limit(10);
        EXPECT_EQ(appendBytes(fresh, line), Appended::Failed);
    }
    EXPECT_FALSE(fileExists(fresh));

    // With the limit lifted, the same line goes in whole, which shows that the failure left
    // nothing that hinders a later append.
    EXPECT_EQ(appendBytes(path, line), Appended::Done);
    EXPECT_EQ(readAllBytes(path), before + line);
}

} // namespace
