/*
 * Checks how registerCategoryWord keeps a file of category words, one quoted word per line. A word
 * that is absent is appended and reported as Added, a listed one leaves the file alone, and
 * trouble with the file or the word gives Failed. The tests compare raw bytes, so quoting, CRLF
 * line ends and the encoding all count.
 */
#include "CategoryRegistry.h"
#include "Categories.h"
#include "Fixtures.h"
#include "QtPrinting.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Registry : public ::testing::Test {
protected:
    Registration add(const char* word) { return registerCategoryWord(path, QString::fromUtf8(word)); }
    std::optional<QByteArray> bytes() const { return readAllBytes(path); }
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order of declaration, and this one reads
    // dir.path().
    QString path = QDir(dir.path()).filePath(kRegistryFile);
};

TEST_F(Registry, TheFirstWordCreatesTheFileWithOneQuotedLine)
{
    EXPECT_EQ(add("房租"), Registration::Added);
    EXPECT_EQ(bytes(), big5("\"房租\"\r\n"));
}

TEST_F(Registry, AListedWordLeavesTheFileByteForByte)
{
    add("房租");
    add("工具用品");
    const auto before = bytes();
    EXPECT_EQ(add("工具用品"), Registration::AlreadyListed);
    EXPECT_EQ(add("房租"), Registration::AlreadyListed);
    EXPECT_EQ(bytes(), before);
}

TEST_F(Registry, EveryKindGetsItsOwnLineInTheOrderOfFirstUse)
{
    QStringList words;
    for (const Category& c : equipmentCategories())
        words << c.word;
    words << rawMaterialsWord() << goodsWord() << premisesWord();
    // The expected bytes grow in the same order as the calls, so a sorted or regrouped file would
    // fail. Added for each word also requires that no two categories share one.
    QByteArray expected;
    for (const QString& w : words) {
        EXPECT_EQ(registerCategoryWord(path, w), Registration::Added) << w.toStdString();
        expected += "\"" + toCp950(w) + "\"\r\n";
    }
    EXPECT_EQ(registerCategoryWord(path, premisesWord()), Registration::AlreadyListed);
    EXPECT_EQ(registerCategoryWord(path, words[0]), Registration::AlreadyListed);
    EXPECT_EQ(bytes(), expected);
}

TEST_F(Registry, TheTestIsExactCharacterForCharacter)
{
    add("房租");
    // A space before or after makes a different word; nothing is trimmed on either side of the
    // comparison.
    EXPECT_EQ(add(" 房租"), Registration::Added);
    EXPECT_EQ(add("房租 "), Registration::Added);
    EXPECT_EQ(bytes(), big5("\"房租\"\r\n\" 房租\"\r\n\"房租 \"\r\n"));
}

TEST_F(Registry, AnUnreadableOrUnwritableRegistryRegistersNothing)
{
    add("房租");
    {
        // Held for this block only, because bytes() below has to read the file again. A failed
        // read must not pass for an empty registry, or the listed word would be overwritten.
        const UnreadableFile locked(dir.path(), path);
        EXPECT_EQ(add("工具用品"), Registration::Failed);
    }
    EXPECT_EQ(bytes(), big5("\"房租\"\r\n"));

    // A folder in place of the file can be neither read nor written as one.
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("資料夾"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(registerCategoryWord(folder, premisesWord()), Registration::Failed);
    // A quote inside the word would end the quoted field early, so it is refused.
    EXPECT_EQ(registerCategoryWord(path, QStringLiteral("引\"號")), Registration::Failed);
}

// One damaged line must not hide the words after it: each line is one word, whatever it holds.
TEST_F(Registry, ADamagedLineHidesNoWordAfterIt)
{
    // An unclosed quote still gives its word and a second field is ignored. The blank line lists
    // nothing, so its row repeats a word from the first line.
    const struct {
        const char* what;
        const char* line;
        const char* itsWord; // what the damaged line still lists
    } cases[] = {
        {"unclosed quote", "\"工具用品\r\n", "工具用品"},
        {"field too many", "\"工具用品\",\"多\"\r\n", "工具用品"},
        {"blank line", "\r\n", "房租"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = big5("\"房租\"\r\n") + big5(c.line) + big5("\"照明設備\"\r\n\"其他\"\r\n");
        ASSERT_TRUE(writeBytes(path, file));
        for (const char* word : {"房租", c.itsWord, "照明設備", "其他"})
            EXPECT_EQ(add(word), Registration::AlreadyListed) << word;
        EXPECT_EQ(add("電器用品"), Registration::Added);
        EXPECT_EQ(add("電器用品"), Registration::AlreadyListed);
        // The damaged line stays as it was; the new word is added after the old bytes.
        EXPECT_EQ(bytes(), file + big5("\"電器用品\"\r\n"));
    }
}

} // namespace
