/*
 * Holds an analysis together with the figures derived from it and keeps the two in step through
 * edits. A cost-table edit changes the row, refreshes that row's entry in rowFigures_, then the
 * table's sums, the sums over several tables and the summary, and only then emits changed.
 * rowFigures_ runs parallel to the rows of value_.tables, so both must have the same length and
 * order. Basic edits refresh the basic total but leave the summary on the last published one until
 * publishBasicTotal runs.
 */
#include "AnalysisDocument.h"

#include "TextTable.h"

namespace {

// The cells of the basic table that hold words, not amounts: changing one of them works no total
// out.
bool isWordCell(BasicArray array, int element)
{
    if (array == BasicArray::基本租金)
        return element == 0 || element >= 5;
    if (array == BasicArray::員工費用)
        return element == 8;
    // In the four-cell arrays only the remark, element 3, is words.
    return element == 3;
}

// Works a row's total, and a goods row's profit, out of its cells.
void workOutRow(CostRow& row, bool goods)
{
    row.total = rowTotalText(row.price, row.quantity);
    if (goods)
        row.profit = goodsProfitText(row.price, row.salePrice, row.quantity);
}

} // namespace

AnalysisDocument::AnalysisDocument(QObject* parent) : QObject(parent)
{
    looks_.fill(TotalsLook::Design);
    // The figures are filled from the fresh analysis at once, so figures() can be read before the
    // first edit. rowFigures_ needs no filling, as the tables start without rows.
    figures_ = figuresOf(value_);
}

TotalsLook AnalysisDocument::tableLook(int table) const
{
    return isCostTable(table) ? looks_[static_cast<size_t>(table)] : TotalsLook::Design;
}

bool AnalysisDocument::validRow(int table, int row) const
{
    return isCostTable(table) && row >= 0
           && static_cast<size_t>(row) < value_.tables[static_cast<size_t>(table)].size();
}

int AnalysisDocument::addRow(int table, CostRow row)
{
    if (!isCostTable(table))
        return -1;
    auto& rows = value_.tables[static_cast<size_t>(table)];
    const int index = static_cast<int>(rows.size());
    // Tested before anything is stored, so a refused row leaves the table, its figures and its
    // look unchanged.
    if (!TextTable::validRow(index))
        return -1;
    const bool goods = table == kGoodsTable;
    workOutRow(row, goods);
    // The figures must be taken before the next line moves the row away, since its texts cannot be
    // relied on afterwards.
    rowFigures_[static_cast<size_t>(table)].push_back(rowFigures(row, goods));
    rows.push_back(std::move(row));
    looks_[static_cast<size_t>(table)] = TotalsLook::Worked;
    tableFigures(table);
    tell(AnalysisPart::Table, table);
    return index;
}

void AnalysisDocument::removeRow(int table, int row)
{
    if (!validRow(table, row))
        return;
    auto& rows = value_.tables[static_cast<size_t>(table)];
    auto& figures = rowFigures_[static_cast<size_t>(table)];
    rows.erase(rows.begin() + row);
    // Erased at the same index as the row; otherwise the later rows would be summed with their
    // neighbours' figures.
    figures.erase(figures.begin() + row);
    if (rows.empty())
        looks_[static_cast<size_t>(table)] = TotalsLook::Emptied;
    tableFigures(table);
    tell(AnalysisPart::Table, table);
}

void AnalysisDocument::setCell(int table, int row, CostColumn column, const QString& text)
{
    if (!validRow(table, row))
        return;
    CostRow& r = value_.tables[static_cast<size_t>(table)][static_cast<size_t>(row)];
    r[column] = text;
    // Only these three columns feed the total and the profit. Text set into Total or Profit stays
    // as given until one of the three is set again, and the sums do not read it, because
    // rowFigures works from price, sale price and quantity.
    if (column == CostColumn::Price || column == CostColumn::Quantity || column == CostColumn::SalePrice)
        workOutRow(r, table == kGoodsTable);
    rowChanged(table, row);
}

void AnalysisDocument::setIncluded(int table, int row, bool included)
{
    if (!validRow(table, row))
        return;
    value_.tables[static_cast<size_t>(table)][static_cast<size_t>(row)].included = included;
    rowChanged(table, row);
}

// Expects a row index already checked by the caller. The row's figures come first because
// tableFigures sums them, and the signal comes last so that listeners read finished figures.
void AnalysisDocument::rowChanged(int table, int row)
{
    const CostRow& r = value_.tables[static_cast<size_t>(table)][static_cast<size_t>(row)];
    rowFigures_[static_cast<size_t>(table)][static_cast<size_t>(row)] = rowFigures(r, table == kGoodsTable);
    tableFigures(table);
    tell(AnalysisPart::Table, table, row);
}

// Needs rowFigures_ to be up to date for this table. An equipment table makes the sums of the ten
// categories run again from the first row, as they are one running sum rounded at each step and
// cannot be adjusted by a difference. Tables 10 and 11 only need their two finished sums added.
void AnalysisDocument::tableFigures(int table)
{
    const size_t t = static_cast<size_t>(table);
    figures_.tables[t] = costTableFigures(value_.tables[t], rowFigures_[t]);
    if (isEquipmentTable(table))
        equipmentSums(value_.tables, rowFigures_, figures_);
    else
        materialsSums(figures_);
    summaryWorked_ = true;
    summary();
}

void AnalysisDocument::setBasicCell(BasicArray array, int element, const QString& text)
{
    QString* cell = value_.basic.cellAt(array, element);
    if (!cell)
        return;
    *cell = text;
    // A new address refreshes the figures and tells the views but does not mark the totals as
    // worked out; a new monthly rent does.
    basicChanged(!isWordCell(array, element));
}

void AnalysisDocument::basicChanged(bool amounts)
{
    if (amounts) {
        basicWorked_ = true;
        summaryWorked_ = true;
    }
    basicFiguresKeepingPublished();
    tell(AnalysisPart::Basic);
}

void AnalysisDocument::setBasicIncluded(int box, bool included)
{
    if (box < 0 || static_cast<size_t>(box) >= value_.basic.基本勾選.size())
        return;
    value_.basic.基本勾選[static_cast<size_t>(box)] = included;
    basicChanged(true);
}

// The basic monthly total follows the cells at once; the summary keeps adding the total as the
// basic totals last showed it, until they run again.
void AnalysisDocument::basicFiguresKeepingPublished()
{
    // basicFigures overwrites both totals, so the published one is set aside and put back. With
    // 5000 published and the rent raised by 1000, basicMonthly becomes 6000 while basicPublished
    // stays 5000.
    const double published = figures_.basicPublished;
    basicFigures(value_.basic, figures_);
    figures_.basicPublished = published;
}

// Here basicPublished catches up with basicMonthly, and the summary is worked out after it. No
// changed signal is emitted, so the caller has to read figures() itself.
void AnalysisDocument::publishBasicTotal()
{
    basicWorked_ = true;
    summaryWorked_ = true;
    basicFigures(value_.basic, figures_);
    summary();
}

void AnalysisDocument::setBasicTableShown(BasicTable table, bool shown)
{
    value_.basic.tableShown[static_cast<size_t>(table)] = shown;
    tell(AnalysisPart::Basic);
}

// The global function is called with the :: prefix because this member of the same name hides it.
void AnalysisDocument::applyStaffProducts()
{
    ::applyStaffProducts(value_.basic);
    basicChanged(true);
}

// No figure depends on the estimate, so nothing is worked out before the signal.
void AnalysisDocument::setEstimate(const QString& text)
{
    value_.預估金額 = text;
    tell(AnalysisPart::Summary);
}

void AnalysisDocument::setPayback(const QString& years, const QString& months)
{
    value_.回收年 = years;
    value_.回收月 = months;
    summaryWorked_ = true;
    summary();
    tell(AnalysisPart::Summary);
}

void AnalysisDocument::setMaterialsOpen(bool open)
{
    value_.materialsOpen = open;
    summaryWorked_ = true;
    summary();
    tell(AnalysisPart::Summary);
}

void AnalysisDocument::load(Analysis analysis)
{
    value_ = std::move(analysis);
    bool anyRows = false;
    for (int t = 0; t < kCostTableCount; ++t) {
        auto& rows = value_.tables[static_cast<size_t>(t)];
        // A row beyond the 16-bit row count is left out, as adding it would be refused.
        if (rows.size() > static_cast<size_t>(TextTable::kLastRow) + 1)
            rows.resize(static_cast<size_t>(TextTable::kLastRow) + 1);
        auto& figures = rowFigures_[static_cast<size_t>(t)];
        figures.clear();
        figures.reserve(rows.size());
        const bool goods = t == kGoodsTable;
        // The rows are only read here: their saved total and profit texts stay, while the figures
        // come from price, sale price and quantity.
        for (const CostRow& row : rows)
            figures.push_back(rowFigures(row, goods));
        // Marks the table for one run of settleLoadedTotals; an empty table has nothing to settle,
        // and a mark left from an earlier load is cleared.
        loadedUnsettled_[static_cast<size_t>(t)] = !rows.empty();
        if (!rows.empty()) {
            looks_[static_cast<size_t>(t)] = TotalsLook::Worked;
            anyRows = true;
        }
        figures_.tables[static_cast<size_t>(t)] = costTableFigures(rows, figures);
    }
    equipmentSums(value_.tables, rowFigures_, figures_);
    materialsSums(figures_);
    // Sets basicPublished as well, so the summary below starts from the loaded basic total without
    // waiting for publishBasicTotal.
    basicFigures(value_.basic, figures_);
    // The basic frame opens for a basic line or an estimate other than the fresh one, and its
    // totals are then worked out.
    const auto& shown = value_.basic.tableShown;
    if (shown[0] || shown[1] || shown[2] || value_.預估金額 != QStringLiteral("0"))
        basicWorked_ = true;
    if (basicWorked_ || anyRows)
        summaryWorked_ = true;
    summary();
    tell(AnalysisPart::Whole);
}

bool AnalysisDocument::settleLoadedTotals(int table)
{
    if (!isCostTable(table) || !loadedUnsettled_[static_cast<size_t>(table)])
        return false;
    // Cleared first, so a second call returns false until another load. The sums need no new run,
    // as they never came from the saved texts. No signal is emitted; the true result tells the
    // caller that the row texts were worked out again.
    loadedUnsettled_[static_cast<size_t>(table)] = false;
    for (CostRow& row : value_.tables[static_cast<size_t>(table)])
        workOutRow(row, table == kGoodsTable);
    return true;
}

void AnalysisDocument::summary()
{
    // Takes basicPublished, not basicMonthly, and must therefore run after the equipment,
    // materials and published totals are set.
    figures_.summary = summaryFigures(figures_.equipmentAmount, figures_.materialsAmount, figures_.basicPublished,
                                      value_.materialsOpen, value_.回收年, value_.回收月);
}

void AnalysisDocument::tell(AnalysisPart part, int table, int row) { emit changed({part, table, row}); }
