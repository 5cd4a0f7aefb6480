/*
 * Lets single cells of the basic tables be changed in place, through the keypad or through one
 * text box shared by seven cell arrays. The box's Tag holds the number of the array being edited
 * and editorRow_ the cell in it; a change of text is copied straight into that cell's caption.
 * Where a click is wired, it first hides the box and then, on an amount cell, empties the cell and
 * hands its target code to the keypad. connectCells takes the arrays from the port, so the port
 * must be filled before it runs.
 */
#include "BasicCellEditing.h"

#include "BasicPort.h"
#include "CatalogueSteps.h"
#include "KeypadPort.h"
#include "ShellCalls.h"
#include "TargetCodes.h"
#include "TextFilters.h"

#include <algorithm>
#include <vector>

namespace {
// Matches no selector from 0 to 6, so a change of text while the Tag holds it reaches no cell.
const QString kNoTarget = QStringLiteral("99");

// The editor's Tag selects the array; the panel and offset place it over the cell.
struct Selector {
    float offset;
    std::vector<int> indices;
};
// The position in this list is the selector number, so the order must stay that of
// cellsOfSelector.
const Selector kSelectors[] = {
    {15, {5, 6, 7, 8}}, // 基本租金: address, remark, phones
    {10, {3}},          // 使用電費
    {10, {3}},          // 使用水費
    {15, {8}},          // 員工費用
    {15, {3}},          // 包吃費
    {10, {3}},          // 包住費
    {10, {3}},          // 住宿開銷
};

template <class Indices>
bool listed(const Indices& indices, int index)
{
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}
} // namespace

BasicCellEditing::BasicCellEditing(const BasicPort& basic, KeypadPort& keypad, PictureBox* frame)
    : 修改基本(new TextBox(frame)), basic_(basic), keypad_(keypad)
{
    修改基本->place(0, 0, 1575, 195);
    修改基本->setBackColor(QColor(255, 192, 192));
    修改基本->setBorder(false);
    修改基本->setFontFace(QStringLiteral("新細明體"), 9);
    // Its text goes into a cell that is saved and printed as it stands.
    修改基本->setCharFilter(isDataTextChar);
    修改基本->setTag(kNoTarget);
    修改基本->hide();
    修改基本->onChange = [this] { editorChanged(); };
    修改基本->onKeyPress = [this](int& key) { editorKeyPress(key); };
}

void BasicCellEditing::connectCells()
{
    // The numbers in braces are the amount cells; a click on another cell of the array just puts
    // the editor away. In 基本租金 cell 3 opens the keypad, while cell 5 waits for a double click.
    basic_.基本租金->onClick = [this](int i) { openKeypad(*basic_.基本租金, i, {1, 2, 3, 4}, CellColumn::Rent); };
    basic_.使用電費->onClick = [this](int i) { openKeypad(*basic_.使用電費, i, {1, 2}, CellColumn::Electricity); };
    basic_.使用水費->onClick = [this](int i) { openKeypad(*basic_.使用水費, i, {1, 2}, CellColumn::Water); };
    basic_.員工費用->onClick = [this](int i) { openKeypad(*basic_.員工費用, i, {1, 2, 4}, CellColumn::Staff); };
    basic_.包住費->onClick = [this](int i) { openKeypad(*basic_.包住費, i, {1, 2}, CellColumn::Lodging); };
    basic_.住宿開銷->onClick = [this](int i) { openKeypad(*basic_.住宿開銷, i, {1, 2}, CellColumn::LodgingCosts); };

    for (int selector = 0; selector < 7; ++selector) {
        cellsOfSelector(selector)->onDblClick = [this, selector](int i) {
            // The meal cells have no Click to hide the editor first.
            if (selector == 4)
                修改基本->hide();
            if (listed(kSelectors[selector].indices, i))
                openEditor(selector, i);
        };
    }
}

ControlArray<Label>* BasicCellEditing::cellsOfSelector(int selector) const
{
    ControlArray<Label>* const arrays[] = {basic_.基本租金, basic_.使用電費, basic_.使用水費, basic_.員工費用,
                                           basic_.包吃費,   basic_.包住費,   basic_.住宿開銷};
    return selector >= 0 && selector < 7 ? arrays[selector] : nullptr;
}

PictureBox* BasicCellEditing::panelOfSelector(int selector) const
{
    if (selector == 0)
        return basic_.門面窗;
    if (selector <= 2)
        return basic_.電費窗;
    return basic_.員工窗;
}

void BasicCellEditing::openKeypad(ControlArray<Label>& cells, int index, std::initializer_list<int> amountIndices,
                                  CellColumn column)
{
    修改基本->hide();
    if (!listed(amountIndices, index))
        return;
    cells(index)->setCaption(QString());
    keypad_.編輯列 = index;
    keypad_.輸入目標 = targetCodeOf(column, index);
    ShellCalls::call(keypad_.數字框位置);
}

void BasicCellEditing::openEditor(int selector, int index)
{
    Label* cell = cellsOfSelector(selector)->at(index);
    PictureBox* panel = panelOfSelector(selector);
    const float offset = kSelectors[selector].offset;
    // Set before the editor opens, so that a change of its text finds the new row.
    editorRow_ = index;
    // The editor is a child of the frame, so the panel's position is added to the cell's: the
    // address cell at (720, 720) in the panel at (120, 360) gives (855, 1095) with the offset of
    // 15.
    openCellEditor(修改基本, cell, QString::number(selector), panel->left() + cell->left() + offset,
                   panel->top() + cell->top() + offset);
}

void BasicCellEditing::editorChanged()
{
    const QString& tag = 修改基本->tag();
    for (int selector = 0; selector < 7; ++selector) {
        if (tag != QString::number(selector))
            continue;
        if (Label* cell = cellsOfSelector(selector)->at(editorRow_))
            cell->setCaption(修改基本->textValue());
        return;
    }
}

void BasicCellEditing::editorKeyPress(int& key)
{
    // A comma, a quote and Ctrl+V (22) are swallowed. Enter (13) has nothing left to store, since
    // the cell already holds the text; it only drops the target and closes the editor.
    if (key == ',' || key == '"' || key == 22) {
        key = 0;
    } else if (key == 13) {
        修改基本->setTag(kNoTarget);
        修改基本->hide();
    }
}
