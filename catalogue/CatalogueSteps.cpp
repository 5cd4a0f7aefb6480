#include "CatalogueSteps.h"

void informUser(const Services& services, QWidget* window, const QString& text)
{
    if (services.messages) services.messages->inform(window, QStringLiteral("開店成本分析"), text);
}

void openOutToWindow(PictureBox* frame, const Form* window)
{
    const float room = window->heightTwips() - frame->top();
    if (room > frame->height()) frame->setHeight(room);
    frame->setWidth(window->widthTwips() - frame->left());
}

void growToHoldLists(PictureBox* frame, float listsBottom, PictureBox* workArea)
{
    if (listsBottom <= frame->height())
        return;
    frame->setHeight(listsBottom);
    const float bottom = frame->top() + frame->height() + 240;
    if (bottom > workArea->height()) workArea->setHeight(bottom);
}

void openCellEditor(TextBox* editor, const Label* cell, const QString& tag, float left, float top)
{
    editor->show();
    editor->bringToFront();
    editor->setTag(tag);
    editor->setTextValue(cell->caption());
    editor->move(left, top);
    editor->setWidth(cell->width() - 30);
    editor->setFocus();
}

void setCellFont(Control* c) { c->setFontFace(QStringLiteral("新細明體"), 9.75); }
