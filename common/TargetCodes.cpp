/*
 * Numbers the editable cells and holds a table that says how the cell of each code behaves.
 * targetCodeOf computes a code from a column and an index, and buildTable takes its codes from
 * there, so the numbering stands in one place. The table is built once, on first use, and
 * findTargetCode searches it. A new cell therefore needs both a number in targetCodeOf and an
 * entry in buildTable.
 */
#include "TargetCodes.h"

#include <algorithm>

// The index is not checked: Staff with index 3 gives 53, which has no entry in the table, and
// findTargetCode returns nullptr for it. Electricity and water share the forties, so their
// elements 1 and 2 are 41 and 42, and 45 and 46.
int targetCodeOf(CellColumn column, int index)
{
    switch (column) {
    case CellColumn::EquipmentQuantity:
        return index;
    case CellColumn::EquipmentAmount:
        return 10 + index;
    case CellColumn::MaterialAmount:
        return 20;
    case CellColumn::MaterialQuantity:
        return 21;
    case CellColumn::GoodsAmount:
        return 22;
    case CellColumn::GoodsQuantity:
        return 23;
    case CellColumn::GoodsPrice:
        return 24;
    case CellColumn::Rent:
        return 30 + index;
    case CellColumn::Electricity:
        return 40 + index;
    case CellColumn::Water:
        return 44 + index;
    case CellColumn::Staff:
        return 50 + index;
    case CellColumn::Lodging:
        return 60 + index;
    case CellColumn::LodgingCosts:
        return 70 + index;
    }
    return -1;
}

namespace {

// The entries are pushed in ascending order of code: 0 to 9, 10 to 19, 20 to 24, then 31 to 72
// with gaps. Nothing sorts them afterwards, so a new entry must be put in its place.
std::vector<TargetCode> buildTable()
{
    std::vector<TargetCode> t;
    // These ten are the only entries with the point key off.
    for (int k = 0; k < 10; ++k)
        t.push_back({targetCodeOf(CellColumn::EquipmentQuantity, k), CellColumn::EquipmentQuantity, k, -1, false,
                     ConfirmRule::None, TotalsTimer::Equipment, -1});
    for (int k = 0; k < 10; ++k)
        t.push_back({targetCodeOf(CellColumn::EquipmentAmount, k), CellColumn::EquipmentAmount, k, -1, true,
                     ConfirmRule::None, TotalsTimer::Equipment, -1});

    const struct {
        CellColumn column;
        int rowTable;
    } rows[] = {
        {CellColumn::MaterialAmount, 0}, {CellColumn::MaterialQuantity, 0}, {CellColumn::GoodsAmount, 1},
        {CellColumn::GoodsQuantity, 1},  {CellColumn::GoodsPrice, 1},
    };
    for (const auto& r : rows)
        t.push_back(
            {targetCodeOf(r.column), r.column, -1, -1, true, ConfirmRule::None, TotalsTimer::Materials, r.rowTable});

    // The deposit and the transfer fee count in the basic total when ticked, so their confirm
    // starts the basic totals like every other basic cell.
    const struct {
        CellColumn column;
        int element;
        ConfirmRule rule;
    } basic[] = {
        {CellColumn::Rent, 1, ConfirmRule::MonthlyToDaily},
        {CellColumn::Rent, 2, ConfirmRule::DailyToMonthly},
        {CellColumn::Rent, 3, ConfirmRule::None},
        {CellColumn::Rent, 4, ConfirmRule::None},
        {CellColumn::Electricity, 1, ConfirmRule::MonthlyToDaily},
        {CellColumn::Electricity, 2, ConfirmRule::DailyToMonthly},
        {CellColumn::Water, 1, ConfirmRule::MonthlyToDaily},
        {CellColumn::Water, 2, ConfirmRule::DailyToMonthly},
        {CellColumn::Staff, 1, ConfirmRule::StaffProducts},
        {CellColumn::Staff, 2, ConfirmRule::StaffProducts},
        {CellColumn::Staff, 4, ConfirmRule::StaffProducts},
        {CellColumn::Lodging, 1, ConfirmRule::MonthlyToDaily},
        {CellColumn::Lodging, 2, ConfirmRule::DailyToMonthly},
        {CellColumn::LodgingCosts, 1, ConfirmRule::MonthlyToDaily},
        {CellColumn::LodgingCosts, 2, ConfirmRule::DailyToMonthly},
    };
    for (const auto& b : basic)
        t.push_back({targetCodeOf(b.column, b.element), b.column, -1, b.element, true, b.rule, TotalsTimer::Basic, -1});
    return t;
}

} // namespace

const std::vector<TargetCode>& 目標代碼表()
{
    static const std::vector<TargetCode> table = buildTable();
    return table;
}

// The pointer leads into the static table, which does not change once built, so it stays valid
// after the call and the caller must not delete it.
const TargetCode* findTargetCode(int code)
{
    const auto& table = 目標代碼表();
    const auto it = std::find_if(table.begin(), table.end(), [code](const TargetCode& t) { return t.code == code; });
    return it == table.end() ? nullptr : &*it;
}
