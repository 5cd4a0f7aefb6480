#include "CostRows.h"

#include "Numbers.h"
#include "RowStore.h"

namespace {

// A new element first stands where the one of the row before it does. Far down a long table that
// is out of sight, and showing it asks for no repaint of the table's top before the layout places
// it; a record of many rows creates them all before anything is painted.
template <class T>
T* showElement(ControlArray<T>* array, int i)
{
    const bool fresh = !array->at(i);
    T* e = array->load(i);
    if (fresh && i > 0)
        if (const T* before = array->at(i - 1))
            e->setTop(before->top());
    e->show();
    return e;
}

} // namespace

void CostRowControls::create(int i) const
{
    for (ControlArray<Label>* a : cells)
        showElement(a, i);
    showElement(include, i);
    showElement(remove, i)->setCaption(QStringLiteral("╳"));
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

QStringList CostRowControls::captions(int i) const
{
    QStringList out;
    for (ControlArray<Label>* a : cells) {
        const Label* l = a->at(i);
        out << (l ? l->caption() : QString());
    }
    return out;
}

void CostRowControls::setCaptions(int i, const QStringList& values) const
{
    for (size_t c = 0; c < cells.size(); ++c)
        if (Label* l = cells[c]->at(i))
            l->setCaption(values.value(int(c)));
}

bool appendCostRow(const CostRowControls& rows, TextTable& store, int& count, const QStringList& values)
{
    const int n = count;
    if (!TextTable::validRow(n))
        return false;
    for (int c = 0; c < rows.includeColumn(); ++c)
        store.set(n, c, values.value(c));
    store.set(n, rows.includeColumn(), QStringLiteral("1"));
    rows.create(n);
    rows.setCaptions(n, values);
    rows.include->at(n)->setValue(1);
    count = n + 1;
    return true;
}

void removeCostRow(const CostRowControls& rows, TextTable& store, int& count, int i, TextTable& scratch,
                   int& scratchCount)
{
    const int n = count;
    if (i < 0 || i >= n)
        return;
    rows.hide(n - 1);
    const int cellColumns = rows.includeColumn();
    for (int r = 0; r < n; ++r) {
        const QStringList shown = rows.captions(r);
        for (int c = 0; c < cellColumns; ++c)
            store.set(r, c, shown.value(c));
    }
    count = compactRows(store, n, i, cellColumns + 1, scratch, scratchCount);
    for (int r = 0; r < count; ++r) {
        QStringList values;
        for (int c = 0; c < cellColumns; ++c)
            values << store.at(r, c);
        rows.setCaptions(r, values);
        if (CheckBox* box = rows.include->at(r))
            box->setValue(toInt32HalfEven(parseLenient(store.at(r, cellColumns))));
    }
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
