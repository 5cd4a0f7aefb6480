#pragma once

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

// Keeps shown panels hidden from the screen while many of their controls are made and shown (the
// rows of a long analysis), and shows them again at its end. A control shown inside a shown panel
// makes the toolkit ask where the pointer is and, at the next repaint, work through every sibling
// after it: thousands of rows cost the square of their number. Shown inside a hidden panel it
// costs nothing, and the panel is shown, and its window repainted whole, once. Only the panels'
// own visibility changes meanwhile, never a control's own flag (Control::visible); nothing else
// may show or hide the panels themselves meanwhile. A panel holding the keyboard focus is left shown, since hiding
// it would move the focus.
class ShownTogether {
public:
    explicit ShownTogether(std::initializer_list<QWidget*> panels);
    ~ShownTogether();
    ShownTogether(const ShownTogether&) = delete;
    ShownTogether& operator=(const ShownTogether&) = delete;

private:
    std::vector<QPointer<QWidget>> hidden_;
};
