/*
 * Builds the frames, lists and buttons of the catalogue areas, resizes them to fit, and lays text
 * editors over cells. The set-up steps run first and leave frames and lists hidden, with the
 * delete button off. The sizing steps work on a frame already placed, since they read its top,
 * left and height.
 */
#include "CatalogueSteps.h"

void setUpCostFrame(PictureBox* frame, float frameTop, PictureBox* panel, float panelWidth, float panelHeight,
                    const QColor& panelColour, const QString& titlePicture)
{
    frame->place(0, frameTop, 7575, 1215);
    frame->setBackColor(QColor(212, 255, 212));
    frame->hide();
    panel->place(0, 0, panelWidth, panelHeight);
    panel->setBackColor(panelColour);
    panel->setPictureFile(titlePicture);
    panel->show();
}

ListBox* newCatalogueList(PictureBox* frame, float left, float top, float width, float height)
{
    ListBox* list = new ListBox(frame);
    list->place(left, top, width, height);
    list->setBackColor(kCatalogueListBlue);
    list->setFontFace(QStringLiteral("細明體"), 9.75);
    list->hide();
    return list;
}

CommandButton* newCloseAreaButton(PictureBox* frame)
{
    CommandButton* close = new CommandButton(frame);
    close->place(0, 0, 615, 735);
    close->setCaption(QStringLiteral("關閉\n增加"));
    close->show();
    return close;
}

CommandButton* newDeleteEntryButton(PictureBox* frame)
{
    CommandButton* remove = new CommandButton(frame);
    remove->place(600, 360, 615, 375);
    remove->setCaption(QStringLiteral("刪除"));
    remove->setEnabled(false);
    remove->show();
    return remove;
}

// The height only ever grows here, while the width is set outright and may shrink.
void openOutToWindow(PictureBox* frame, const Form* window)
{
    const float room = window->heightTwips() - frame->top();
    if (room > frame->height())
        frame->setHeight(room);
    frame->setWidth(window->widthTwips() - frame->left());
}

void growToHoldLists(PictureBox* frame, float listsBottom, PictureBox* workArea)
{
    // Lists that fit leave the work area alone too. With the frame top at 1000 and listsBottom at
    // 5000, the work area must reach 6240.
    if (listsBottom <= frame->height())
        return;
    frame->setHeight(listsBottom);
    const float bottom = frame->top() + frame->height() + 240;
    if (bottom > workArea->height())
        workArea->setHeight(bottom);
}

void openCellEditor(TextBox* editor, const Label* cell, const QString& tag, float left, float top)
{
    editor->show();
    editor->bringToFront();
    // The tag goes in before the text, so a Change handler set off by the new text finds this
    // cell's tag.
    editor->setTag(tag);
    editor->setTextValue(cell->caption());
    editor->move(left, top);
    editor->setWidth(cell->width() - 30);
    editor->setFocus();
}

void openRowEditor(TextBox* editor, const Label* cell, const QString& tag, int row, int& editorRow, int& editedRow)
{
    // Checked before the rows are written, so both keep their old values when there is no cell.
    if (!cell)
        return;
    editedRow = row;
    editorRow = row;
    // 15 in from the left, together with the width 30 less, leaves a margin of 15 on either side.
    openCellEditor(editor, cell, tag, cell->left() + 15, cell->top() + 15);
}

void setCellFont(Control* c) { c->setFontFace(QStringLiteral("新細明體"), 9.75); }
