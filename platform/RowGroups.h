#pragma once

#include <QPointer>
#include <QWidget>

#include <typeinfo>

// The rows of a long table stand in groups of consecutive rows inside their panel, not side by
// side in it: for every control that is shown, moved or asks for a repaint, the toolkit goes
// through the siblings after it, which under one panel of ten thousand cells costs the square of
// the rows. A group is a bare widget at the panel's top left, at least as large as the panel,
// that draws nothing, so the controls keep their places in twips within the panel and their
// looks. The groups of a panel stand one over the other in the order they were made, where the
// rows' own controls would stand: a control brought to the front afterwards (an editor opened
// over a cell) stays over them.
class RowGroup final : public QWidget {
public:
    static constexpr int kRows = 64;

    explicit RowGroup(QWidget* panel);

    // The control beneath the group at `at` (in the group's coordinates), or nullptr where the
    // panel itself lies there.
    QWidget* beneath(const QPoint& at) const;

protected:
    // What the pointer does where no row control stands goes to what lies beneath, as if the
    // group were not there.
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> pressedOn_;
};

// Whether `object` is a group of rows. Asked for every control placed, so it costs no cross-cast.
inline bool isRowGroup(const QObject* object) { return object && typeid(*object) == typeid(RowGroup); }

// The widget the user sees at `at` (in the coordinates of `top`), as QWidget::childAt finds it but
// looking through the groups of rows where no row control stands; nullptr when it is `top`.
QWidget* widgetSeenAt(const QWidget* top, const QPoint& at);

// The group of `panel` that row `row` of the table `table` (any address that names the table)
// stands in, made the first time it is asked for.
QWidget* rowGroup(QWidget* panel, const void* table, int row);

// Keeps every group of the panel at least as large as the panel.
void fitRowGroups(QWidget* panel);
