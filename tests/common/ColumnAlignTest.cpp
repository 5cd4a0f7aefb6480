/*
 * Pins how alignColumns turns rows of cells into lines padded with spaces. A column is as wide as
 * its widest cell plus one, counted in CP950 bytes, where a Chinese character takes two and an
 * ASCII one takes one. Line widths are therefore measured with cp950Length and not with the size
 * of the QString.
 */
#include "ColumnAlign.h"

#include "Cp950.h"

#include <gtest/gtest.h>

namespace {

QString spaces(int n) { return QString(n, u' '); }

TEST(ColumnAlign, CatalogueListPadsFourColumnsAndLeavesTheLastAsItIs)
{
    // Entries first, header last, as the catalogue table holds them.
    const QVector<QStringList> rows{
        {QStringLiteral("電鑽"), "1500", "1", "", "1500"},
        {QStringLiteral("梯子"), "800", "2", QStringLiteral("鋁製"), "2300"},
        {QStringLiteral("名稱"), QStringLiteral("金額"), QStringLiteral("數量"), QStringLiteral("備註"),
         QStringLiteral("累積費用")},
    };
    // The 4 limits the padding to the first four columns. 備註 makes the fourth one 4 + 1 wide, so
    // an empty remark becomes five spaces.
    const QStringList lines = alignColumns(rows, 4);
    const QStringList expected{
        QStringLiteral("電鑽 ") + "1500 " + "1" + spaces(4) + spaces(5) + "1500",
        QStringLiteral("梯子 ") + "800" + spaces(2) + "2" + spaces(4) + QStringLiteral("鋁製 ") + "2300",
        QStringLiteral("名稱 金額 數量 備註 累積費用"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(ColumnAlign, SiteListPadsEveryColumnOneMoreThanItsWidestCell)
{
    const QVector<QStringList> rows{
        {QStringLiteral("攤位"), "12000", "400"},
        {QStringLiteral("店面"), "9000", "300"},
        {QStringLiteral("項目"), QStringLiteral("每月"), QStringLiteral("每天")},
    };
    const QStringList lines = alignColumns(rows);
    for (const QString& line : lines)
        EXPECT_EQ(cp950Length(line), 5 + 6 + 5) << line.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("攤位 12000 400  "));
    EXPECT_EQ(lines[2], QStringLiteral("項目 每月  每天 "));
}

TEST(ColumnAlign, ChineseAndAsciiLineUpByBytes)
{
    const QVector<QStringList> rows{
        {QStringLiteral("十二個中文字的設備名稱長長"), "1"},
        {"ascii name", "22"},
        {QStringLiteral("名稱"), QStringLiteral("金額")},
    };
    const QStringList lines = alignColumns(rows);
    for (const QString& line : lines)
        EXPECT_EQ(cp950Length(line), 27 + 5);
    // The second column starts at the same byte offset on every line.
    const QStringList second{"1    ", "22   ", QStringLiteral("金額 ")};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(lines[i].endsWith(second[i])) << lines[i].toStdString();
        // chopped counts characters while cp950Length counts bytes: 金額 and its space are 3
        // characters but 5 bytes. The 13-character name sets the 27, as 13 * 2 + 1.
        EXPECT_EQ(cp950Length(lines[i].chopped(second[i].size())), 27) << lines[i].toStdString();
    }
}

TEST(ColumnAlign, MissingCellsCountAsEmpty)
{
    const QVector<QStringList> rows{{"a"}, {"bb", "c"}};
    EXPECT_EQ(alignColumns(rows), (QStringList{"a  " + spaces(2), "bb c "}));
}

TEST(ColumnAlign, WidthHeldInOneByteNeverCutsOrWraps)
{
    const QString wide(300, u'x');
    const QString chinese = QStringLiteral("中").repeated(200); // 400 bytes
    // The column stops growing at 255 + 1 bytes: "short" gets 5 + 251 = 256, the 255-byte cell
    // gets one space, and the cells of 300 and 400 bytes stay whole with no space after them.
    const QVector<QStringList> rows{{wide, "1"}, {"short", "2"}, {chinese, "3"}, {QString(255, u'y'), "4"}};
    const QStringList lines = alignColumns(rows);
    EXPECT_EQ(lines[0], wide + "1 ");
    EXPECT_EQ(lines[1], "short" + spaces(251) + "2 ");
    EXPECT_EQ(lines[2], chinese + "3 ");
    EXPECT_EQ(lines[3], QString(255, u'y') + " 4 ");
}

} // namespace
