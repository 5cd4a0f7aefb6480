/*
 * Gives the basic tables a common look and a common way to read and write numbers. The place
 * functions load an element of a control array, set its position and look, and show it; numbers
 * pass as text, read leniently and written only when finite. showTableInPlace lays a finished
 * table over the inputs of its panel.
 */
#include "BasicCells.h"

#include "AnalysisDocument.h"
#include "Numbers.h"

#include <cmath>

namespace basic_cells {

namespace {
void styleLabel(Label* label, const QColor& back, float left, float top, float width, const QString& caption)
{
    label->setFontFace(QStringLiteral("新細明體"), 9);
    label->setBorder(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBackColor(back);
    label->place(left, top, width, kCellHeight);
    label->setCaption(caption);
    label->show();
}
} // namespace

double valueOf(const AnalysisDocument& document, BasicArray array, int element)
{
    return parseLenient(document.value().basic.cell(array, element));
}
// A null box counts as 0.
double valueOf(const TextBox* box) { return box ? parseLenient(box->textValue()) : 0; }

void writeNumber(AnalysisDocument& document, BasicArray array, int element, double value)
{
    if (std::isfinite(value))
        document.setBasicCell(array, element, plainText(value));
}

Label* placeCell(ControlArray<Label>& cells, int i, float left, float top, float width, const QString& caption)
{
    Label* cell = cells.load(i);
    styleLabel(cell, kCellBack, left, top, width, caption);
    return cell;
}

Label* placeCaption(ControlArray<Label>& captions, int i, float left, float top, float width, const QString& caption)
{
    Label* label = captions.load(i);
    styleLabel(label, kCaptionBack, left, top, width, caption);
    // Must follow styleLabel, which aligns to the left.
    label->setAlignment(Qt::AlignCenter);
    return label;
}

CheckBox* placeIncludeBox(ControlArray<CheckBox>& boxes, int i, QWidget* table, float left, float top, float width)
{
    CheckBox* box = boxes.load(i, table);
    box->place(left, top, width, 200);
    // The style's mark is taller than these boxes; drawn at its own size it loses its bottom edge.
    const int side = box->QWidget::height() - 1;
    // The style sheet wants pixels, so the side comes from QWidget's own height, read after place
    // has set it.
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side));
    box->show();
    return box;
}

void showTableInPlace(PictureBox* panel, PictureBox* table, float drawnHeight)
{
    table->show();
    table->move(-10, -10);
    panel->setHeight(drawnHeight);
    // Starting at -10, a table 10 wider than the panel ends on its right edge: for a panel 3855
    // wide it is 3865 wide and reaches 3855. The panel's width must therefore be final before this
    // call.
    table->setWidth(panel->width() + 10);
    table->setHeight(drawnHeight + 10);
}

void styleInputBox(TextBox* box, const QColor& back)
{
    box->setFontFace(QStringLiteral("新細明體"), 9);
    box->setBorder(false);
    box->setBackColor(back);
}

} // namespace basic_cells
