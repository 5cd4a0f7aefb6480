#include "RowGroups.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The groups of one panel by table and block of rows, and the one made last, over which the next
// one stands. Owned by the panel.
class PanelGroups : public QObject {
public:
    explicit PanelGroups(QWidget* panel) : QObject(panel), panel_(panel) {}
    ~PanelGroups() override;

    const std::map<std::pair<const void*, int>, QPointer<RowGroup>>& groups() const { return groups_; }

    QWidget* at(const void* table, int block)
    {
        QPointer<RowGroup>& g = groups_[{table, block}];
        if (!g) {
            g = new RowGroup(panel_);
            fitRowGroups(panel_);
            standOverLast(g.data());
            last_ = g;
        }
        return g;
    }

private:
    void standOverLast(RowGroup* g) const
    {
        if (!last_)
            return;
        const QObjectList& children = panel_->children();
        const qsizetype at = children.indexOf(last_.data());
        for (qsizetype i = at + 1; at >= 0 && i < children.size(); ++i)
            if (auto* next = qobject_cast<QWidget*>(children.at(i)); next && next != g) {
                g->stackUnder(next);
                return;
            }
    }

    QWidget* panel_;
    std::map<std::pair<const void*, int>, QPointer<RowGroup>> groups_;
    QPointer<RowGroup> last_;
};

std::unordered_map<const QWidget*, PanelGroups*>& registry()
{
    static std::unordered_map<const QWidget*, PanelGroups*> panels;
    return panels;
}

PanelGroups::~PanelGroups() { registry().erase(panel_); }

} // namespace

RowGroup::RowGroup(QWidget* panel) : QWidget(panel)
{
    // Moves over it reach what lies beneath, which follows the pointer.
    setMouseTracking(true);
    // It grows with its panel and draws nothing: a grown group has only its new strip to paint,
    // as the panel has, not every row shown in it.
    setAttribute(Qt::WA_StaticContents);
    show();
}

QWidget* RowGroup::beneath(const QPoint& at) const
{
    QWidget* panel = parentWidget();
    const QPoint inPanel = mapToParent(at);
    const QObjectList& children = panel->children();
    qsizetype i = children.indexOf(this);
    while (--i >= 0) {
        auto* w = qobject_cast<QWidget*>(children.at(i));
        if (!w || w->isWindow() || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !w->geometry().contains(inPanel))
            continue;
        QWidget* inner = w->childAt(inPanel - w->pos());
        if (inner)
            return inner;
        if (!isRowGroup(w))
            return w;
    }
    return nullptr;
}

bool RowGroup::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool held = event->type() == QEvent::MouseButtonRelease
                          || (event->type() == QEvent::MouseMove && e->buttons() != Qt::NoButton);
        QWidget* target = held ? pressedOn_.data() : beneath(e->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress)
            pressedOn_ = target;
        else if (event->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton)
            pressedOn_ = nullptr;
        // Nothing beneath: the event goes on to the panel, as it did without the group.
        if (!target)
            return QWidget::event(event);
        QMouseEvent moved(event->type(), target->mapFromGlobal(e->globalPosition()), e->scenePosition(),
                          e->globalPosition(), e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
        QCoreApplication::sendEvent(target, &moved);
        event->accept();
        return true;
    }
    case QEvent::ToolTip: {
        auto* e = static_cast<QHelpEvent*>(event);
        QWidget* target = beneath(e->pos());
        if (!target)
            return QWidget::event(event);
        QHelpEvent moved(QEvent::ToolTip, target->mapFromGlobal(e->globalPos()), e->globalPos());
        QCoreApplication::sendEvent(target, &moved);
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

QWidget* rowGroup(QWidget* panel, const void* table, int row)
{
    if (!panel || row < 0)
        return panel;
    PanelGroups*& groups = registry()[panel];
    if (!groups)
        groups = new PanelGroups(panel);
    return groups->at(table, row / RowGroup::kRows);
}

QWidget* widgetSeenAt(const QWidget* top, const QPoint& at)
{
    QWidget* w = top->childAt(at);
    while (isRowGroup(w)) {
        const auto* g = static_cast<const RowGroup*>(w);
        QWidget* under = g->beneath(g->mapFrom(top, at));
        w = under ? under : g->parentWidget();
    }
    return w == top ? nullptr : w;
}

namespace {

// A group reaches past its panel by up to a thousand pixels, which the panel cuts off: it grows
// once for some seventy rows, not with every row, and never shrinks.
constexpr int kGroupSlack = 1024;
int withSlack(int pixels) { return (pixels / kGroupSlack + 1) * kGroupSlack; }

void fit(RowGroup* g, const QWidget* panel)
{
    if (g->width() < panel->width() || g->height() < panel->height())
        g->setGeometry(0, 0, withSlack(std::max(g->width(), panel->width())),
                       withSlack(std::max(g->height(), panel->height())));
}

} // namespace

void fitRowGroups(QWidget* panel)
{
    // Called for every control that is placed: most hold no groups.
    const auto& panels = registry();
    const auto it = panels.find(panel);
    if (it == panels.end())
        return;
    for (const auto& [key, g] : it->second->groups())
        if (g)
            fit(g.data(), panel);
}
