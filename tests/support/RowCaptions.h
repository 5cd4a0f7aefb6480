#pragma once

#include "CostRows.h"

#include <QStringList>

// The captions of row i of a cost table, cell by cell; a cell not created reads "".
inline QStringList captionsOf(const CostRowControls& rows, int i)
{
    QStringList out;
    for (const ControlArray<Label>* cells : rows.cells) {
        const Label* l = cells->at(i);
        out << (l ? l->caption() : QString());
    }
    return out;
}
