/*
 * Checks the conversion between text and CP950 bytes in both directions. Encoding reports through
 * a flag whether the whole text could be written and leaves out what could not; decoding puts
 * U+FFFD in place of damaged bytes and goes on. The byte length has to agree with the encoder for
 * text that encodes.
 */
#include "Cp950.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    // Becomes part of the test's name, which GoogleTest limits to letters, digits and underscores.
    const char* name;
    QString text;
    QByteArray bytes;
};

class Cp950Encode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Cp950Encode, EncodesAndDecodesBackToTheSameText)
{
    const EncodeCase& c = GetParam();
    // Starts at the opposite of the expected result, so the call has to set it.
    bool ok = false;
    EXPECT_EQ(toCp950(c.text, &ok), c.bytes);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(cp950Encodable(c.text));
    EXPECT_EQ(cp950Length(c.text), c.bytes.size());
    EXPECT_EQ(fromCp950(c.bytes), c.text);
}

// The bytes of the mixed text are split into two literals because a hex escape takes in the digits
// after it: "\xE7" followed by 2 would read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp950Encode,
    ::testing::Values(EncodeCase{"Empty", QString(), QByteArray()},
                      EncodeCase{"Ascii", QStringLiteral("ab 12,\"x\"\r\n"), QByteArray("ab 12,\"x\"\r\n")},
                      EncodeCase{"Chinese", QStringLiteral("中文"), QByteArray("\xA4\xA4\xA4\xE5")},
                      EncodeCase{"Mixed", QStringLiteral("電鍋2"),
                                 QByteArray("\xB9\x71\xC1\xE7"
                                            "2")},
                      // Second byte 0x5C, the backslash: must not be taken for ASCII.
                      EncodeCase{"TrailBackslash", QStringLiteral("﹏"), QByteArray("\xA1\x5C")},
                      EncodeCase{"Euro", QStringLiteral("€"), QByteArray("\xA3\xE1")}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusedCase {
    const char* name;
    QString text;
    QByteArray encodablePart;
    // A refused character counts as one byte although it yields none: 2 + 1 + 1 = 4 for the text
    // with the emoji in the middle, whose encoded part is 3 bytes long.
    int length;
};

class Cp950Refuse : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Cp950Refuse, ReportsFailureWithoutSubstituteCharacter)
{
    const RefusedCase& c = GetParam();
    bool ok = true;
    const QByteArray bytes = toCp950(c.text, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(cp950Encodable(c.text));
    EXPECT_EQ(bytes, c.encodablePart);
    EXPECT_FALSE(bytes.contains('?'));
    EXPECT_EQ(cp950Length(c.text), c.length);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp950Refuse,
                         ::testing::Values(RefusedCase{"Emoji", QStringLiteral("😀"), QByteArray(), 1},
                                           RefusedCase{"EmojiBetween", QStringLiteral("中😀a"),
                                                       QByteArray("\xA4\xA4"
                                                                  "a"),
                                                       4},
                                           RefusedCase{"Yen", QStringLiteral("¥"), QByteArray(), 1},
                                           RefusedCase{"Simplified", QStringLiteral("电a"), QByteArray("a"), 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Cp950Decode, DamagedBytesBecomeReplacementCharactersAndDecodingGoesOn)
{
    // The literal is split because c and d are hex digits and would be drawn into the escape
    // before them.
    EXPECT_EQ(fromCp950(QByteArray("ab\xFF\xFF"
                                   "cd")),
              QStringLiteral("ab\uFFFD\uFFFDcd"));
    // A lead byte cut off by the end of the input.
    EXPECT_EQ(fromCp950(QByteArray("\xA4\xA4\xA4")), QStringLiteral("中\uFFFD"));
}

TEST(Cp950Decode, LongTextConvertsWhole)
{
    // Longer than any one conversion buffer.
    const QString text = QStringLiteral("成本分析").repeated(2000);
    bool ok = false;
    const QByteArray bytes = toCp950(text, &ok);
    ASSERT_TRUE(ok);
    // Four characters of two bytes, 2000 times over, make 16000 bytes.
    EXPECT_EQ(bytes.size(), 16000);
    EXPECT_EQ(fromCp950(bytes), text);
}

} // namespace
