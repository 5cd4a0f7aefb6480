#pragma once

#include "Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class PictureStore;

// A caption-only label. An auto-sizing label takes the size of its caption as soon as it is set.
// It draws its caption itself in its own font and colours: the tables hold labels by the
// thousand, and a toolkit label with its text layout state, and a font and a palette of its own
// for each cell, costs several times the widget. Screen readers read it as static text with its
// caption.
class Label : public QWidget, public Control {
public:
    CONTROL_NAMES
    explicit Label(QWidget* parent);
    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment a);
    void setBorder(bool on);
    bool border() const { return border_; }
    void copyLookFrom(const Control& other) override;
    // The Width an auto-sizing label takes with `caption`, measured with `metrics` of its font: one
    // metrics object serves any number of captions.
    float fittedWidth(const QString& caption, const QFontMetricsF& metrics) const;

protected:
    bool event(QEvent* event) override { return takeEvent(event) || QWidget::event(event); }
    void paintEvent(QPaintEvent* event) override;
    bool paintsOwnBackground() const override { return true; }
    bool paintsOwnText() const override { return true; }
    QFont fontOf() const override { return ownFont_ ? font_ : QWidget::font(); }
    void applyFont(const QFont& font) override;

private:
    int frameWidth() const { return border_ ? 1 : 0; }
    // Where the caption stands: within the border.
    QRect inside() const { return rect().adjusted(frameWidth(), frameWidth(), -frameWidth(), -frameWidth()); }
    void fitToCaption();
    bool fitsCaption() const;
    // A one-line caption laid out for the font it was painted in, kept for the next paint.
    struct LaidOutCaption;
    std::shared_ptr<LaidOutCaption> laidOut_;
    QString caption_;
    QFont font_;
    bool ownFont_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool autoSize_ = false;
    bool border_ = false;
    // What the last fitting gave, to tell whether the size still is the caption's.
    float fittedWidth_ = -1, fittedHeight_ = -1;
    QFont fittedFont_;
};

// A one-line text box. The filter decides which characters may ever arrive in it: typing, every
// kind of paste, drag and drop, the input method, a screen reader or any other caller of setText
// all go through it, and text that holds a refused character is refused whole. Only the program's
// own setTextValue puts a text in as it is (a value read back from a file).
class TextBox : public QLineEdit, public Control {
public:
    CONTROL_NAMES
    explicit TextBox(QWidget* parent);
    QString textValue() const { return text(); }
    void setTextValue(const QString& text);
    void setCharFilter(std::function<bool(QChar)> accepts);
    // A rule for the whole text, on top of the filter: an edit whose result it refuses is
    // refused, by every path the filter covers.
    void setTextRule(std::function<bool(const QString&)> rule);
    bool accepts(const QString& text) const;
    void setBorder(bool on);
    void selectAllText() { selectAll(); }
    // Selects the whole text whenever the box gets the focus, also by a mouse click.
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }
    void copyLookFrom(const Control& other) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<bool(QChar)> accepts_;
    std::function<bool(const QString&)> rule_;
    // The text last let in, put back when a change the filter refuses arrives past the validator.
    QString accepted_;
    bool settingValue_ = false;
    bool selectAllOnFocus_ = false;
    bool justFocused_ = false;
};

// A list whose Click runs whenever the current line changes, by the user or by code (also to
// none), and when the user clicks the line that is already current.
class ListBox : public QListWidget, public Control {
public:
    CONTROL_NAMES
    explicit ListBox(QWidget* parent);
    // The list has no horizontal scroll bar, so only a line's start is ever seen: a line longer
    // than kShownLength characters shows that many, and line() still gives it whole.
    static constexpr int kShownLength = 1000;
    void addLine(const QString& text);
    void clearLines();
    // The list holds exactly these lines, put in at once.
    void setLines(const QStringList& lines);
    int lineCount() const { return count(); }
    QString line(int i) const;
    int listIndex() const { return currentRow(); }
    void setListIndex(int i);
    void copyLookFrom(const Control& other) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool changing_ = false;
    bool pressing_ = false;
    bool changedByPress_ = false;
};

// A combo box that allows typing. Click runs when a line of its list is chosen (by the user with
// the mouse or the arrow keys, or by setting the list index in code), never for typed text, even
// one that matches a line; Change runs when the user types.
class ComboBox : public QComboBox, public Control {
public:
    CONTROL_NAMES
    explicit ComboBox(QWidget* parent);
    QString textValue() const { return currentText(); }
    void setTextValue(const QString& text);
    void addLine(const QString& text) { addItem(text); }
    int lineCount() const { return count(); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i);
    void setCharFilter(std::function<bool(QChar)> accepts);
    void showPopup() override;

private:
    std::function<bool(QChar)> accepts_;
    bool finishingEdit_ = false;
};

// Value 0 or 1; Click runs whenever the value changes, by the user or by code.
class CheckBox : public QCheckBox, public Control {
public:
    CONTROL_NAMES
    explicit CheckBox(QWidget* parent);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void copyLookFrom(const Control& other) override;

protected:
    bool event(QEvent* event) override { return takeEvent(event) || QCheckBox::event(event); }
    void paintEvent(QPaintEvent* event) override;
    bool paintsOwnBackground() const override { return true; }
};

// Option buttons of one parent form a group. Click runs when a button becomes selected, by the
// user or by code; clearing one in code runs nothing.
class OptionButton : public QRadioButton, public Control {
public:
    CONTROL_NAMES
    explicit OptionButton(QWidget* parent);
    bool value() const { return isChecked(); }
    void setValue(bool on);
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
};

// Click runs on the user's press and when the button is pressed from code.
class CommandButton : public QPushButton, public Control {
public:
    CONTROL_NAMES
    explicit CommandButton(QWidget* parent);
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    void press() { click(); }
};

// One persistent drawing step, in twips.
struct DrawStep {
    enum Kind { Box, Line, Text } kind = Box;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    QString text;
    QFont font;
};

// A container with a background colour, an optional background picture drawn at its top left,
// and persistent drawing replayed over the picture on every paint.
class PictureBox : public QWidget, public Control {
public:
    CONTROL_NAMES
    explicit PictureBox(QWidget* parent);
    void setPicture(const QPixmap& picture);
    // The picture of a resource path, decoded when the box is first painted.
    void setPictureFile(const QString& resourcePath);
    const QPixmap& picture() const;
    void clearDrawing();
    // Puts `steps` in the place of the drawing, asking for the repaint of only the pixels where
    // the two differ: a border drawn again round a grown frame repaints where its sides moved,
    // not the whole height of the sides that stayed.
    void replaceDrawing(std::vector<DrawStep> steps);
    void drawBox(float x1, float y1, float x2, float y2, const QColor& color);
    void drawLine(float x1, float y1, float x2, float y2, const QColor& color);
    // Writes one line of text at the current position in the drawing font and colour, then moves
    // the current position to the start of the next line.
    void printText(const QString& text);
    float currentX = 0;
    float currentY = 0;
    void setDrawFont(const QFont& font) { drawFont_ = font; }
    QFont drawFont() const { return drawFont_; }
    void setDrawColor(const QColor& c) { drawColor_ = c; }
    const std::vector<DrawStep>& drawing() const { return steps_; }
    // A thin black line round the box, over what is drawn on it.
    void setBorder(bool on);
    bool border() const { return border_; }
    void copyLookFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A box that a picture without transparent pixels covers paints every pixel itself: what lies
    // under it (the cells under the open keypad) need not be painted first.
    void fitOpaque();
    // The size of the picture when it has no transparent pixel, else empty.
    QSize opaquePicture_;
    // Asks for the repaint of only what the step covers: a border is a few thin strips.
    void updateStep(const DrawStep& step);
    void addStep(const DrawStep& step);
    static constexpr size_t kStepsUpdatedOneByOne = 64;
    mutable QPixmap picture_;
    QString pictureFile_;
    bool border_ = false;
    // The whole box is to be repainted: the steps drawn until then need not ask for their part.
    bool wholePending_ = false;
    std::vector<DrawStep> steps_;
    QFont drawFont_;
    QColor drawColor_ = Qt::black;
};

// A picture. Without stretching it takes the picture's size.
class Image : public QWidget, public Control {
public:
    CONTROL_NAMES
    explicit Image(QWidget* parent);
    void setPicture(const QPixmap& picture);
    // The picture of a resource path, decoded when the image is first painted; its size is read
    // at once from the file's header.
    void setPictureFile(const QString& resourcePath);
    // The picture `name` of the store; one the store keeps as a file is decoded when first painted.
    void setPicture(const PictureStore& store, const QString& name);
    const QPixmap& picture() const;
    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    void copyLookFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap picture_;
    QString pictureFile_;
    bool stretch_ = false;
};

// An outline shape: rectangle or rounded rectangle, optionally filled.
class Shape : public QWidget, public Control {
public:
    CONTROL_NAMES
    enum Kind { Rectangle, RoundedRectangle, Oval };
    explicit Shape(QWidget* parent);
    void setKind(Kind k)
    {
        kind_ = k;
        update();
    }
    void setBorderColor(const QColor& c)
    {
        border_ = c;
        update();
    }
    QColor borderColor() const { return border_; }
    void setFillColor(const QColor& c)
    {
        fill_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_ = Rectangle;
    QColor border_ = Qt::black;
    QColor fill_;
};

// A scroll bar whose Change runs when its position changes: arrows, track clicks, the released
// thumb (not while dragging), and a lower maximum that moves the position down.
class ScrollBar : public QScrollBar, public Control {
public:
    CONTROL_NAMES
    ScrollBar(Qt::Orientation orientation, QWidget* parent);
    int value() const { return QScrollBar::value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int max() const { return maximum(); }
    void setMax(int m) { setMaximum(m); }

protected:
    void sliderChange(SliderChange change) override;

private:
    // The range the bar was last asked to show.
    int shownMinimum_ = 0;
    int shownMaximum_ = 0;
};

// Runs `changed` after the control's own visibility flag changed, by whichever code showed or
// hid it.
void onShownOrHidden(Control& control, std::function<void()> changed);

// The mouse wheel over `area`, or over a control in it that does not scroll itself, moves the
// vertical bar (the horizontal one with Shift held or a sideways wheel) by `stepsPerNotch`
// positions a notch; Page Up, Page Down, Home and End do the same by `pageSteps()` positions or
// to an end while no text box, list or drop-down has the keyboard. Keys with the focus outside
// every area scroll the last area given whose bar is shown. Either bar may be null.
void scrollByWheelAndKeys(QWidget* area, ScrollBar* vertical, ScrollBar* horizontal, int stepsPerNotch,
                          std::function<int()> pageSteps);

// The form that holds the controls: the main window and the dialog. Its size is the window's.
class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);
    float widthTwips() const { return float(QWidget::width()) * 15.0f; }
    float heightTwips() const { return float(QWidget::height()) * 15.0f; }
    void setBackColor(const QColor& c);
    // Sets the Top of a control of the form by shifting the form's picture with it: only what comes
    // into view is painted, where a move of a control that another one overlaps would repaint it
    // whole. The form's other controls stay where they are.
    void scrollTop(Control& child, float top);
    // Tab and Shift+Tab visit the controls that can be seen and used, in reading order, within
    // the open panel that holds the focus, or else the whole form, instead of the order the
    // controls were made in.
    void setTabInReadingOrder(bool on) { readingOrder_ = on; }
    // A panel over the form (a small window of its own) that keeps Tab within it while the focus
    // is in it.
    void addTabPanel(QWidget* panel) { tabPanels_.push_back(panel); }
    std::function<void()> onClose;
    // After the window changed size.
    std::function<void()> onResize;
    MouseHandler onMouseMove;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Whether `w` takes the keyboard by Tab at all: shown and enabled.
    static bool takesTab(const QWidget* w);
    // Whether the user can see `w`: within the window and not covered by another control.
    bool seenInWindow(const QWidget* w) const;
    bool readingOrder_ = false;
    std::vector<QPointer<QWidget>> tabPanels_;
    void mouseMoveEvent(QMouseEvent* event) override;
};
