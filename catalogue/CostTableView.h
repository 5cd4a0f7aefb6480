#pragma once

#include "AnalysisDocument.h"
#include "CostRows.h"

#include <vector>

// One cost table of the document as its row controls show it: row i of the table is element i
// of every array, cell c showing column columns[c]. The view follows the document: rows the table
// gains are created and shown, rows it loses are hidden, a changed row shows its cells again. A
// row's total and a goods row's profit are figures: they show when the table's totals timer asks
// for them (showWorkedCells), a moment after the change, as the user is used to.
class CostTableView {
public:
    CostTableView(AnalysisDocument& document, int table, CostRowControls rows, std::vector<CostColumn> columns,
                  int& shownCount);

    int table() const { return table_; }
    const std::vector<CostRow>& rows() const { return document_.value().tables[static_cast<size_t>(table_)]; }
    const CostRowControls& controls() const { return controls_; }
    // The cell array that shows column `column`, or nullptr.
    ControlArray<Label>* cellsOf(CostColumn column) const;

    // True while the view writes its controls: a check box whose value it sets runs its Click,
    // which must not tell the document what the document told the view.
    bool following() const { return following_; }

    // Follows a change of the document: a change of this table, or a whole analysis.
    void follow(const AnalysisChange& change);

    // The totals timer's step for this table: the totals (and profits) of the rows that changed
    // since its last run show the document's figures.
    void showWorkedCells();

private:
    void rowsAddedOrRemoved();
    void rebuild();
    // Cell captions of row i from the document, the worked cells too when `worked`, and its box.
    void showRow(int i, bool worked);
    bool isWorked(CostColumn column) const { return column == CostColumn::Total || column == CostColumn::Profit; }

    AnalysisDocument& document_;
    int table_;
    CostRowControls controls_;
    std::vector<CostColumn> columns_;
    int& shown_;
    std::vector<int> pending_;
    bool following_ = false;
};
