#include "Control.h"

#include "RowGroups.h"
#include "Twips.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <utility>

MouseArgs mouseArgsOf(const QPointF& pos, int buttons)
{
    return MouseArgs{buttons, pixelsToTwips(pos.x()), pixelsToTwips(pos.y())};
}

// Turns Qt's events into the control's handlers. The kinds made by the thousand (the cells of the
// tables) take their events from their own event(); every other control and watched child goes
// through one filter shared by all, instead of a filter object per control.
class ControlEvents : public QObject {
public:
    static ControlEvents& shared()
    {
        // Never destroyed: controls may outlive every static of the program.
        static ControlEvents* filter = new ControlEvents;
        return *filter;
    }
    void watch(QObject* object, Control* control)
    {
        controls_.insert(object, control);
        object->installEventFilter(this);
    }
    void forget(QObject* object) { controls_.remove(object); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!handled(event))
            return false;
        Control* control = controls_.value(watched);
        return control && handle(*control, watched, event);
    }

    static bool handled(const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
            return true;
        default:
            return false;
        }
    }

    // True when the event is used up (a key the handler dropped).
    static bool handle(Control& c, QObject* watched, QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            c.raise(&Control::onMouseMove, &ArrayHandlers::onMouseMove, argsFor(c, watched, e));
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            c.pressedInside_ = true;
            c.raise(&Control::onMouseDown, &ArrayHandlers::onMouseDown, argsFor(c, watched, e, e->button()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            const bool wasPressed = c.pressedInside_;
            c.pressedInside_ = false;
            c.raise(&Control::onMouseUp, &ArrayHandlers::onMouseUp, argsFor(c, watched, e, e->button()));
            if (c.clickOnRelease_ && wasPressed && e->button() == Qt::LeftButton
                && c.widget()->rect().contains(c.widget()->mapFromGlobal(e->globalPosition()).toPoint()))
                c.raiseClick();
            break;
        }
        case QEvent::MouseButtonDblClick:
            c.raiseDblClick();
            break;
        case QEvent::FocusIn:
            if (watched == c.widget())
                c.raiseGotFocus();
            break;
        case QEvent::KeyPress: {
            if (!c.takesKeys())
                break;
            auto* e = static_cast<QKeyEvent*>(event);
            int key = keyCode(e);
            if (key < 0)
                break;
            c.raise(&Control::onKeyPress, &ArrayHandlers::onKeyPress, key);
            if (key == 0)
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static MouseArgs argsFor(const Control& c, QObject* watched, QMouseEvent* e, int button = -1)
    {
        QPointF pos = e->position();
        if (watched != c.widget())
            pos = c.widget()->mapFromGlobal(e->globalPosition());
        return mouseArgsOf(pos, button < 0 ? int(e->buttons()) : button);
    }

    static int keyCode(QKeyEvent* e)
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
        }
        if (e->modifiers() & Qt::ControlModifier) {
            if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
                return e->key() - Qt::Key_A + 1;
            return -1;
        }
        const QString text = e->text();
        if (text.isEmpty())
            return -1;
        return text.at(0).unicode();
    }

    QHash<const QObject*, Control*> controls_;
};

namespace {

// Every control by its widget. Placing a control looks its parents up, and a long table places
// tens of thousands of them: a look-up here costs a fraction of a cross-cast through the widget
// classes.
QHash<const QObject*, Control*>& controlsByWidget()
{
    // Never destroyed, like the shared event filter.
    static auto* controls = new QHash<const QObject*, Control*>;
    return *controls;
}

} // namespace

Control* Control::of(const QObject* widget) { return controlsByWidget().value(widget); }

Control::Control(QWidget* self, Events events) : self_(self)
{
    controlsByWidget().insert(self_, this);
    self_->setAttribute(Qt::WA_NoMousePropagation);
    self_->setMouseTracking(true);
    if (events == Events::Filtered)
        ControlEvents::shared().watch(self_, this);
}

Control::~Control()
{
    controlsByWidget().remove(self_);
    ControlEvents& events = ControlEvents::shared();
    events.forget(self_);
    for (QObject* child : self_->children())
        events.forget(child);
}

void Control::joinArray(const ArrayHandlers* array, int index)
{
    array_ = array;
    index_ = index;
    onClick = nullptr;
    onDblClick = nullptr;
    onChange = nullptr;
    onGotFocus = nullptr;
    onMouseMove = nullptr;
    onMouseDown = nullptr;
    onMouseUp = nullptr;
    onKeyPress = nullptr;
}

template <class Own, class Shared, class... Args>
bool Control::raise(Own Control::*own, Shared ArrayHandlers::*shared, Args&&... args)
{
    if (this->*own) {
        (this->*own)(std::forward<Args>(args)...);
        return true;
    }
    if (array_ && array_->*shared) {
        (array_->*shared)(index_, std::forward<Args>(args)...);
        return true;
    }
    return false;
}

void Control::raiseClick() { raise(&Control::onClick, &ArrayHandlers::onClick); }
void Control::raiseChange() { raise(&Control::onChange, &ArrayHandlers::onChange); }
void Control::raiseDblClick() { raise(&Control::onDblClick, &ArrayHandlers::onDblClick); }
void Control::raiseGotFocus() { raise(&Control::onGotFocus, &ArrayHandlers::onGotFocus); }

bool Control::takeEvent(QEvent* event)
{
    return ControlEvents::handled(event) && ControlEvents::handle(*this, self_, event);
}

void Control::watchChild(QWidget* child)
{
    child->setMouseTracking(true);
    child->setAttribute(Qt::WA_NoMousePropagation);
    ControlEvents::shared().watch(child, this);
}

void Control::setLeft(float v)
{
    left_ = v;
    applyGeometry();
}
void Control::setTop(float v)
{
    top_ = v;
    applyGeometry();
}
void Control::setWidth(float v)
{
    width_ = v;
    applyGeometry();
}
void Control::setHeight(float v)
{
    height_ = v;
    applyGeometry();
}
void Control::move(float left, float top)
{
    left_ = left;
    top_ = top;
    applyGeometry();
}
void Control::place(float left, float top, float width, float height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

namespace {

// Where the parent's top left stands in twips, counted from the outermost control around it.
QPointF parentOrigin(const QWidget* self)
{
    QPointF origin;
    for (const QWidget* p = self->parentWidget(); p; p = p->parentWidget()) {
        if (isRowGroup(p))
            continue;
        const Control* c = Control::of(p);
        if (!c)
            break;
        origin += QPointF(c->left(), c->top());
    }
    return origin;
}

// Whether nothing of `r`, in the coordinates of `parent`, lies within the window.
bool outsideTheWindow(const QWidget* parent, QRect r)
{
    for (const QWidget* p = parent; p; p = p->parentWidget()) {
        r &= p->rect();
        if (r.isEmpty())
            return true;
        if (p->isWindow())
            break;
        r.translate(p->pos());
    }
    return false;
}

int pixelAt(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
double phaseOf(double twips) { return twips - kTwipsPerPixel * std::floor(twips / kTwipsPerPixel); }

} // namespace

// The four edges are rounded, each on its own and where they stand in the outermost control:
// controls that meet or cover one another in twips then do so in pixels, also a control and the
// edge of the one it lies in, with no strip of what lies behind showing between them.
void Control::applyGeometry()
{
    const QPointF origin = parentOrigin(self_);
    const double x = origin.x() + left_, y = origin.y() + top_;
    const int ox = pixelAt(origin.x()), oy = pixelAt(origin.y());
    const int left = pixelAt(x) - ox, top = pixelAt(y) - oy;
    const int right = pixelAt(x + width_) - ox, bottom = pixelAt(y + height_) - oy;
    const QRect to(left, top, std::max(0, right - left), std::max(0, bottom - top));
    // A control that grows or shrinks out of sight asks for no repaint: it is painted when it
    // comes into view. The width fitting of a long table resizes thousands of cells, most of them
    // out of sight, and for each one that asks the toolkit goes through the siblings after it.
    const bool unseen = to.size() != self_->size() && self_->isVisible() && self_->updatesEnabled()
                        && !self_->isWindow() && outsideTheWindow(self_->parentWidget(), self_->geometry())
                        && outsideTheWindow(self_->parentWidget(), to);
    if (unseen)
        self_->setAttribute(Qt::WA_UpdatesDisabled, true);
    self_->setGeometry(to);
    if (unseen)
        self_->setAttribute(Qt::WA_UpdatesDisabled, false);
    fitRowGroups(self_);

    // The controls inside round from where this one stands; a move by a fraction of a pixel
    // moves their edges with it.
    const QPointF phase(phaseOf(x), phaseOf(y));
    if (phase == placedPhase_)
        return;
    placedPhase_ = phase;
    applyChildGeometry(self_);
}

// The controls inside w, also those of the groups of rows inside it, which stand where w does.
void Control::applyChildGeometry(QWidget* w)
{
    for (QObject* child : w->children()) {
        if (Control* c = Control::of(child))
            c->applyGeometry();
        else if (isRowGroup(child))
            applyChildGeometry(static_cast<QWidget*>(child));
    }
}

bool outsideItsWindow(const QWidget* w) { return !w->isWindow() && outsideTheWindow(w->parentWidget(), w->geometry()); }

void Control::setBackColor(const QColor& c)
{
    backColor_ = c;
    applyColors();
}
void Control::setForeColor(const QColor& c)
{
    foreColor_ = c;
    applyColors();
}
void Control::setTransparent(bool on)
{
    transparent_ = on;
    applyColors();
}

void Control::applyColors()
{
    if (paintsOwnBackground()) {
        // Filled when painted: such a control needs a palette of its own only for a text colour,
        // and is no opaque child that the toolkit must subtract from its neighbours' repaints.
        // (Setting the flag, even off, costs every widget an extra block.)
        if (self_->autoFillBackground())
            self_->setAutoFillBackground(false);
        if (foreColor_.isValid() && !paintsOwnText()) {
            QPalette pal = self_->palette();
            pal.setColor(QPalette::WindowText, foreColor_);
            pal.setColor(QPalette::Text, foreColor_);
            pal.setColor(QPalette::ButtonText, foreColor_);
            self_->setPalette(pal);
        }
        self_->update();
        return;
    }
    QPalette pal = self_->palette();
    if (foreColor_.isValid()) {
        pal.setColor(QPalette::WindowText, foreColor_);
        pal.setColor(QPalette::Text, foreColor_);
        pal.setColor(QPalette::ButtonText, foreColor_);
    }
    if (backColor_.isValid() && !transparent_) {
        // Only the roles this kind paints with: children inherit the palette, and a container's
        // colour must not become its buttons' colour.
        pal.setColor(QPalette::Window, backColor_);
        if (self_->inherits("QLineEdit") || self_->inherits("QAbstractItemView") || self_->inherits("QComboBox"))
            pal.setColor(QPalette::Base, backColor_);
        if (self_->inherits("QAbstractButton") || self_->inherits("QComboBox"))
            pal.setColor(QPalette::Button, backColor_);
    }
    self_->setPalette(pal);
    self_->setAutoFillBackground(backColor_.isValid() && !transparent_);
}

void Control::setFontFace(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    applyFont(f);
}

void Control::copyLookFrom(const Control& other)
{
    width_ = other.width_;
    height_ = other.height_;
    left_ = other.left_;
    top_ = other.top_;
    backColor_ = other.backColor_;
    foreColor_ = other.foreColor_;
    transparent_ = other.transparent_;
    applyFont(other.font());
    // Telling a widget of its tool tip is an event through every filter; a new element of a
    // table's array mostly has none, as its template.
    if (self_->toolTip() != other.self_->toolTip())
        self_->setToolTip(other.self_->toolTip());
    applyColors();
    applyGeometry();
}

void Control::fillBackground(QPainter& painter) const
{
    if (backColor_.isValid() && !transparent_)
        painter.fillRect(self_->rect(), backColor_);
}
