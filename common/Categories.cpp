/*
 * Keeps the equipment categories in one fixed table, which categoryOfWord() searches, and gives
 * the words of the other catalogue kinds.
 */
#include "Categories.h"

const std::array<Category, kEquipmentCategoryCount>& equipmentCategories()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid; each k
    // equals its position here.
    static const std::array<Category, kEquipmentCategoryCount> table{{
        {0, QStringLiteral("工具"), QStringLiteral("工具用品")},
        {1, QStringLiteral("裝修"), QStringLiteral("裝修裝飾")},
        {2, QStringLiteral("電器"), QStringLiteral("電器用品")},
        {3, QStringLiteral("桌椅"), QStringLiteral("桌椅設備")},
        {4, QStringLiteral("宣傳"), QStringLiteral("招牌宣傳")},
        {5, QStringLiteral("文具"), QStringLiteral("文具用品")},
        {6, QStringLiteral("照明"), QStringLiteral("照明設備")},
        {7, QStringLiteral("機械"), QStringLiteral("機械設備")},
        {8, QStringLiteral("清潔"), QStringLiteral("清潔用具")},
        {9, QStringLiteral("其他"), QStringLiteral("其他")},
    }};
    return table;
}

// Compares with the word, not the prefix: 電器用品 gives 2, 電器 gives -1.
int categoryOfWord(const QString& word)
{
    for (const Category& c : equipmentCategories())
        if (c.word == word)
            return c.k;
    return -1;
}

QString rawMaterialsWord() { return QStringLiteral("製造材料"); }
QString goodsWord() { return QStringLiteral("出售商品"); }
QString premisesWord() { return QStringLiteral("房租"); }
