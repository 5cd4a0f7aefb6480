/*
 * Checks the equipment category table against fixed prefixes and words, then looks the words up
 * the other way. A category's index in the table, its k and the result of categoryOfWord for its
 * word must be the same number.
 */
#include "Categories.h"

#include <gtest/gtest.h>

namespace {

TEST(Categories, TableHoldsTheTenCategoriesInOrder)
{
    const char16_t* prefixes[] = {u"工具", u"裝修", u"電器", u"桌椅", u"宣傳",
                                  u"文具", u"照明", u"機械", u"清潔", u"其他"};
    const char16_t* words[] = {u"工具用品", u"裝修裝飾", u"電器用品", u"桌椅設備", u"招牌宣傳",
                               u"文具用品", u"照明設備", u"機械設備", u"清潔用具", u"其他"};
    const auto& table = equipmentCategories();
    for (int k = 0; k < kEquipmentCategoryCount; ++k) {
        SCOPED_TRACE(k);
        const Category& c = table[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.k, k);
        EXPECT_EQ(c.prefix, QString::fromUtf16(prefixes[k]));
        EXPECT_EQ(c.word, QString::fromUtf16(words[k]));
        EXPECT_EQ(categoryOfWord(c.word), k);
    }
}

TEST(Categories, OnlyAnExactEquipmentWordNamesACategory)
{
    // The whole word has to match: 工具, the prefix of category 0, is refused, and so is 其他 with a
    // blank before or inside it.
    const QString notEquipment[] = {
        rawMaterialsWord(),     goodsWord(), premisesWord(), QStringLiteral("其 他"), QStringLiteral(" 其他"),
        QStringLiteral("工具"), QString(),
    };
    for (const QString& word : notEquipment) {
        SCOPED_TRACE(word.toStdString());
        EXPECT_EQ(categoryOfWord(word), -1);
    }
    EXPECT_EQ(rawMaterialsWord(), QStringLiteral("製造材料"));
    EXPECT_EQ(goodsWord(), QStringLiteral("出售商品"));
    EXPECT_EQ(premisesWord(), QStringLiteral("房租"));
}

} // namespace
