#include "LineFraming.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace {

QStringList allFields(const QByteArray& bytes)
{
    FieldReader reader(bytes);
    QStringList fields;
    while (std::optional<QString> field = reader.nextField())
        fields.append(*field);
    EXPECT_TRUE(reader.atEnd());
    return fields;
}

struct FieldsCase {
    const char* name;
    QByteArray bytes;
    QStringList fields;
};

class FieldReaderFields : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(FieldReaderFields, TakesFieldsOneAfterAnotherAcrossLineEnds)
{
    EXPECT_EQ(allFields(GetParam().bytes), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FieldReaderFields,
    ::testing::Values(
        FieldsCase{"Empty", QByteArray(), {}},
        FieldsCase{"QuotedAndBare", big5("\"電鍋\",1200,2\r\n\"二手\"\r\n"),
                   {QStringLiteral("電鍋"), "1200", "2", QStringLiteral("二手")}},
        FieldsCase{"BareLineFeedOnly", "\"a\",1\n2,\"b\"\n", {"a", "1", "2", "b"}},
        FieldsCase{"BareFieldsTrimmed", " 12 ,\t3\t\r\n  x y  \r\n", {"12", "3", "x y"}},
        FieldsCase{"QuotedKeepsBlanksAndCommas", "\" a, b \" , \"\"\r\n", {" a, b ", ""}},
        FieldsCase{"EmptyBareFields", ",,\r\n", {"", "", ""}},
        FieldsCase{"CommaBeforeLineEnd", "a,\r\nb\r\n", {"a", "", "b"}},
        FieldsCase{"NoFinalLineEnd", "\"a\",5", {"a", "5"}},
        FieldsCase{"QuotedFieldSpansLines", "\"one\r\ntwo\",3\r\n", {"one\r\ntwo", "3"}},
        FieldsCase{"TextAfterClosingQuoteIgnored", "\"a\"xyz,\"b\"\r\n", {"a", "b"}},
        FieldsCase{"QuoteInsideBareFieldStays", "ab\"c,d\r\n", {"ab\"c", "d"}},
        FieldsCase{"UnterminatedQuoteEndsReading", "\"a\",\"bc", {"a"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Three 13-field records: equipment with Chinese text, premises with bare codes, and one whose
// fields straddle its line ends.
QByteArray threeRecords()
{
    return big5("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\"\r\n"
                "\"房租\",0,0,1,\"500\",\"\",\"\",\"台北市\",\"02\",\"\",\"\",\"\",\"\"\r\n"
                "\"其他\",\"梯子\",800,2\r\n1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\"\r\n");
}

TEST(FieldReaderRecords, SplitsRecordsAndKeepsTheirExactBytes)
{
    const QByteArray bytes = threeRecords();
    FieldReader reader(bytes);
    const std::vector<Record> records = reader.readRecords(13);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(reader.sawCutShortRecord());
    EXPECT_TRUE(reader.atEnd());

    EXPECT_EQ(records[0].fields.value(1), QStringLiteral("電鍋"));
    EXPECT_EQ(records[0].fields.value(12), QStringLiteral("二手"));
    EXPECT_EQ(records[1].fields.mid(0, 5),
              (QStringList{QStringLiteral("房租"), "0", "0", "1", "500"}));
    EXPECT_EQ(records[1].fieldBytes.value(7), big5("台北市"));
    EXPECT_EQ(records[2].fields.value(4), QStringLiteral("1600"));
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

TEST(FieldReaderRecords, CutShortLastRecordIsFlaggedAndReadingStops)
{
    const struct {
        const char* what;
        QByteArray tail;
    } tails[] = {
        {"too few fields", "\"工具\",\"x\",1\r\n"},
        {"unterminated quote", "\"工具\",\"x"},
        {"stray blank line", "\r\n"},
    };
    for (const auto& t : tails) {
        SCOPED_TRACE(t.what);
        const QByteArray bytes = threeRecords() + t.tail;
        FieldReader reader(bytes);
        EXPECT_EQ(reader.readRecords(13).size(), 3u);
        EXPECT_TRUE(reader.sawCutShortRecord());
        EXPECT_TRUE(reader.atEnd());

        FieldReader stepping(bytes);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(stepping.nextRecord(13)->complete);
        const std::optional<Record> last = stepping.nextRecord(13);
        ASSERT_TRUE(last.has_value());
        EXPECT_FALSE(last->complete);
        EXPECT_EQ(last->raw, t.tail);
        EXPECT_FALSE(stepping.nextRecord(13).has_value());
        EXPECT_FALSE(stepping.nextField().has_value());
    }
}

TEST(FieldReaderRecords, NonPositiveFieldCountReadsNothing)
{
    FieldReader reader("\"a\"\r\n");
    EXPECT_TRUE(reader.readRecords(0).empty());
    EXPECT_FALSE(reader.nextRecord(-1).has_value());
}

TEST(LineWriter, BuildsTheFramedLine)
{
    LineWriter w;
    w.text(QStringLiteral("電器用品")).text(QStringLiteral("電鍋")).number(1200).number(2).whole(2400);
    for (int i = 0; i < 7; ++i)
        w.text(QString());
    w.text(QStringLiteral("二手"));
    EXPECT_EQ(w.line(), QStringLiteral("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\""));
    EXPECT_EQ(w.bytes(), big5("\"電器用品\",\"電鍋\",1200,2,2400,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二手\"\r\n"));

    LineWriter numbers;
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
    FieldReader reader(*w.bytes() + *w.bytes());
    const std::vector<Record> records = reader.readRecords(5);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].fields, texts + QStringList{"1234.5"});
}

TEST(LineWriter, RefusesWhatWouldBreakTheLine)
{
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
    // Line breaks inside a quoted text are framing-safe: the reader takes them back.
    EXPECT_TRUE(LineWriter().text(QStringLiteral("第一行\r\n第二行")).bytes().has_value());
}

TEST(StorableText, RefusesSeparatorsQuotesLineEndsAndUnencodable)
{
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("電鍋 二手"), true}, {QString(), true},
        {QStringLiteral("a,b"), false},    {QStringLiteral("a\"b"), false},
        {QStringLiteral("a\rb"), false},   {QStringLiteral("a\nb"), false},
        {QStringLiteral("😀"), false},      {QStringLiteral("电"), false},
    };
    for (const auto& [text, storable] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(isStorableText(text), storable);
    }
}

} // namespace
