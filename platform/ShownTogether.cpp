#include "ShownTogether.h"

#include <QApplication>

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
    for (const QPointer<QWidget>& panel : hidden_)
        if (panel)
            panel->show();
}
