#pragma once

#include "Analysis.h"
#include "ControlArray.h"
#include "Controls.h"

#include <QColor>

class AnalysisDocument;

// What every table of the basic frame is made of: bordered labels 225 high whose caption is the
// value, header captions above them, and the include boxes beside them.
namespace basic_cells {

inline const QColor kCellBack(242, 242, 242);
inline const QColor kCaptionBack(212, 227, 255);
inline constexpr float kCellHeight = 225;

// The lenient value of a cell of the analysis, and of what is typed in a box.
double valueOf(const AnalysisDocument& document, BasicArray array, int element);
double valueOf(const TextBox* box);

// Writes the plain decimal text of the value into a cell of the analysis; a value that overflowed
// is a failed step and leaves the cell as it was.
void writeNumber(AnalysisDocument& document, BasicArray array, int element, double value);

// Creates element i of a table's cell or caption array at its place.
Label* placeCell(ControlArray<Label>& cells, int i, float left, float top, float width, const QString& caption = {});
Label* placeCaption(ControlArray<Label>& captions, int i, float left, float top, float width, const QString& caption);

// Creates include box i inside a table.
CheckBox* placeIncludeBox(ControlArray<CheckBox>& boxes, int i, QWidget* table, float left, float top, float width);

// Shows a table in place of its panel's inputs, as the windows were drawn: at (-10, -10), so that
// its outer lines fall outside the panel, with the panel as high as the table was drawn. Drawn
// so, the table would end 10 twips short of the panel's right and bottom edges and leave a strip
// of the inputs behind it showing; it is made to reach them.
void showTableInPlace(PictureBox* panel, PictureBox* table, float drawnHeight);

// A free-text box of a panel: no frame, the small Ming face.
void styleInputBox(TextBox* box, const QColor& back);

} // namespace basic_cells
