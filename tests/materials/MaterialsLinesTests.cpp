/*
 * Checks catalogue lines down to the byte, and the whole-number totals in them. Single entries go
 * through materialLine and goodsLine, whole tables through the two rewriting functions, and the
 * expected lines are converted to code page 950 before the comparison. Products and profits are
 * rounded to the nearest whole number, halves to the even one.
 */
#include "Cp950.h"
#include "MaterialsLines.h"

#include <gtest/gtest.h>

namespace {

QByteArray big5(const char* utf8) { return toCp950(QString::fromUtf8(utf8)); }
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

TEST(MaterialLine, KeepsWhatWasTypedAndStoresTheNearestWholeTotal)
{
    // 12.5 x 3 = 37.5 goes to the even neighbour, 38.
    EXPECT_EQ(materialLine(u("麵粉"), u("12.5"), u("3"), u("中筋")),
              big5("\"製造材料\",\"麵粉\",\"12.5\",\"3\",38,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"中筋\"\r\n"));
    // Amounts are not checked: what is no number counts as 0 in the total and is kept as typed.
    EXPECT_EQ(materialLine(QString(), u("約 5 元"), QString(), QString()),
              big5("\"製造材料\",\"\",\"約 5 元\",\"\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
}

TEST(GoodsLine, StoresPurchaseTotalAndAProfitThatMayBeNegative)
{
    EXPECT_EQ(goodsLine(u("汽水"), u("12"), u("3"), u("10"), u("冰的")),
              big5("\"出售商品\",\"汽水\",\"12\",\"3\",\"10\",36,-6,\"\",\"\",\"\",\"\",\"\",\"冰的\"\r\n"));
    // 6.5 x 5 = 32.5 goes down to 32, and the profit (10 - 6.5) x 5 = 17.5 goes up to 18, the even
    // neighbour in both cases.
    EXPECT_EQ(goodsLine(u("茶葉蛋"), u("6.5"), u("5"), u("10"), QString()),
              big5("\"出售商品\",\"茶葉蛋\",\"6.5\",\"5\",\"10\",32,18,\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
}

TEST(CatalogueTotals, AreWholeNumbersOfSixtyFourBits)
{
    // 2.5 becomes 2 and 3.5 becomes 4, while a product beyond 64 bits stops at the largest value
    // instead of wrapping round.
    const struct {
        const char *a, *b;
        qint64 product;
    } cases[] = {
        {"2.5", "1", 2},
        {"3.5", "1", 4},
        {"-2.5", "1", -2},
        {"100000", "100000", 10000000000LL},
        {"99999999999999999999", "99999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeProduct(u(c.a), u(c.b)), c.product) << c.a << " x " << c.b;
    // The order is purchase price, selling price, quantity: (10 - 12) x 3 = -6. The next profit,
    // 200000 x 100000, would not fit into 32 bits.
    EXPECT_EQ(wholeProfit(u("12"), u("10"), u("3")), -6);
    EXPECT_EQ(wholeProfit(u("100000"), u("300000"), u("100000")), 20000000000LL);
}

TEST(CatalogueLines, TextThatCannotStandInTheFileRefusesTheLine)
{
    // A quote inside a name would end its field early, and the Hangul note below has no code in
    // the code page.
    EXPECT_FALSE(materialLine(u("半\"斤"), u("1"), u("1"), QString()));
    EXPECT_FALSE(goodsLine(u("汽水"), u("1"), u("1"), u("2"), u("한")));
}

TEST(RewrittenLines, FollowCatalogueOrderAndLeaveOutEmptyNames)
{
    TextTable materials(materials_catalogue::kColumns);
    const char* rows[][4] = {{"糖", "30", "2", "二砂"}, {"", "9", "9", "刪掉"}, {"鹽", "1.5", "4", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            materials.set(r, c, u(rows[r][c]));
    materials.set(3, 0, u("名稱")); // the header row, past the entries, is never written

    // The middle one of the three entries has no name, so two lines remain, with totals worked out
    // anew: 30 x 2 = 60 and 1.5 x 4 = 6.
    const auto lines = rewrittenMaterialLines(materials, 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], big5("\"製造材料\",\"糖\",\"30\",\"2\",60,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"二砂\"\r\n"));
    EXPECT_EQ(lines[1], big5("\"製造材料\",\"鹽\",\"1.5\",\"4\",6,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));

    TextTable goods(goods_catalogue::kColumns);
    const char* entries[][5] = {{"豆漿", "8", "10", "15", "小杯"}, {"米漿", "9", "4", "8", "大杯"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            goods.set(r, c, u(entries[r][c]));
    // The totals are 8 x 10 = 80 and 9 x 4 = 36, the profits (15 - 8) x 10 = 70 and (8 - 9) x 4 =
    // -4.
    const auto goodsLines = rewrittenGoodsLines(goods, 2);
    ASSERT_EQ(goodsLines.size(), 2u);
    EXPECT_EQ(goodsLines[0],
              big5("\"出售商品\",\"豆漿\",\"8\",\"10\",\"15\",80,70,\"\",\"\",\"\",\"\",\"\",\"小杯\"\r\n"));
    EXPECT_EQ(goodsLines[1],
              big5("\"出售商品\",\"米漿\",\"9\",\"4\",\"8\",36,-4,\"\",\"\",\"\",\"\",\"\",\"大杯\"\r\n"));
}

} // namespace
