#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "Timer.h"

#include <QString>
#include <vector>

// The row controls of one cost table. Row i is element i of every array: the cell labels, the
// include box and the remove mark. Elements are created from the arrays' templates the first
// time a row needs them, in the row's group of their panel (RowGroups.h), and only hidden
// afterwards, to be reused.
struct CostRowControls {
    std::vector<ControlArray<Label>*> cells;
    ControlArray<CheckBox>* include = nullptr;
    ControlArray<Label>* remove = nullptr;

    // Creates element i of every array (the existing one is used as it is) and shows it; the remove
    // mark gets its caption "╳".
    void create(int i) const;
    void hide(int i) const;
    // The cells and the include box at top, the remove mark 25 lower.
    void place(int i, float top) const;
};

// KeyPress of a table's remark editor: the comma, the double quote and Ctrl+V are dropped; Enter
// closes the editor and asks the width fitting of the editor's table group (its selector tag).
void remarkEditorKey(int& key, TextBox* editor, OneShotTimer* fitting, const QString& selector);
