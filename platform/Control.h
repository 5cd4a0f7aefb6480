#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>

class QEvent;
class QPainter;
#include <functional>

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
    QFont font() const { return self_->font(); }
    void setToolTip(const QString& text) { self_->setToolTip(text); }

    QWidget* widget() const { return self_; }

    // Copies what a new element of a control array takes from its template: size, Left, colours,
    // font, and the kind's own look.
    virtual void copyLookFrom(const Control& other);

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onChange;
    std::function<void()> onGotFocus;
    MouseHandler onMouseMove;
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    KeyHandler onKeyPress;

    void raiseClick()
    {
        if (onClick)
            onClick();
    }
    void raiseChange()
    {
        if (onChange)
            onChange();
    }

protected:
    // For kinds made with Events::Own: runs the handlers of the event; true when it is used up.
    bool takeEvent(QEvent* event);
    // Kinds that paint their background themselves (labels, check boxes) call fillBackground first
    // thing in their paint event.
    virtual bool paintsOwnBackground() const { return false; }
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
    QWidget* self_;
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

// Twips of the pointer inside a widget.
MouseArgs mouseArgsOf(const QPointF& posPixels, int buttons);
