/*
 * Filters the events of the list's viewport and runs the list's own MouseMove for every move,
 * letting the event go on; the list owns the filter as its child.
 */
#include "ListMoves.h"

#include <QEvent>

namespace {

class ListMoves : public QObject {
public:
    explicit ListMoves(ListBox* list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && list_->onMouseMove) list_->onMouseMove(MouseArgs{});
        return false;
    }

private:
    ListBox* list_;
};

} // namespace

void reportMovesOverLines(ListBox* list) { new ListMoves(list); }
