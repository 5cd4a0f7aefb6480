/*
 * Tests the reading and writing of comma-separated CP950 lines. FieldReader steps through raw
 * bytes and hands out a Record with decoded fields, field bytes and the untouched line;
 * DecodedRecords walks the same input decoded as a whole and must agree with it. LineWriter builds
 * such a line from texts and numbers, and its output is fed back to FieldReader. The line is the
 * unit throughout: a line end closes a record even inside an open quote, so damage in one line
 * can't reach the next.
 */
#include "LineFraming.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace {

// The fields of every line, records of three fields, and a check that the lines' bytes are the
// input's, each byte in exactly one of them, and that the input decoded as a whole gives the same
// fields line for line.
std::vector<QStringList> lineFields(const QByteArray& bytes)
{
    FieldReader reader(bytes);
    DecodedRecords decoded(bytes);
    std::vector<QStringList> lines;
    QByteArray joined;
    // Both readers advance in step, one line per turn. DecodedRecords must give as many lines as
    // FieldReader, so it is asked once more after the loop and has to refuse.
    while (std::optional<Record> record = reader.nextRecord(3)) {
        // A record never holds more fields than were asked for, so complete is the same as having
        // exactly three. Short lines are still returned here, flagged as incomplete.
        EXPECT_EQ(record->complete, record->fields.size() == 3);
        EXPECT_EQ(record->fields.size(), record->fieldBytes.size());
        EXPECT_TRUE(decoded.next(3));
        QStringList whole;
        for (QStringView field : decoded.fields())
            whole.append(field.toString());
        EXPECT_EQ(whole, record->fields);
        EXPECT_EQ(decoded.complete(), record->complete);
        lines.push_back(record->fields);
        joined += record->raw;
    }
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(decoded.next(3));
    // Joining the raw pieces must rebuild the input, line ends, ignored text and surplus fields
    // included. A rewrite that copies raw lines depends on this.
    EXPECT_EQ(joined, bytes);
    return lines;
}

// The name becomes part of the test's name, so it has to be unique in the list and made of
// letters, digits or underscores, as GoogleTest demands.
struct LinesCase {
    const char* name;
    QByteArray bytes;
    std::vector<QStringList> lines;
};

class FieldReaderLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(FieldReaderLines, TakesOneRecordALine) { EXPECT_EQ(lineFields(GetParam().bytes), GetParam().lines); }

// Blanks around a bare field are dropped and those inside quotes are kept. A quote counts as one
// only at the start of a field: after the open quote in "one ends with its line, two" on the next
// line is a bare field that keeps its quote. With three fields asked for, 1,2,3,4,"5 gives 1, 2, 3
// and the rest is skipped up to the line end, open quote or not. A line of blanks has no field,
// while two commas alone make three empty ones.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FieldReaderLines,
    ::testing::Values(LinesCase{"Empty", QByteArray(), {}},
                      LinesCase{"QuotedAndBare",
                                big5("\"電鍋\",1200,2\r\n\"二手\"\r\n"),
                                {{QStringLiteral("電鍋"), "1200", "2"}, {QStringLiteral("二手")}}},
                      LinesCase{"BareLineFeedOnly", "\"a\",1\n2,\"b\"\n", {{"a", "1"}, {"2", "b"}}},
                      LinesCase{"LoneCarriageReturnEndsALine", "a\rb\r\n", {{"a"}, {"b"}}},
                      LinesCase{"BareFieldsTrimmed", " 12 ,\t3\t\r\n  x y  \r\n", {{"12", "3"}, {"x y"}}},
                      LinesCase{"QuotedKeepsBlanksAndCommas", "\" a, b \" , \"\"\r\n", {{" a, b ", ""}}},
                      LinesCase{"EmptyBareFields", ",,\r\n", {{"", "", ""}}},
                      LinesCase{"CommaBeforeLineEnd", "a,\r\nb\r\n", {{"a", ""}, {"b"}}},
                      LinesCase{"NoFinalLineEnd", "\"a\",5", {{"a", "5"}}},
                      LinesCase{"QuoteLeftOpenEndsAtTheLineEnd", "\"one\r\ntwo\",3\r\n", {{"one"}, {"two\"", "3"}}},
                      LinesCase{"TextAfterClosingQuoteIgnored", "\"a\"xyz,\"b\"\r\n", {{"a", "b"}}},
                      LinesCase{"QuoteInsideBareFieldStays", "ab\"c,d\r\n", {{"ab\"c", "d"}}},
                      LinesCase{"UnterminatedQuoteAtTheEnd", "\"a\",\"bc", {{"a", "bc"}}},
                      LinesCase{"FieldsBeyondTheRecordPassedOver", "1,2,3,4,\"5\r\n6\r\n", {{"1", "2", "3"}, {"6"}}},
                      LinesCase{"BlankLinesHoldNoField", "\r\n \t\r\n\n", {{}, {}, {}}},
                      // A lead byte cut off by a quote, a separator, a blank or a line end is damaged
                      // alone; the character after it is read as it stands.
                      LinesCase{"LeadByteBeforeEveryBoundary",
                                "\"a\xA4\",\xFF ,b\xA4\r\n\xA4\xA4\xA4\rx\n",
                                {{"a\uFFFD", "\uFFFD", "b\uFFFD"}, {"中\uFFFD"}, {"x"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Three 13-field records: equipment with Chinese text, premises with bare codes, and one whose
// fields are all bare or empty.
QByteArray threeRecords()
{
    // The third record has 5 fields up to 1600, then 7 empty bare ones between its 8 commas, which
    // puts 鋁製 at index 12 like the last field of the other two.
    return big5("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\"\r\n"
                "\"房租\",0,0,1,\"500\",\"\",\"\",\"台北市\",\"02\",\"\",\"\",\"\",\"\"\r\n"
                "\"其他\",\"梯子\",800,2,1600,,,,,,,,\"鋁製\"\r\n");
}

TEST(FieldReaderRecords, SplitsRecordsAndKeepsTheirExactBytes)
{
    const QByteArray bytes = threeRecords();
    FieldReader reader(bytes);
    // readRecords returns the complete records and leaves out short lines; sawCutShortRecord is
    // then the sign that something was left out.
    const std::vector<Record> records = reader.readRecords(13);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(reader.sawCutShortRecord());
    EXPECT_TRUE(reader.atEnd());

    EXPECT_EQ(records[0].fields.value(1), QStringLiteral("電鍋"));
    EXPECT_EQ(records[0].fields.value(12), QStringLiteral("二手"));
    EXPECT_EQ(records[1].fields.mid(0, 5), (QStringList{QStringLiteral("房租"), "0", "0", "1", "500"}));
    EXPECT_EQ(records[1].fieldBytes.value(7), big5("台北市"));
    EXPECT_EQ(records[2].fields.value(4), QStringLiteral("1600"));
    EXPECT_EQ(records[2].fields.value(5), QString());
    EXPECT_EQ(records[2].fields.value(12), QStringLiteral("鋁製"));

    QByteArray joined;
    for (const Record& r : records) {
        EXPECT_TRUE(r.complete);
        EXPECT_EQ(r.fields.size(), 13);
        EXPECT_TRUE(r.raw.endsWith("\r\n"));
        joined += r.raw;
    }
    EXPECT_EQ(joined, bytes);
    EXPECT_TRUE(records[2].raw.startsWith(big5("\"其他\"")));
}

// A damaged line is passed over alone: the records after it read as they would without it.
TEST(FieldReaderRecords, ShortLinesArePassedOverAndTheNextLineReads)
{
    const QByteArray after = big5("\"工具用品\",\"鎚\",1,1,1,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"後\"\r\n");
    const struct {
        const char* what;
        QByteArray damaged;
        int lines;
    } cases[] = {
        {"too few fields", "\"工具\",\"x\",1\r\n", 1},
        {"unterminated quote", "\"工具\",\"x,1,1,1\r\n", 1},
        {"stray blank line", "\r\n", 1},
        {"a record split over two lines",
         big5("\"其他\",\"梯子\",800,2\r\n1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\"\r\n"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = threeRecords() + c.damaged + after;
        FieldReader reader(bytes);
        const std::vector<Record> records = reader.readRecords(13);
        ASSERT_EQ(records.size(), 4u);
        EXPECT_EQ(records[3].raw, after);
        EXPECT_TRUE(reader.sawCutShortRecord());
        EXPECT_TRUE(reader.atEnd());

        // A second reader goes line by line, since nextRecord shows the short lines that
        // readRecords drops. Their raw bytes together must be the damaged piece, neither more nor
        // less.
        FieldReader stepping(bytes);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(stepping.nextRecord(13)->complete);
        QByteArray damaged;
        for (int i = 0; i < c.lines; ++i) {
            const std::optional<Record> line = stepping.nextRecord(13);
            ASSERT_TRUE(line.has_value());
            EXPECT_FALSE(line->complete);
            damaged += line->raw;
        }
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_TRUE(stepping.nextRecord(13)->complete);
        EXPECT_FALSE(stepping.nextRecord(13).has_value());
    }
}

TEST(FieldReaderRecords, NonPositiveFieldCountReadsNothing)
{
    // Input is left unread here, so an empty result from nextRecord doesn't by itself prove that
    // the end was reached.
    FieldReader reader("\"a\"\r\n");
    EXPECT_TRUE(reader.readRecords(0).empty());
    EXPECT_FALSE(reader.nextRecord(-1).has_value());
}

TEST(LineWriter, BuildsTheFramedLine)
{
    LineWriter w;
    w.text(QStringLiteral("電器用品")).text(QStringLiteral("電鍋")).number(1200).number(2).whole(2400);
    // Seven empty texts after the first five fields and before the remark bring the line to 13
    // fields; an empty text is written as a pair of quotes.
    for (int i = 0; i < 7; ++i)
        w.text(QString());
    w.text(QStringLiteral("二手"));
    EXPECT_EQ(w.line(),
              QStringLiteral("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""));
    // line() is the text without a line end; bytes() is the CP950 form with CR LF added.
    EXPECT_EQ(w.bytes(), big5("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\"\r\n"));

    LineWriter numbers;
    // Numbers are written in plain decimal: the sum's binary residue is rounded away, minus zero
    // loses its sign, and whole() takes values beyond 32 bits.
    numbers.number(0.1 + 0.2).number(-0.0).number(12.5).whole(-9000000000LL).bare(QStringLiteral("7"));
    EXPECT_EQ(numbers.line(), QStringLiteral("0.3,0,12.5,-9000000000,7"));
}

TEST(LineWriter, WrittenLineReadsBackFieldForField)
{
    const QStringList texts{QStringLiteral("房租"), QStringLiteral("台北市 中正區, 3樓"), QString(),
                            QStringLiteral("  空白  ")};
    LineWriter w;
    for (const QString& t : texts)
        w.text(t);
    w.number(1234.5);
    // The line is doubled so that the second copy reads correctly only if the first one's line end
    // closed it. The comma and the outer blanks survive because text() quotes them.
    FieldReader reader(*w.bytes() + *w.bytes());
    const std::vector<Record> records = reader.readRecords(5);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].fields, texts + QStringList{"1234.5"});
}

TEST(LineWriter, RefusesWhatWouldBreakTheLine)
{
    // The writing calls report nothing themselves. A bad value shows later, when bytes() comes
    // back empty, so a caller has to check that before using the result.
    const struct {
        const char* what;
        LineWriter writer;
    } cases[] = {
        {"quote in a text", LineWriter().text(QStringLiteral("a\"b"))},
        {"emoji", LineWriter().text(QStringLiteral("好😀"))},
        {"simplified character", LineWriter().text(QStringLiteral("电器"))},
        {"comma in a bare field", LineWriter().bare(QStringLiteral("1,5"))},
        {"line end in a bare field", LineWriter().bare(QStringLiteral("1\r\n"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.writer.bytes().has_value());
    }
    // The consent marker's statement keeps its line breaks inside its quoted text.
    EXPECT_TRUE(LineWriter().text(QStringLiteral("第一行\r\n第二行")).bytes().has_value());
}

TEST(StorableText, RefusesSeparatorsQuotesLineEndsAndUnencodable)
{
    // This check is stricter than LineWriter::text, which accepts a comma or a line break inside
    // its quotes. Passing the writer therefore doesn't mean that a text is storable.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("電鍋 二手"), true}, {QString(), true},
        {QStringLiteral("a,b"), false},      {QStringLiteral("a\"b"), false},
        {QStringLiteral("a\rb"), false},     {QStringLiteral("a\nb"), false},
        {QStringLiteral("😀"), false},        {QStringLiteral("电"), false},
    };
    for (const auto& [text, storable] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(isStorableText(text), storable);
    }
}

} // namespace
