#pragma once

#include "RecordFile.h"

#include <QString>

#include <optional>
#include <vector>

class AnalysisDocument;
struct Shell;
class CheckBox;
class PictureBox;
template <class T>
class ControlArray;
class Label;
class TextTable;

// Loads a saved analysis into a window in which nothing has been entered yet: every line of the
// name fills the cells, include boxes, rows and row tables it stands for and opens their frames,
// and the document takes the analysis the lines hold; then the frames are stacked and the totals
// timers started, and the totals and the summary follow after the load has returned.
class RecordLoad {
public:
    RecordLoad(Shell& shell, AnalysisDocument& document);

    // False, and nothing changed, when the record file is missing or cannot be read.
    bool load(const QString& name);

private:
    void apply(const 記錄行& line);
    void premisesLine(const 記錄行& line);
    void utilitiesLine(ControlArray<Label>* cells, int box, const 記錄行& line);
    void staffLine(const 記錄行& line);
    void equipmentLine(int k, const 記錄行& line);
    // A row of the materials table (0) or of the goods table (1).
    void materialsLine(int table, const 記錄行& line);
    // Row `count` of a cost table: its cells and row table take the line's values, its include box
    // the state when there is one, and the count grows.
    void fillRow(const std::vector<const ControlArray<Label>*>& cells, ControlArray<CheckBox>* include,
                 TextTable& store, int& count, const 記錄行& line, std::optional<bool> included);
    void paybackLine(const 記錄行& line);
    void arrange();

    void showBasicFrame();
    void setBasicInclude(int box, const QString& value);
    // Shows a table of the basic frame at Top -10 and gives its panel the table's size.
    void openTable(PictureBox* table, PictureBox* panel);

    Shell& s_;
    AnalysisDocument& document_;
};
