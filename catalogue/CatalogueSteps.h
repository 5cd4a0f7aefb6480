#pragma once

#include "Controls.h"
#include "Services.h"

#include <QString>

// Steps the equipment and the materials catalogue areas take alike, and the in-cell editor that
// the basic cells open the same way.

// The list blue of the catalogue lists, which the equipment include boxes share.
inline const QColor kCatalogueListBlue(212, 255, 255);

// A cost-table frame on the work area, hidden until it is opened, and the tables panel inside it
// at its top left, showing its title picture.
void setUpCostFrame(PictureBox* frame, float frameTop, PictureBox* panel, float panelWidth, float panelHeight,
                    const QColor& panelColour, const QString& titlePicture);

// A catalogue list of the frame, hidden until it has lines.
ListBox* newCatalogueList(PictureBox* frame, float left, float top, float width, float height);

// The buttons at the left of every catalogue area: "關閉 增加" closes it; "刪除" deletes the entry
// chosen in modify mode and is off until one is.
CommandButton* newCloseAreaButton(PictureBox* frame);
CommandButton* newDeleteEntryButton(PictureBox* frame);

// A catalogue area opened out: its frame reaches down to the window's bottom at least and across
// to its right edge.
void openOutToWindow(PictureBox* frame, const Form* window);

// Lists placed down to listsBottom would be cut off below the frame: the frame and the work area
// take them in, with 240 to spare under the frame.
void growToHoldLists(PictureBox* frame, float listsBottom, PictureBox* workArea);

// Lays an in-cell editor over a cell: its Tag says whose cell it is, it takes the cell's text and
// the keyboard, and stands at (left, top) 30 narrower than the cell.
void openCellEditor(TextBox* editor, const Label* cell, const QString& tag, float left, float top);

// The same for the remark editor of a cost table, inside the table's panel over the cell of row
// `row`: the editor's own row and the Shell's 編輯列 take the row first, as the editor's Change
// handler reads them. A row without a cell opens nothing.
void openRowEditor(TextBox* editor, const Label* cell, const QString& tag, int row, int& editorRow, int& editedRow);

// The face of the cost tables' cells, headers and editors.
void setCellFont(Control* c);
