#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "TextTable.h"
#include "Timer.h"

#include <QStringList>
#include <vector>

// The row controls of one cost table. Row i is element i of every array: the cell labels, in the
// order of the row store's columns 0.., then the include box, whose flag is the store column right
// after the cells, and the remove mark. Elements are created from the arrays' templates the first
// time a row needs them and only hidden afterwards, to be reused.
struct CostRowControls {
    std::vector<ControlArray<Label>*> cells;
    ControlArray<CheckBox>* include = nullptr;
    ControlArray<Label>* remove = nullptr;

    int includeColumn() const { return int(cells.size()); }

    // Creates element i of every array (the existing one is used as it is) and shows it; the remove
    // mark gets its caption "╳".
    void create(int i) const;
    void hide(int i) const;
    // The cells and the include box at top, the remove mark 25 lower.
    void place(int i, float top) const;
    QStringList captions(int i) const;
    void setCaptions(int i, const QStringList& values) const;
};

// Adds a row at index count: the store row takes the values and the include flag "1", the
// controls show it ticked, and the count grows. False, and nothing changed, when the store is full.
bool appendCostRow(const CostRowControls& rows, TextTable& store, int& count, const QStringList& values);

// Takes row i out: the store first takes every row's cell captions (its include flags stay as the
// include boxes wrote them), the kept rows move up through the scratch table, the controls of the
// last index are hidden and the kept rows are shown again from the store.
void removeCostRow(const CostRowControls& rows, TextTable& store, int& count, int i, TextTable& scratch,
                   int& scratchCount);

// KeyPress of a table's remark editor: the comma, the double quote and Ctrl+V are dropped; Enter
// closes the editor and asks the width fitting of the editor's table group (its selector tag).
void remarkEditorKey(int& key, TextBox* editor, OneShotTimer* fitting, const QString& selector);
