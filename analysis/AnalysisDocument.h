#pragma once

#include "Analysis.h"
#include "Figures.h"
#include "TotalsCaptions.h"

#include <QObject>

#include <array>
#include <vector>

// What changed in the document: a row or a whole cost table (row -1), the basic part, the summary
// inputs (estimate, payback, the materials section), or everything at once on a load. The figures
// that follow from the change (the table's sums, the bars' totals, the summary) are already worked
// out when the signal comes.
enum class AnalysisPart { Table, Basic, Summary, Whole };
struct AnalysisChange {
    AnalysisPart part = AnalysisPart::Whole;
    int table = -1; // Table: the cost table
    int row = -1;   // Table: the row whose cells changed; -1 when rows were added or removed
};

// The analysis being worked on: the value, every figure worked out from it, and the operations
// that are the only way to change it. Each operation works the figures out at once and then tells
// the views which part changed; the views show the figures when they choose to (a totals timer).
class AnalysisDocument : public QObject {
    Q_OBJECT
public:
    explicit AnalysisDocument(QObject* parent = nullptr);

    const Analysis& value() const { return value_; }
    const Figures& figures() const { return figures_; }

    // What the totals labels of a cost table show (Design until its first row, Emptied once its
    // last row is gone), and whether the basic totals and the summary have been worked out yet.
    TotalsLook tableLook(int table) const;
    bool basicWorked() const { return basicWorked_; }
    bool summaryWorked() const { return summaryWorked_; }

    // The cost tables (see Analysis.h for the table indexes). The row's total, and a goods row's
    // profit, are worked out from its price, quantity and sale price whenever one of them is set;
    // a row beyond the 16-bit row count is refused (-1), as is an unknown table.
    int addRow(int table, CostRow row);
    void removeRow(int table, int row);
    void setCell(int table, int row, CostColumn column, const QString& text);
    void setIncluded(int table, int row, bool included);

    // The basic part. An element the array does not have is left alone.
    void setBasicCell(BasicArray array, int element, const QString& text);
    void setBasicIncluded(int box, bool included);
    void setBasicTableShown(BasicTable table, bool shown);
    // The five writes of the staff products on the staff cells as they stand.
    void applyStaffProducts();
    // The basic totals have run: the summary adds the basic monthly total as it now stands. Until
    // then a change of the basic part works basicMonthly out but leaves basicPublished as it was.
    void publishBasicTotal();

    // The summary's inputs.
    void setEstimate(const QString& text);
    void setPayback(const QString& years, const QString& months);
    void setMaterialsOpen(bool open);

    // A whole analysis, as a record load reads it. Its rows keep the totals and profits they were
    // saved with, as the user sees them until the table's totals run, and its figures are worked
    // out from the rows' cells at once.
    void load(Analysis analysis);
    // The totals run of a loaded table: its rows' totals and profits are worked out again. True
    // when they were, false once that is done or for a table that was not loaded.
    bool settleLoadedTotals(int table);

signals:
    void changed(const AnalysisChange& change);

private:
    bool validRow(int table, int row) const;
    void rowChanged(int table, int row);
    void tableFigures(int table);
    // The basic figures and the summary worked out again; amounts: an amount or an include box
    // changed, so the basic totals count as worked out.
    void basicChanged(bool amounts);
    void summary();
    void basicFiguresKeepingPublished();
    void tell(AnalysisPart part, int table = -1, int row = -1);

    Analysis value_;
    Figures figures_;
    std::array<std::vector<RowFigures>, kCostTableCount> rowFigures_;
    std::array<TotalsLook, kCostTableCount> looks_{};
    std::array<bool, kCostTableCount> loadedUnsettled_{};
    bool basicWorked_ = false;
    bool summaryWorked_ = false;
};
