#pragma once

#include <QString>

#include <array>

// The ten equipment categories by index k, and the category words of the other kinds of
// catalogue line.
struct Category {
    int k;
    QString prefix; // the two characters that start the names of the category's controls
    QString word;   // field 1 of the category's catalogue lines
};

inline constexpr int kEquipmentCategoryCount = 10;

const std::array<Category, kEquipmentCategoryCount>& equipmentCategories();

// k of the equipment category whose word is exactly word, or -1.
int categoryOfWord(const QString& word);


QString rawMaterialsWord(); // 製造材料
QString goodsWord();        // 出售商品
QString premisesWord();     // 房租
