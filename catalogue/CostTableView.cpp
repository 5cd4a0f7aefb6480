/*
 * Mirrors one cost table of the document in its row controls. follow() writes plain cells and
 * include boxes at once, while rows whose worked cells are out of date wait in pending_ until
 * showWorkedCells() runs. shown_ is the row count the controls currently stand for; comparing it
 * with the document's count tells which rows to create or hide.
 */
#include "CostTableView.h"

#include <numeric>
#include <utility>

// cells[c] must show columns[c], and shownCount is kept by reference, so it has to outlive the
// view.
CostTableView::CostTableView(AnalysisDocument& document, int table, CostRowControls rows,
                             std::vector<CostColumn> columns, int& shownCount)
    : document_(document), table_(table), controls_(std::move(rows)), columns_(std::move(columns)), shown_(shownCount)
{
}

ControlArray<Label>* CostTableView::cellsOf(CostColumn column) const
{
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c] == column)
            return controls_.cells[c];
    return nullptr;
}

void CostTableView::follow(const AnalysisChange& change)
{
    if (change.part == AnalysisPart::Whole) {
        rebuild();
        return;
    }
    if (change.part != AnalysisPart::Table || change.table != table_)
        return;
    // A negative row means the number of rows may have changed; an equal count then leaves
    // everything as it is.
    if (change.row < 0) {
        rowsAddedOrRemoved();
    } else if (change.row < shown_) {
        showRow(change.row, false);
        // A row changed twice is queued twice, which only writes the same captions again.
        pending_.push_back(change.row);
    }
}

void CostTableView::rowsAddedOrRemoved()
{
    const int n = static_cast<int>(rows().size());
    if (n > shown_) {
        // A new row shows no figure until the totals timer has worked it out.
        for (int i = shown_; i < n; ++i) {
            controls_.create(i);
            for (size_t c = 0; c < columns_.size(); ++c)
                if (isWorked(columns_[c]))
                    if (Label* cell = controls_.cells[c]->at(i))
                        cell->setCaption(QString());
            showRow(i, false);
            pending_.push_back(i);
        }
        shown_ = n;
    } else if (n < shown_) {
        // The rows below a removed one move up with their cells and include boxes; the controls of
        // the last index are hidden, to be used again.
        for (int i = n; i < shown_; ++i)
            controls_.hide(i);
        shown_ = n;
        for (int i = 0; i < n; ++i)
            showRow(i, true);
        // Every remaining row has just shown its worked cells, and queued indices could now name
        // other rows.
        pending_.clear();
    }
}

void CostTableView::rebuild()
{
    const int n = static_cast<int>(rows().size());
    for (int i = n; i < shown_; ++i)
        controls_.hide(i);
    for (int i = 0; i < n; ++i) {
        controls_.create(i);
        showRow(i, true);
    }
    shown_ = n;
    pending_.clear();
}

void CostTableView::showRow(int i, bool worked)
{
    const std::vector<CostRow>& all = rows();
    if (i < 0 || static_cast<size_t>(i) >= all.size())
        return;
    const CostRow& row = all[static_cast<size_t>(i)];
    for (size_t c = 0; c < columns_.size(); ++c)
        if (worked || !isWorked(columns_[c]))
            if (Label* cell = controls_.cells[c]->at(i))
                cell->setCaption(row[columns_[c]]);
    if (CheckBox* box = controls_.include->at(i)) {
        following_ = true;
        box->setValue(row.included ? 1 : 0);
        following_ = false;
    }
}

void CostTableView::showWorkedCells()
{
    // A loaded table's rows show the totals they were saved with until this first run.
    if (document_.settleLoadedTotals(table_)) {
        // All shown rows replace whatever was queued: with shown_ at 3, pending_ becomes 0, 1, 2.
        pending_.resize(static_cast<size_t>(shown_));
        std::iota(pending_.begin(), pending_.end(), 0);
    }
    const std::vector<CostRow>& all = rows();
    for (int i : pending_) {
        // shown_ and the document's row count can differ until follow() has run, so an index must
        // fit both.
        if (i >= shown_ || static_cast<size_t>(i) >= all.size())
            continue;
        const CostRow& row = all[static_cast<size_t>(i)];
        for (size_t c = 0; c < columns_.size(); ++c)
            if (isWorked(columns_[c]))
                if (Label* cell = controls_.cells[c]->at(i))
                    cell->setCaption(row[columns_[c]]);
    }
    pending_.clear();
}
