#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>

class QEvent;
class QPainter;
#include <functional>
#include <memory>
#include <type_traits>

// What the mouse events pass: the button (Qt::MouseButton bits) and the pointer position in
// twips, relative to the control.
struct MouseArgs {
    int button = 0;
    float x = 0;
    float y = 0;
};

// Key codes a KeyPress handler sees: the character, or 8, 9, 13, 27 and 1..26 for Ctrl+letter.
// Setting the code to 0 drops the key.
using KeyHandler = std::function<void(int& key)>;
using MouseHandler = std::function<void(const MouseArgs&)>;

// One handler slot of a control. Most controls, and every element of a control array, have no
// handler of their own for most events, and the tables hold controls by the ten thousand: an
// empty slot is one pointer, not a whole function object.
template <class Sig>
class Handler {
public:
    Handler() = default;
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Handler>) Handler& operator=(F&& f)
    {
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            fn_.reset();
        } else {
            fn_ = std::make_unique<std::function<Sig>>(std::forward<F>(f));
            if (!*fn_)
                fn_.reset();
        }
        return *this;
    }
    explicit operator bool() const { return fn_ != nullptr; }
    template <class... A>
    void operator()(A&&... args) const
    {
        (*fn_)(std::forward<A>(args)...);
    }

private:
    std::unique_ptr<std::function<Sig>> fn_;
};

// The handlers of a control array, which its elements call with their index; the elements keep
// no copy of them.
struct ArrayHandlers {
    std::function<void(int)> onClick;
    std::function<void(int)> onDblClick;
    std::function<void(int)> onChange;
    std::function<void(int)> onGotFocus;
    std::function<void(int, const MouseArgs&)> onMouseMove;
    std::function<void(int, const MouseArgs&)> onMouseDown;
    std::function<void(int, const MouseArgs&)> onMouseUp;
    std::function<void(int, int&)> onKeyPress;
};

// Everything a window is made of: geometry in twips that reads back exactly what was set, a Tag,
// the control's own visibility flag, z-order, colours, font and the event handlers. Each control
// kind is a Qt widget that also is a Control.
class Control {
public:
    // How the control's events reach its handlers: through the filter shared by every control, or
    // from the kind's own event(), which calls takeEvent first.
    enum class Events { Filtered, Own };
    explicit Control(QWidget* self, Events events = Events::Filtered);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    virtual void setWidth(float v);
    virtual void setHeight(float v);
    void move(float left, float top);
    void place(float left, float top, float width, float height);

    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    // The control's own flag, not whether it can be seen through hidden parents.
    bool visible() const { return !self_->isHidden(); }
    void setVisible(bool on) { self_->setVisible(on); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    bool enabled() const { return self_->isEnabled(); }
    void setEnabled(bool on) { self_->setEnabled(on); }

    void bringToFront() { self_->raise(); }
    void sendToBack() { self_->lower(); }

    QColor backColor() const { return backColor_; }
    QColor foreColor() const { return foreColor_; }
    virtual void setBackColor(const QColor& c);
    virtual void setForeColor(const QColor& c);
    // Transparent controls let their parent's background and drawing show through.
    void setTransparent(bool on);
    bool transparent() const { return transparent_; }

    void setFontFace(const QString& family, double points, bool bold = false);
    QFont font() const { return fontOf(); }
    void setToolTip(const QString& text) { self_->setToolTip(text); }

    QWidget* widget() const { return self_; }
    // The control that `widget` is, or nullptr when it is no control (a group of rows, a window).
    static Control* of(const QObject* widget);

    // Copies what a new element of a control array takes from its template: size, Left, colours,
    // font, and the kind's own look.
    virtual void copyLookFrom(const Control& other);

    // The control's own handlers; where one is not set, the event goes to the handler of the
    // control array the control is an element of.
    Handler<void()> onClick;
    Handler<void()> onDblClick;
    Handler<void()> onChange;
    Handler<void()> onGotFocus;
    Handler<void(const MouseArgs&)> onMouseMove;
    Handler<void(const MouseArgs&)> onMouseDown;
    Handler<void(const MouseArgs&)> onMouseUp;
    Handler<void(int&)> onKeyPress;

    void raiseClick();
    void raiseChange();
    // Whether a press of the mouse on the control does something: a handler of its own or of its
    // array for Click, MouseDown or MouseUp.
    bool takesPresses() const
    {
        return onClick || onMouseDown || onMouseUp ||
               (array_ && (array_->onClick || array_->onMouseDown || array_->onMouseUp));
    }

    // Makes the control element `index` of the array whose handlers are `array`; its own
    // handlers are cleared.
    void joinArray(const ArrayHandlers* array, int index);

protected:
    // For kinds made with Events::Own: runs the handlers of the event; true when it is used up.
    bool takeEvent(QEvent* event);
    // Kinds that paint their background themselves (labels, check boxes) call fillBackground first
    // thing in their paint event.
    virtual bool paintsOwnBackground() const { return false; }
    // Kinds that draw their text in their own colour need no palette for it.
    virtual bool paintsOwnText() const { return false; }
    // Kinds that draw their text in a font they keep themselves leave the widget's font alone.
    virtual QFont fontOf() const { return self_->font(); }
    virtual void applyFont(const QFont& font) { self_->setFont(font); }
    void fillBackground(QPainter& painter) const;
    // Events that reach a child of the widget (a list's view of its lines) are the control's too.
    void watchChild(QWidget* child);
    virtual void applyGeometry();
    void applyColors();
    // Whether a press and release on the control make a Click (labels, images, picture boxes);
    // buttons, boxes and lists raise theirs from their own signals.
    bool clickOnRelease_ = false;

private:
    friend class ControlEvents;
    static void applyChildGeometry(QWidget* w);
    void raiseDblClick();
    void raiseGotFocus();
    // Runs the control's own handler, or else the array's with the element's index; false when
    // neither is set.
    template <class Own, class Shared, class... Args>
    bool raise(Own Control::*own, Shared ArrayHandlers::*shared, Args&&... args);
    bool takesKeys() const { return onKeyPress || (array_ && array_->onKeyPress); }
    QWidget* self_;
    const ArrayHandlers* array_ = nullptr;
    int index_ = 0;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QPointF placedPhase_;
    QString tag_;
    QColor backColor_;
    QColor foreColor_;
    bool transparent_ = false;
    bool pressedInside_ = false;
};

// The control kinds are Qt widgets too; these names mean the control's own (twips, own flag).
#define CONTROL_NAMES                                                                                                  \
    using Control::width;                                                                                              \
    using Control::height;                                                                                             \
    using Control::setWidth;                                                                                           \
    using Control::setHeight;                                                                                          \
    using Control::move;                                                                                               \
    using Control::show;                                                                                               \
    using Control::hide;                                                                                               \
    using Control::setVisible;                                                                                         \
    using Control::setEnabled;                                                                                         \
    using Control::font;                                                                                               \
    using Control::setToolTip;

// Whether nothing of the widget lies within its window: scrolled out of the work area or beyond
// the window's edge.
bool outsideItsWindow(const QWidget* w);

// Twips of the pointer inside a widget.
MouseArgs mouseArgsOf(const QPointF& posPixels, int buttons);
