#include "ShownTogether.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace {

// Marks all of `window` to be drawn anew at its next repaint, children and all, as hiding a
// control that covers the whole window does.
void drawWholeAgain(QWidget* window)
{
    QWidget cover(window);
    cover.setAttribute(Qt::WA_TransparentForMouseEvents);
    cover.setGeometry(window->rect());
    cover.show();
    cover.hide();
}

} // namespace

ShownTogether::ShownTogether(std::initializer_list<QWidget*> panels)
{
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* panel : panels) {
        if (!panel || panel->isHidden() || (focus && (panel == focus || panel->isAncestorOf(focus))))
            continue;
        panel->hide();
        hidden_.emplace_back(panel);
    }
}

ShownTogether::~ShownTogether()
{
    std::vector<QWidget*> windows;
    for (const QPointer<QWidget>& panel : hidden_) {
        if (!panel)
            continue;
        panel->show();
        if (std::find(windows.begin(), windows.end(), panel->window()) == windows.end())
            windows.push_back(panel->window());
    }
    if (windows.empty())
        return;
    // Every control shown with a panel asks for a repaint of its own, and at the next repaint the
    // toolkit goes through the siblings after each one that asked, thousands of them in a long
    // table. Those asks are dropped, those of any other window with them, and each shown window
    // is drawn whole once instead, which paints all that any of them asked for.
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            drawWholeAgain(top);
}
