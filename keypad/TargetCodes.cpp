/*
 * Builds one fixed table of the cells that can be edited and finds an entry by its code. Each
 * entry tells the code's column, its category or row table, whether a point may be typed, what a
 * confirm works out and which totals it starts. The table is built at the first call and not
 * changed afterwards, so the pointers handed out stay valid.
 */
#include "TargetCodes.h"

#include <algorithm>

namespace {

std::vector<TargetCode> buildTable()
{
    // Equipment category k has the code k for its quantity and 10 + k for its amount: category 3
    // gives 3 and 13. Only the quantities refuse the point.
    std::vector<TargetCode> t;
    for (int k = 0; k < 10; ++k)
        t.push_back({k, CellColumn::EquipmentQuantity, k, -1, false, ConfirmRule::None, TotalsTimer::Equipment, -1});
    for (int k = 0; k < 10; ++k)
        t.push_back({10 + k, CellColumn::EquipmentAmount, k, -1, true, ConfirmRule::None, TotalsTimer::Equipment, -1});

    const struct {
        int code;
        CellColumn column;
        int rowTable;
    } rows[] = {
        {20, CellColumn::MaterialAmount, 0}, {21, CellColumn::MaterialQuantity, 0}, {22, CellColumn::GoodsAmount, 1},
        {23, CellColumn::GoodsQuantity, 1},  {24, CellColumn::GoodsPrice, 1},
    };
    for (const auto& r : rows)
        t.push_back({r.code, r.column, -1, -1, true, ConfirmRule::None, TotalsTimer::Materials, r.rowTable});

    // The deposit and the transfer fee count in the basic total when ticked, so their confirm
    // starts the basic totals like every other basic cell.
    const struct {
        int code;
        CellColumn column;
        // The last digit of the code, except for water, where 45 and 46 are elements 1 and 2.
        // Element 3 of Staff has no entry, being a product that the confirm computes.
        int element;
        ConfirmRule rule;
    } basic[] = {
        {31, CellColumn::Rent, 1, ConfirmRule::MonthlyToDaily},
        {32, CellColumn::Rent, 2, ConfirmRule::DailyToMonthly},
        {33, CellColumn::Rent, 3, ConfirmRule::None},
        {34, CellColumn::Rent, 4, ConfirmRule::None},
        {41, CellColumn::Electricity, 1, ConfirmRule::MonthlyToDaily},
        {42, CellColumn::Electricity, 2, ConfirmRule::DailyToMonthly},
        {45, CellColumn::Water, 1, ConfirmRule::MonthlyToDaily},
        {46, CellColumn::Water, 2, ConfirmRule::DailyToMonthly},
        {51, CellColumn::Staff, 1, ConfirmRule::StaffProducts},
        {52, CellColumn::Staff, 2, ConfirmRule::StaffProducts},
        {54, CellColumn::Staff, 4, ConfirmRule::StaffProducts},
        {61, CellColumn::Lodging, 1, ConfirmRule::MonthlyToDaily},
        {62, CellColumn::Lodging, 2, ConfirmRule::DailyToMonthly},
        {71, CellColumn::LodgingCosts, 1, ConfirmRule::MonthlyToDaily},
        {72, CellColumn::LodgingCosts, 2, ConfirmRule::DailyToMonthly},
    };
    for (const auto& b : basic)
        t.push_back({b.code, b.column, -1, b.element, true, b.rule, TotalsTimer::Basic, -1});
    return t;
}

}  // namespace

const std::vector<TargetCode>& 目標代碼表()
{
    static const std::vector<TargetCode> table = buildTable();
    return table;
}

const TargetCode* findTargetCode(int code)
{
    const auto& table = 目標代碼表();
    const auto it = std::find_if(table.begin(), table.end(), [code](const TargetCode& t) { return t.code == code; });
    return it == table.end() ? nullptr : &*it;
}
