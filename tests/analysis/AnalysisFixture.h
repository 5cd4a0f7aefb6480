#pragma once

#include "Analysis.h"

#include <QString>

// Rows as the user types them: name, price, quantity and the include box (goods: the sale price).
inline CostRow costRow(const char* name, const char* price, const char* quantity, bool included = true,
                       const char* salePrice = "")
{
    CostRow row;
    row.name = QString::fromUtf8(name);
    row.price = QString::fromUtf8(price);
    row.quantity = QString::fromUtf8(quantity);
    row.salePrice = QString::fromUtf8(salePrice);
    row.included = included;
    return row;
}

// A small shop: two tools, a lamp not counted, a material and two goods, rent and staff.
inline Analysis smallShop()
{
    Analysis a;
    a.tables[0] = {costRow("鐵鎚", "120", "2"), costRow("鋸子", "350.5", "1")};
    a.tables[6] = {costRow("檯燈", "800", "1", false)};
    a.tables[kMaterialsTable] = {costRow("麵粉", "45", "10")};
    a.tables[kGoodsTable] = {costRow("麵包", "12", "30", true, "20"), costRow("蛋糕", "100", "2", true, "80")};
    BasicPart& b = a.basic;
    b.基本租金[0] = QStringLiteral("店面");
    b.基本租金[1] = QStringLiteral("15000");
    b.基本租金[3] = QStringLiteral("30000");
    b.員工費用[1] = QStringLiteral("25000");
    b.員工費用[2] = QStringLiteral("2");
    b.員工費用[3] = QStringLiteral("50000");
    b.基本勾選[0] = true;
    b.基本勾選[5] = true;
    b.tableShown = {true, false, true};
    a.回收年 = QStringLiteral("1年");
    a.回收月 = QStringLiteral("6月");
    return a;
}
