#pragma once

#include <QString>

#include <array>
#include <vector>

// One whole analysis as the user entered it. Every cell keeps its text as the window shows it:
// the record file and the printed sheet hold texts, and a cell's number is read from its text
// with the lenient parse wherever a figure needs it.

// The cost tables by index: the ten equipment categories by k, then the materials and the goods.
inline constexpr int kEquipmentTableCount = 10;
inline constexpr int kMaterialsTable = 10;
inline constexpr int kGoodsTable = 11;
inline constexpr int kCostTableCount = 12;

inline constexpr bool isCostTable(int table) { return table >= 0 && table < kCostTableCount; }
inline constexpr bool isEquipmentTable(int table) { return table >= 0 && table < kEquipmentTableCount; }

// The cells of a cost-table row. The sale price and the profit are the goods' own; the other
// tables leave them empty.
enum class CostColumn { Name, Price, Quantity, Total, SalePrice, Profit, Remark };

struct CostRow {
    QString name;
    QString price;
    QString quantity;
    QString total;
    QString salePrice;
    QString profit;
    QString remark;
    bool included = false;

    QString& operator[](CostColumn column);
    const QString& operator[](CostColumn column) const;
    friend bool operator==(const CostRow&, const CostRow&) = default;
};

// The cell arrays of the basic table, by the element index each cell has in the window.
enum class BasicArray { 基本租金, 使用電費, 使用水費, 員工費用, 包吃費, 包住費, 住宿開銷 };
inline constexpr int kBasicArrayCount = 7;
// The element count of each array: 9 for 基本租金 and 員工費用, 4 for the others.
int basicArraySize(BasicArray array);

// The three tables of the basic frame, each shown once its panel has been filled in.
enum class BasicTable { Premises, Utilities, Staff };

struct BasicPart {
    // 0 the kind of premises (店面 / 攤位), 1 monthly rent, 2 daily rent, 3 deposit, 4 transfer
    // fee, 5 address, 6 remark, 7 and 8 the two phone numbers.
    std::array<QString, 9> 基本租金;
    // Electricity, water, meals, lodging rent and lodging costs: 1 monthly, 2 daily, 3 remark.
    std::array<QString, 4> 使用電費, 使用水費, 包吃費, 包住費, 住宿開銷;
    // 1 wage per person, 2 head count, 3 wages, 4 meal cost per person and day, 6 monthly staff
    // cost, 7 daily staff cost, 8 remark.
    std::array<QString, 9> 員工費用;
    // 0 rent, 1 deposit, 2 transfer fee, 3 electricity, 4 water, 5 staff, 6 meals, 7 lodging rent,
    // 8 lodging costs.
    std::array<bool, 9> 基本勾選{};
    // Which of the premises, utilities and staff tables are shown (by BasicTable).
    std::array<bool, 3> tableShown{};

    // The cell of that element; none (nullptr, or the empty text) for an element the array does
    // not have.
    QString* cellAt(BasicArray array, int element);
    const QString& cell(BasicArray array, int element) const;
    friend bool operator==(const BasicPart&, const BasicPart&) = default;
};

struct Analysis {
    BasicPart basic;
    std::array<std::vector<CostRow>, kCostTableCount> tables;
    QString 預估金額 = QStringLiteral("0");
    QString 回收年 = QStringLiteral("年");
    QString 回收月 = QStringLiteral("月");
    // While the materials section is open its amount counts toward the total investment.
    bool materialsOpen = false;

    friend bool operator==(const Analysis&, const Analysis&) = default;
};
