#pragma once

#include <vector>

// Which column of which table a keypad target code edits, and what its confirm does after the
// cell has become a plain number. No widgets: the keypad maps a column to its label array, and
// the tables whose cells open the keypad give it the code of the cell's column.
enum class CellColumn {
    EquipmentQuantity, // P數量 of equipment category k
    EquipmentAmount,   // P金額 of equipment category k
    MaterialAmount,    // 材料金額
    MaterialQuantity,  // 材料數量
    GoodsAmount,       // 商品金額, the purchase price
    GoodsQuantity,     // 商品數量
    GoodsPrice,        // 商品售價, the selling price
    Rent,              // 基本租金
    Electricity,       // 使用電費
    Water,             // 使用水費
    Staff,             // 員工費用
    Lodging,           // 包住費
    LodgingCosts,      // 住宿開銷
};

enum class ConfirmRule {
    None,
    MonthlyToDaily, // element 2 = element 1 / 30, truncated toward zero
    DailyToMonthly, // element 1 = element 2 x 30
    StaffProducts,  // wages, staff cost and meals from wage, head count and meal cost
};

enum class TotalsTimer { Equipment, Materials, Basic };

struct TargetCode {
    int code;
    CellColumn column;
    int category;    // equipment category k for codes 0 to 19, else -1
    int element;     // the basic table's fixed element; -1 where the cell is row 編輯列
    bool takesPoint; // the point key types "." (and lights up)
    ConfirmRule rule;
    TotalsTimer timer; // switched on by the confirm
    int rowTable;      // 0 materials, 1 goods for codes 20 to 24, else -1
};

// The code that a cell of `column` sets in 輸入目標: `index` is the category k of an equipment
// column and the element of a basic one; the materials and goods columns have one code each.
int targetCodeOf(CellColumn column, int index = 0);

// The forty codes, in ascending order.
const std::vector<TargetCode>& 目標代碼表();

// The entry of a code, or nullptr for a value that no cell sets.
const TargetCode* findTargetCode(int code);

// The keys of 數字按鈕: 0 to 9 are the digits.
namespace keys {
inline constexpr int kConfirm = 10;
inline constexpr int kPoint = 11;
inline constexpr int kBackspace = 12;
inline constexpr int kClear = 13;
inline constexpr int kCount = 14;
} // namespace keys
