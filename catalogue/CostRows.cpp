#include "CostRows.h"

#include "RowGroups.h"

namespace {

// A new element first stands where the one of the row before it does. Far down a long table that
// is out of sight, and showing it asks for no repaint of the table's top before the layout places
// it; a record of many rows creates them all, in panels kept hidden, before anything is painted,
// and there showing asks for nothing wherever the element stands.
template <class T>
T* showElement(ControlArray<T>* array, const void* table, int i)
{
    const bool fresh = !array->at(i);
    T* e = fresh ? array->load(i, rowGroup(array->parent(), table, i)) : array->at(i);
    if (fresh && i > 0 && e->parentWidget()->isVisible())
        if (const T* before = array->at(i - 1))
            e->setTop(before->top());
    e->show();
    return e;
}

} // namespace

void CostRowControls::create(int i) const
{
    for (ControlArray<Label>* a : cells)
        showElement(a, include, i);
    showElement(include, include, i);
    showElement(remove, include, i)->setCaption(QStringLiteral("╳"));
}

void CostRowControls::hide(int i) const
{
    for (ControlArray<Label>* a : cells)
        if (Label* l = a->at(i))
            l->hide();
    if (CheckBox* b = include->at(i))
        b->hide();
    if (Label* m = remove->at(i))
        m->hide();
}

namespace {

// Most rows stay where they were when the tables are laid out again; moving a widget costs.
void setTop(Control* c, float top)
{
    if (c && c->top() != top)
        c->setTop(top);
}

} // namespace

void CostRowControls::place(int i, float top) const
{
    for (ControlArray<Label>* a : cells)
        setTop(a->at(i), top);
    setTop(include->at(i), top);
    setTop(remove->at(i), top + 25);
}

void remarkEditorKey(int& key, TextBox* editor, OneShotTimer* fitting, const QString& selector)
{
    if (key == ',' || key == '"' || key == 22)
        key = 0;
    if (key != 13)
        return;
    editor->hide();
    if (fitting) {
        fitting->setTag(selector);
        fitting->switchOn();
    }
}
