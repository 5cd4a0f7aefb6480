#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "TargetCodes.h"

#include <initializer_list>

struct BasicPort;
struct KeypadPort;

// Editing single cells of the basic table: a click on an amount cell empties it and opens the
// keypad below it; a double click on a text cell lays the inline editor 修改基本 over it.
class BasicCellEditing {
public:
    // Reaches the basic table's cells and panels, and the keypad it opens on an amount cell.
    BasicCellEditing(const BasicPort& basic, KeypadPort& keypad, PictureBox* frame);

    // Wires the cells once every table has been built.
    void connectCells();

    TextBox* 修改基本;

private:
    void openKeypad(ControlArray<Label>& cells, int index, std::initializer_list<int> amountIndices, CellColumn column);
    void openEditor(int selector, int index);
    void editorChanged();
    void editorKeyPress(int& key);
    ControlArray<Label>* cellsOfSelector(int selector) const;
    PictureBox* panelOfSelector(int selector) const;

    const BasicPort& basic_;
    KeypadPort& keypad_;
    // The editor's own cell, kept from the moment it opens: the keypad moves 編輯列 to its own
    // cells, and neither may write into the other's.
    int editorRow_ = 0;
};
