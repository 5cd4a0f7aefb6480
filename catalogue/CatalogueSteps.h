#pragma once

#include "Controls.h"
#include "Services.h"

#include <QString>

// Steps the equipment and the materials catalogue areas take alike, and the in-cell editor that
// the basic cells open the same way.

// The program's own message box over the window.
void informUser(const Services& services, QWidget* window, const QString& text);

// A catalogue area opened out: its frame reaches down to the window's bottom at least and across
// to its right edge.
void openOutToWindow(PictureBox* frame, const Form* window);

// Lists placed down to listsBottom would be cut off below the frame: the frame and the work area
// take them in, with 240 to spare under the frame.
void growToHoldLists(PictureBox* frame, float listsBottom, PictureBox* workArea);

// Lays an in-cell editor over a cell: its Tag says whose cell it is, it takes the cell's text and
// the keyboard, and stands at (left, top) 30 narrower than the cell.
void openCellEditor(TextBox* editor, const Label* cell, const QString& tag, float left, float top);

// The face of the cost tables' cells, headers and editors.
void setCellFont(Control* c);
