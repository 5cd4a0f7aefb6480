#pragma once

#include "Analysis.h"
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

// Loads a saved analysis into a window in which nothing has been entered yet: every line of the
// name fills the cells and include boxes it stands for, or adds its row to the document's cost
// table, and opens their frames;
// then the frames are stacked and the totals timers started, and the totals and the summary follow
// after the load has returned.
class RecordLoad {
public:
    RecordLoad(Shell& shell, AnalysisDocument& document);

    // False, and nothing changed, when the record file is missing or cannot be read.
    bool load(const QString& name);

private:
    void apply(const 記錄行& line);
    void premisesLine(const 記錄行& line);
    void utilitiesLine(BasicArray cells, int box, const 記錄行& line);
    void staffLine(const 記錄行& line);
    void equipmentLine(int k, const 記錄行& line);
    // A row of the materials table (0) or of the goods table (1).
    void materialsLine(int table, const 記錄行& line);
    // The cells of row n, which the document has just been given, show the line's texts as they
    // stand (a total too) until the totals timer works the row out.
    void showFileTexts(const std::vector<const ControlArray<Label>*>& cells, int n, const 記錄行& line);
    void paybackLine(const 記錄行& line);
    void arrange();

    void showBasicFrame();
    void setBasicInclude(int box, const QString& value);
    // Shows a table of the basic frame at Top -10 and gives its panel the table's size.
    void openTable(PictureBox* table, PictureBox* panel);

    Shell& s_;
    AnalysisDocument& document_;
};
