#include "Controls.h"

#include "RowGroups.h"

#include "PictureStore.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Refuses any text that holds a character the filter does not accept, or that the rule for the
// whole text refuses; used for every path by which text reaches a line edit.
class CharFilterValidator : public QValidator {
public:
    CharFilterValidator(std::function<bool(QChar)> accepts, std::function<bool(const QString&)> rule, QObject* parent)
        : QValidator(parent), accepts_(std::move(accepts)), rule_(std::move(rule))
    {
    }
    State validate(QString& input, int&) const override
    {
        if (accepts_)
            for (QChar c : input)
                if (!accepts_(c))
                    return Invalid;
        if (rule_ && !rule_(input))
            return Invalid;
        return Acceptable;
    }

private:
    std::function<bool(QChar)> accepts_;
    std::function<bool(const QString&)> rule_;
};

// The option captions were laid out to sit close beside a small mark; the style's own mark and
// gap push their last character under the edge and under the next option's mark.
class OptionLook : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 10;
        case PM_RadioButtonLabelSpacing:
            return 2;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* optionLook()
{
    static QPointer<QStyle> look;
    if (!look) {
        look = new OptionLook;
        look->setParent(qApp);
    }
    return look;
}

} // namespace

// ---------------------------------------------------------------------------------------- Label

namespace {

// What a screen reader learns of a label or an image: static text or a picture, or a button
// when a press does something; its caption as the name, or for a picture (or a label with no
// caption) its tool tip; where it stands. It keeps no more than the control's address: the
// tables hold labels by the thousand, and the toolkit's interface for a plain widget takes
// several blocks more for each one.
class ControlAccessible : public QAccessibleInterface {
public:
    explicit ControlAccessible(QWidget* control) : object_(control) {}
    bool isValid() const override { return widget() != nullptr; }
    QObject* object() const override { return object_; }
    QWindow* window() const override
    {
        const QWidget* w = widget();
        return w ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        const QWidget* w = widget();
        if (!w)
            return nullptr;
        return QAccessible::queryAccessibleInterface(w->parentWidget() ? static_cast<QObject*>(w->parentWidget())
                                                                       : qApp);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const QWidget* w = widget();
        if (!w)
            return QString();
        switch (t) {
        case QAccessible::Name: {
            if (!w->accessibleName().isEmpty())
                return w->accessibleName();
            const Label* l = dynamic_cast<const Label*>(w);
            return l && !l->caption().isEmpty() ? l->caption() : w->toolTip();
        }
        case QAccessible::Description:
            return w->accessibleDescription();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QWidget* w = widget();
        if (!w || !w->isVisible())
            return QRect();
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    QAccessible::Role role() const override
    {
        const QWidget* w = widget();
        if (const Control* c = dynamic_cast<const Control*>(w); c && c->takesPresses())
            return QAccessible::Button;
        return dynamic_cast<const Label*>(w) ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QWidget* w = widget();
        if (!w)
            return state;
        state.invisible = !w->isVisible();
        state.disabled = !w->isEnabled();
        return state;
    }

private:
    // While the widget is destroyed it is no label or image any more, and nothing of it is read.
    const QWidget* widget() const
    {
        if (const Label* l = dynamic_cast<const Label*>(object_))
            return l;
        return dynamic_cast<const Image*>(object_);
    }
    QObject* object_;
};

QAccessibleInterface* controlAccessible(const QString& className, QObject* object)
{
    // Labels and images have no meta-object of their own: they are asked for as plain widgets.
    if (className == QLatin1String("QWidget"))
        if (dynamic_cast<Label*>(object) || dynamic_cast<Image*>(object))
            return new ControlAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void readableByScreenReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

Label::Label(QWidget* parent) : QWidget(parent), Control(this, Events::Own)
{
    readableByScreenReaders();
    clickOnRelease_ = true;
}

void Label::setCaption(const QString& caption)
{
    // The totals and the layout set most captions to what they already are; that changes nothing.
    if (caption == caption_ && (!autoSize_ || fitsCaption()))
        return;
    const bool changed = caption != caption_;
    caption_ = caption;
    if (autoSize_)
        fitToCaption();
    if (!changed)
        return;
    // A label out of sight asks for no repaint: it is painted when it comes into view. A removal
    // in a long table changes the captions of every row below it, most of them out of sight, and
    // the toolkit's cost for each label that asks is as long as the table.
    // Only the inside changes: a whole-rect repaint would take in the neighbours whose borders
    // lie on this one's. It is asked of the parent, which paints the label there as it paints
    // it itself: for every widget that asks, the toolkit goes through the siblings after it, which
    // in a table of ten thousand cells makes a removal's hundred changed captions cost a million
    // steps; the parent's one region costs one pass.
    if (isVisible() && !outsideItsWindow(this)) {
        if (QWidget* parent = isWindow() ? nullptr : parentWidget())
            parent->update(inside().translated(pos()));
        else
            update(inside());
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void Label::setAlignment(Qt::Alignment a)
{
    alignment_ = a;
    update();
}

void Label::applyFont(const QFont& font)
{
    font_ = font;
    ownFont_ = true;
    update();
}

bool Label::fitsCaption() const
{
    return width() == fittedWidth_ && height() == fittedHeight_ && font() == fittedFont_;
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitToCaption();
}

void Label::setBorder(bool on)
{
    border_ = on;
    update();
    if (autoSize_)
        fitToCaption();
}

float Label::fittedWidth(const QString& caption, const QFontMetricsF& metrics) const
{
    double widest = 0;
    for (QString line : caption.split('\n')) {
        line.remove('\r');
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return pixelsToTwips(std::ceil(widest + 2.0 * frameWidth()));
}

void Label::fitToCaption()
{
    const QFontMetricsF fm(font());
    const double lines = static_cast<double>(caption_.count('\n') + 1);
    Control::setWidth(fittedWidth(caption_, fm));
    Control::setHeight(pixelsToTwips(std::ceil(fm.height() * lines + 2.0 * frameWidth())));
    fittedWidth_ = width();
    fittedHeight_ = height();
    fittedFont_ = font();
}

// The caption laid out once: a cell painted again (the cells an open keypad covered, when it
// closes) draws it without shaping it again. Placed in its area as the painter places one line of
// text in a rectangle.
struct Label::LaidOutCaption {
    LaidOutCaption(const QString& caption, const QFont& f) : text(caption), font(f), layout(caption, f)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        height = line.ascent() + line.descent();
        width = line.naturalTextWidth();
        advance = line.horizontalAdvance();
        layout.endLayout();
        indent = QFontMetrics(f).horizontalAdvance(QChar('x')) / 2;
    }
    // Whether the painter's own placing reads nothing more than this: no tab, carriage return or
    // line separator it would replace, no space at either end it would measure apart.
    static bool serves(const QString& caption)
    {
        if (caption.isEmpty() || caption.front().isSpace() || caption.back().isSpace())
            return false;
        return std::none_of(caption.begin(), caption.end(),
                            [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x9c || c.category() == QChar::Separator_Line; });
    }
    void draw(QPainter& p, const QRectF& r, Qt::Alignment a) const
    {
        qreal top = 0, left = 0;
        if (a & Qt::AlignBottom)
            top = r.height() - height;
        else if (a & Qt::AlignVCenter)
            top = (r.height() - height) / 2;
        if (a & Qt::AlignRight)
            left = r.width() - width;
        else if (a & Qt::AlignHCenter)
            left = (r.width() - width) / 2;
        const bool clip = !r.contains(QRectF(r.x() + left, r.y() + top, width, height));
        if (clip) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
        }
        left = 0;
        if (a & Qt::AlignRight)
            left = r.width() - advance;
        else if (a & Qt::AlignHCenter)
            left = (r.width() - advance) / 2;
        layout.lineAt(0).draw(&p, QPointF(r.x() + left, r.y() + top));
        if (clip)
            p.restore();
    }
    QString text;
    QFont font;
    QTextLayout layout;
    qreal height = 0, width = 0, advance = 0;
    int indent = 0;
};

void Label::paintEvent(QPaintEvent*)
{
    // A clear label with no caption and no border, as a key over the keypad's face, shows nothing
    // of its own.
    if (caption_.isEmpty() && !border_ && (transparent() || !backColor().isValid()))
        return;
    QPainter p(this);
    fillBackground(p);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = foreColor().isValid() ? foreColor() : palette().color(group, QPalette::WindowText);
    if (border_) {
        // A plain box in the text's colour, one pixel wide. Filled side by side it shows the same
        // pixels as its outline stroked, for a fraction of the work: the cells an open keypad
        // covered are repainted by the dozen when it closes.
        const QRect r = rect();
        if (ink.alpha() == 255 && r.width() >= 2 && r.height() >= 2) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), ink);
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ink);
            p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), ink);
            p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), ink);
        } else {
            p.setPen(ink);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
        }
    }
    if (caption_.isEmpty())
        return;
    const QFont f = font();
    p.setFont(f);
    p.setPen(ink);
    if (!caption_.contains(QChar('\n'))) {
        const bool laidOut = LaidOutCaption::serves(caption_) && !f.underline() && !f.strikeOut() && !f.overline();
        // In the painter's font, which holds the resolution of the window it paints on.
        if (laidOut && (!laidOut_ || laidOut_->text != caption_ || !(laidOut_->font == p.font())))
            laidOut_ = std::make_shared<LaidOutCaption>(caption_, p.font());
        // A bordered caption stands half an x off the border on the sides it is aligned to.
        QRect area = inside();
        if (border_) {
            const int indent = laidOut ? laidOut_->indent : QFontMetrics(f).horizontalAdvance(QChar('x')) / 2;
            if (alignment_ & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (alignment_ & Qt::AlignRight)
                area.setRight(area.right() - indent);
            if (alignment_ & Qt::AlignTop)
                area.setTop(area.top() + indent);
            if (alignment_ & Qt::AlignBottom)
                area.setBottom(area.bottom() - indent);
        }
        if (laidOut)
            laidOut_->draw(p, QRectF(area), alignment_);
        else
            p.drawText(area, int(alignment_) | Qt::TextForceLeftToRight, caption_);
        return;
    }
    // Lines of a caption stand one font height apart, without the font's extra leading, as the
    // windows were designed: a 39-line statement fits the label made for it.
    const QFontMetricsF fm(f);
    const QRectF area = inside();
    const Qt::Alignment across = alignment_ & Qt::AlignHorizontal_Mask;
    qreal y = area.top();
    for (QString line : caption_.split(QChar('\n'))) {
        line.remove(QChar('\r'));
        p.drawText(QRectF(area.left(), y, area.width(), fm.height()), int(across | Qt::AlignTop), line);
        y += fm.height();
    }
}

void Label::copyLookFrom(const Control& other)
{
    Control::copyLookFrom(other);
    if (auto* o = dynamic_cast<const Label*>(&other)) {
        // A new element starts with the template's caption, as a remove mark's "╳".
        caption_ = o->caption_;
        alignment_ = o->alignment_;
        border_ = o->border_;
        autoSize_ = o->autoSize_;
        update();
    }
}

// -------------------------------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent), Control(this)
{
    // The validator sees what is typed, pasted, dropped and composed; a screen reader and other
    // callers of setText reach the text without it, so the change itself is checked too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingValue_ && !accepts(text())) {
            const QSignalBlocker quiet(this);
            setText(accepted_);
            return;
        }
        accepted_ = text();
        raiseChange();
    });
}

void TextBox::setTextValue(const QString& text)
{
    settingValue_ = true;
    setText(text);
    settingValue_ = false;
    accepted_ = this->text();
}

void TextBox::setCharFilter(std::function<bool(QChar)> accepts)
{
    accepts_ = std::move(accepts);
    setValidator(new CharFilterValidator(accepts_, rule_, this));
}

void TextBox::setTextRule(std::function<bool(const QString&)> rule)
{
    rule_ = std::move(rule);
    setValidator(new CharFilterValidator(accepts_, rule_, this));
}

bool TextBox::accepts(const QString& text) const
{
    if (accepts_)
        for (QChar c : text)
            if (!accepts_(c))
                return false;
    return !rule_ || rule_(text);
}

void TextBox::setBorder(bool on) { setFrame(on); }

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!selectAllOnFocus_)
        return;
    selectAll();
    // Without a window manager the focus of a click can arrive as the window's activation; the
    // release that follows is what tells it was a click.
    justFocused_ = true;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    justFocused_ = false;
    QLineEdit::keyPressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The press that gave the focus placed the cursor; the whole text is what is wanted.
    if (justFocused_ && !hasSelectedText())
        selectAll();
    justFocused_ = false;
}

void TextBox::copyLookFrom(const Control& other)
{
    Control::copyLookFrom(other);
    if (auto* o = dynamic_cast<const TextBox*>(&other)) {
        setFrame(o->hasFrame());
        setAlignment(o->alignment());
        if (o->accepts_ || o->rule_) {
            accepts_ = o->accepts_;
            setTextRule(o->rule_);
        }
    }
}

// -------------------------------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    watchChild(viewport());
    // Every line is one line of one font: the view need not ask each of thousands for its size.
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (changing_)
            return;
        if (pressing_)
            changedByPress_ = true;
        raiseClick();
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (!changedByPress_)
            raiseClick();
        changedByPress_ = false;
        pressing_ = false;
    });
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    pressing_ = true;
    changedByPress_ = false;
    QListWidget::mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first line current when a list without one takes the focus other than by a
    // click (Tab, a button that disabled itself, the window coming back); that is no choice of
    // the user's, so it changes nothing and runs no Click.
    const int before = currentRow();
    changing_ = true;
    QListWidget::focusInEvent(event);
    if (currentRow() != before)
        setCurrentRow(before);
    changing_ = false;
}

void ListBox::paintEvent(QPaintEvent* event)
{
    // A new chosen line asks to repaint the old one and the new one; the view would draw every
    // line within the rectangle around the two, each with its text laid out again. The parts are
    // painted one by one when no line stands in two of them, so that none is drawn twice.
    const QRegion& region = event->region();
    if (region.rectCount() < 2) {
        QListWidget::paintEvent(event);
        return;
    }
    std::vector<QRect> parts(region.begin(), region.end());
    std::sort(parts.begin(), parts.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    const auto rowAt = [this](int y) {
        const QModelIndex index = indexAt(QPoint(0, y));
        return index.isValid() ? index.row() : -1;
    };
    int lastRow = -1;
    for (const QRect& part : parts) {
        const int first = rowAt(part.top());
        const int last = rowAt(part.bottom());
        if (first < 0 || first <= lastRow || last < 0) {
            QListWidget::paintEvent(event);
            return;
        }
        lastRow = last;
    }
    for (const QRect& part : parts) {
        QPaintEvent one(part);
        QListWidget::paintEvent(&one);
    }
}

void ListBox::clearLines()
{
    changing_ = true;
    clear();
    changing_ = false;
}

void ListBox::addLine(const QString& text)
{
    // Laying out and painting a line of megabytes would hold the window for seconds.
    if (text.size() <= kShownLength) {
        addItem(text);
        return;
    }
    auto* it = new QListWidgetItem(text.left(kShownLength));
    it->setData(Qt::UserRole, text);
    addItem(it);
}

void ListBox::setLines(const QStringList& lines)
{
    changing_ = true;
    clear();
    const bool fit =
        std::all_of(lines.begin(), lines.end(), [](const QString& line) { return line.size() <= kShownLength; });
    if (fit) {
        addItems(lines);
    } else {
        for (const QString& line : lines)
            addLine(line);
    }
    changing_ = false;
}

QString ListBox::line(int i) const
{
    const QListWidgetItem* it = item(i);
    if (!it)
        return QString();
    const QVariant whole = it->data(Qt::UserRole);
    return whole.isValid() ? whole.toString() : it->text();
}

void ListBox::setListIndex(int i)
{
    if (i == currentRow())
        return;
    setCurrentRow(i);
}

void ListBox::copyLookFrom(const Control& other) { Control::copyLookFrom(other); }

// ------------------------------------------------------------------------------------- ComboBox

namespace {

// The Ming faces fill their whole line height, so a line of the drop-down gets a pixel above and
// below, or the glyphs of the last one run into the frame of the list.
class ListLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2);
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), Control(this)
{
    // Qt takes a typed text that matches a line as a choice of that line when the editing ends
    // (focus out, Return); typing is no choice. The combo box handles the end of the editing in
    // a connection it makes in setLineEdit, so one made before it and one after it bracket it.
    auto* edit = new QLineEdit(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] { finishingEdit_ = true; });
    setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { finishingEdit_ = false; });
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new ListLineDelegate(this));
    lineEdit()->setMouseTracking(true);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (!finishingEdit_)
            raiseClick();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { raiseChange(); });
}

void ComboBox::setTextValue(const QString& text) { setEditText(text); }

// The window's drop-downs hold a few lines each: all of them are shown, none behind a scroll bar.
void ComboBox::showPopup()
{
    setMaxVisibleItems(std::max(count(), 1));
    QComboBox::showPopup();
}

void ComboBox::setListIndex(int i)
{
    setCurrentIndex(i);
    raiseClick();
}

void ComboBox::setCharFilter(std::function<bool(QChar)> accepts)
{
    accepts_ = accepts;
    lineEdit()->setValidator(new CharFilterValidator(accepts_, nullptr, this));
}

// ------------------------------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent), Control(this, Events::Own)
{
    connect(this, &QCheckBox::toggled, this, [this](bool) { raiseClick(); });
}

void CheckBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter background(this);
        fillBackground(background);
    }
    QCheckBox::paintEvent(event);
}

void CheckBox::copyLookFrom(const Control& other)
{
    Control::copyLookFrom(other);
    if (auto* o = dynamic_cast<const CheckBox*>(&other))
        setText(o->text());
}

// --------------------------------------------------------------------------------- OptionButton

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent), Control(this)
{
    setStyle(optionLook());
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            raiseClick();
    });
}

void OptionButton::setValue(bool on)
{
    if (on) {
        setChecked(true);
        return;
    }
    const QSignalBlocker block(this);
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

// -------------------------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent), Control(this)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { raiseClick(); });
}

// ----------------------------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), Control(this)
{
    clickOnRelease_ = true;
    // The picture stands at the top left and the drawing in fixed twips, so a box that grows
    // only has its new part to paint; the frames grow with every row.
    setAttribute(Qt::WA_StaticContents);
}

namespace {

// The size a picture covers with no pixel to see through, or empty.
QSize opaqueSizeOf(const QPixmap& picture)
{
    return picture.isNull() || picture.hasAlphaChannel() ? QSize() : picture.deviceIndependentSize().toSize();
}

} // namespace

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    pictureFile_.clear();
    opaquePicture_ = opaqueSizeOf(picture);
    fitOpaque();
    update();
}

void PictureBox::fitOpaque()
{
    const bool covered = !opaquePicture_.isEmpty() && opaquePicture_.width() >= QWidget::width()
                         && opaquePicture_.height() >= QWidget::height();
    if (covered != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitOpaque();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The picture is decoded here rather than in the paint that follows, so that the toolkit knows
    // before that paint whether the box hides what lies under it.
    if (!pictureFile_.isEmpty() && picture_.isNull()) {
        opaquePicture_ = opaqueSizeOf(picture());
        fitOpaque();
    }
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    // The border stands on the right and bottom edges, which move when the box grows.
    setAttribute(Qt::WA_StaticContents, !on);
    update();
}

void PictureBox::setPictureFile(const QString& resourcePath)
{
    picture_ = QPixmap();
    pictureFile_ = resourcePath;
    // Known once the picture is decoded, when the box shows.
    opaquePicture_ = QSize();
    fitOpaque();
    update();
}

const QPixmap& PictureBox::picture() const
{
    if (!pictureFile_.isEmpty() && picture_.isNull())
        picture_ = pictureFile(pictureFile_);
    return picture_;
}

void PictureBox::clearDrawing()
{
    // A few steps ask for the repaint of what they cover; a whole drawing (the preview's sheet)
    // asks for the box once, which also serves every step drawn before it is painted.
    if (steps_.size() > kStepsUpdatedOneByOne) {
        if (!wholePending_)
            update();
        wholePending_ = true;
    } else {
        for (const DrawStep& step : steps_)
            updateStep(step);
    }
    steps_.clear();
    currentX = 0;
    currentY = 0;
}

namespace {

// What a drawing step paints, in pixels: the sides of a box and a line along a row or a column as
// thin strokes of its colour, a text or a slanted line as a block, the rectangle that holds it.
struct Mark {
    QRect rect;
    QRgb color = 0;
    const DrawStep* block = nullptr;
};

bool sameStep(const DrawStep& a, const DrawStep& b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.color == b.color
           && a.text == b.text && a.font == b.font;
}

void addMarks(const DrawStep& s, std::vector<Mark>& marks)
{
    const int x1 = twipsToPixels(s.x1), y1 = twipsToPixels(s.y1);
    const int x2 = twipsToPixels(s.x2), y2 = twipsToPixels(s.y2);
    const QRect span = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    const QRgb color = s.color.rgba();
    switch (s.kind) {
    case DrawStep::Box:
        marks.push_back({QRect(span.left(), span.top(), span.width(), 1), color});
        marks.push_back({QRect(span.left(), span.bottom(), span.width(), 1), color});
        marks.push_back({QRect(span.left(), span.top(), 1, span.height()), color});
        marks.push_back({QRect(span.right(), span.top(), 1, span.height()), color});
        break;
    case DrawStep::Line:
        if (x1 == x2 || y1 == y2)
            marks.push_back({span, color});
        else
            marks.push_back({span, color, &s});
        break;
    case DrawStep::Text: {
        const QFontMetricsF fm(s.font);
        const QRectF box = QRectF(x1, y1, fm.horizontalAdvance(s.text), fm.height())
                               .united(fm.boundingRect(s.text).translated(x1, y1 + fm.ascent()));
        marks.push_back({box.toAlignedRect().adjusted(-1, -1, 1, 1), color, &s});
        break;
    }
    }
}

// The pixels of `marks` whose colour could depend on the order of the steps: where marks of
// different colours, or blocks, overlap.
QRegion overlapsOf(const std::vector<Mark>& marks)
{
    QRegion overlaps;
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            if ((marks[i].block || marks[j].block || marks[i].color != marks[j].color)
                && marks[i].rect.intersects(marks[j].rect))
                overlaps += marks[i].rect & marks[j].rect;
    return overlaps;
}

} // namespace

void PictureBox::replaceDrawing(std::vector<DrawStep> steps)
{
    currentX = 0;
    currentY = 0;
    if (steps_.size() + steps.size() > kStepsUpdatedOneByOne) {
        clearDrawing();
        for (const DrawStep& step : steps)
            addStep(step);
        return;
    }
    std::vector<Mark> before, after;
    for (const DrawStep& s : steps_)
        addMarks(s, before);
    for (const DrawStep& s : steps)
        addMarks(s, after);
    // A pixel that no two marks share keeps its colour when it lies in the strokes of each colour
    // both before and after, or in a block drawn the same both times.
    QRegion changed = overlapsOf(before) + overlapsOf(after);
    const auto blocksGone = [&changed](const std::vector<Mark>& from, const std::vector<Mark>& to) {
        for (const Mark& m : from)
            if (m.block && std::none_of(to.begin(), to.end(), [&m](const Mark& t) {
                    return t.block && t.rect == m.rect && sameStep(*t.block, *m.block);
                }))
                changed += m.rect;
    };
    blocksGone(before, after);
    blocksGone(after, before);
    // Each colour's strokes of before and after, xored: what either has and the other has not.
    std::vector<std::pair<QRgb, QRegion>> strokesBefore, strokesAfter;
    const auto collect = [](const std::vector<Mark>& marks, std::vector<std::pair<QRgb, QRegion>>& by) {
        for (const Mark& m : marks) {
            if (m.block)
                continue;
            auto it = std::find_if(by.begin(), by.end(), [&m](const auto& c) { return c.first == m.color; });
            if (it == by.end())
                by.emplace_back(m.color, QRegion(m.rect));
            else
                it->second += m.rect;
        }
    };
    collect(before, strokesBefore);
    collect(after, strokesAfter);
    for (const auto& [color, region] : strokesBefore) {
        auto it = std::find_if(strokesAfter.begin(), strokesAfter.end(), [c = color](const auto& a) { return a.first == c; });
        changed += it == strokesAfter.end() ? region : region.xored(it->second);
    }
    for (const auto& [color, region] : strokesAfter)
        if (std::none_of(strokesBefore.begin(), strokesBefore.end(), [c = color](const auto& b) { return b.first == c; }))
            changed += region;
    steps_ = std::move(steps);
    if (wholePending_)
        return;
    // A pixel to spare round each changed one, as when a step asks for its own part.
    QRegion spared;
    for (const QRect& r : changed)
        spared += r.adjusted(-1, -1, 1, 1);
    update(spared);
}

void PictureBox::addStep(const DrawStep& step)
{
    steps_.push_back(step);
    if (!wholePending_)
        updateStep(step);
}

void PictureBox::drawBox(float x1, float y1, float x2, float y2, const QColor& color)
{
    addStep(DrawStep{DrawStep::Box, x1, y1, x2, y2, color, {}, {}});
}

void PictureBox::drawLine(float x1, float y1, float x2, float y2, const QColor& color)
{
    addStep(DrawStep{DrawStep::Line, x1, y1, x2, y2, color, {}, {}});
}

void PictureBox::printText(const QString& text)
{
    addStep(DrawStep{DrawStep::Text, currentX, currentY, 0, 0, drawColor_, text, drawFont_});
    currentY += pixelsToTwips(QFontMetricsF(drawFont_).height());
    currentX = 0;
}

void PictureBox::updateStep(const DrawStep& s)
{
    const int x1 = twipsToPixels(s.x1), y1 = twipsToPixels(s.y1);
    const int x2 = twipsToPixels(s.x2), y2 = twipsToPixels(s.y2);
    const QRect span = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    switch (s.kind) {
    case DrawStep::Box:
        // The outline's four sides, a pixel to spare on each side of the line.
        update(QRect(span.left() - 1, span.top() - 1, span.width() + 2, 3));
        update(QRect(span.left() - 1, span.bottom() - 1, span.width() + 2, 3));
        update(QRect(span.left() - 1, span.top() - 1, 3, span.height() + 2));
        update(QRect(span.right() - 1, span.top() - 1, 3, span.height() + 2));
        break;
    case DrawStep::Line:
        update(span.adjusted(-1, -1, 1, 1));
        break;
    case DrawStep::Text: {
        const QFontMetricsF fm(s.font);
        const QRectF box = QRectF(x1, y1, fm.horizontalAdvance(s.text), fm.height())
                               .united(fm.boundingRect(s.text).translated(x1, y1 + fm.ascent()));
        update(box.toAlignedRect().adjusted(-2, -2, 2, 2));
        break;
    }
    }
}

void PictureBox::copyLookFrom(const Control& other)
{
    Control::copyLookFrom(other);
    if (auto* o = dynamic_cast<const PictureBox*>(&other)) {
        picture_ = o->picture_;
        pictureFile_ = o->pictureFile_;
        opaquePicture_ = o->opaquePicture_;
        fitOpaque();
    }
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    wholePending_ = false;
    QPainter p(this);
    if (!picture().isNull())
        p.drawPixmap(0, 0, picture_);
    // Only the steps that reach the rows being painted are drawn; a text is taken to reach a line
    // above and below its own, which holds every glyph's overhang.
    const int paintedTop = event->rect().top();
    const int paintedBottom = event->rect().bottom();
    const QFont* metricsFont = nullptr;
    QFontMetricsF fm(font());
    for (const DrawStep& s : steps_) {
        const int x1 = twipsToPixels(s.x1), y1 = twipsToPixels(s.y1);
        const int x2 = twipsToPixels(s.x2), y2 = twipsToPixels(s.y2);
        switch (s.kind) {
        case DrawStep::Box:
            if (std::max(y1, y2) + 1 < paintedTop || std::min(y1, y2) - 1 > paintedBottom)
                break;
            p.setPen(QPen(s.color, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)));
            break;
        case DrawStep::Line:
            if (std::max(y1, y2) + 1 < paintedTop || std::min(y1, y2) - 1 > paintedBottom)
                break;
            p.setPen(QPen(s.color, 0));
            p.drawLine(x1, y1, x2, y2);
            break;
        case DrawStep::Text: {
            if (!metricsFont || !(*metricsFont == s.font)) {
                fm = QFontMetricsF(s.font);
                metricsFont = &s.font;
            }
            const double line = fm.height();
            if (y1 + 2 * line < paintedTop || y1 - line > paintedBottom)
                break;
            p.setPen(s.color);
            p.setFont(s.font);
            p.drawText(QPointF(x1, y1 + fm.ascent()), s.text);
            break;
        }
        }
    }
    if (border_) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, QWidget::width() - 1, QWidget::height() - 1);
    }
}

// ---------------------------------------------------------------------------------------- Image

Image::Image(QWidget* parent) : QWidget(parent), Control(this)
{
    readableByScreenReaders();
    clickOnRelease_ = true;
}

void Image::setPictureFile(const QString& resourcePath)
{
    picture_ = QPixmap();
    pictureFile_ = resourcePath;
    if (!stretch_) {
        const QSize size = QImageReader(pictureFile_).size();
        if (size.isValid()) {
            Control::setWidth(pixelsToTwips(size.width()));
            Control::setHeight(pixelsToTwips(size.height()));
        }
    }
    update();
}

const QPixmap& Image::picture() const
{
    if (!pictureFile_.isEmpty() && picture_.isNull())
        picture_ = pictureFile(pictureFile_);
    return picture_;
}

void Image::setPicture(const QPixmap& picture)
{
    pictureFile_.clear();
    picture_ = picture;
    if (!stretch_ && !picture_.isNull()) {
        Control::setWidth(pixelsToTwips(picture_.width()));
        Control::setHeight(pixelsToTwips(picture_.height()));
    }
    update();
}

void Image::setPicture(const PictureStore& store, const QString& name)
{
    if (const QString* file = store.fileOf(name))
        setPictureFile(*file);
    else
        setPicture(QPixmap());
}

void Image::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Image::copyLookFrom(const Control& other)
{
    Control::copyLookFrom(other);
    if (auto* o = dynamic_cast<const Image*>(&other)) {
        stretch_ = o->stretch_;
        picture_ = o->picture_;
        pictureFile_ = o->pictureFile_;
    }
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture().isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, stretch_);
    if (stretch_)
        p.drawPixmap(rect(), picture_);
    else
        p.drawPixmap(0, 0, picture_);
}

// ---------------------------------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent) : QWidget(parent), Control(this) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    p.setPen(QPen(border_, 1));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    const QRectF r(0.5, 0.5, QWidget::width() - 1.0, QWidget::height() - 1.0);
    switch (kind_) {
    case Rectangle:
        p.drawRect(r);
        break;
    case RoundedRectangle: {
        const double radius = std::min(r.width(), r.height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Oval:
        p.drawEllipse(r);
        break;
    }
}

// ------------------------------------------------------------------------------------ ScrollBar

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent), Control(this)
{
    setTracking(false);
    setSingleStep(1);
    setPageStep(1);
    setMinimum(0);
    setMaximum(0);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { raiseChange(); });
    shownMinimum_ = minimum();
    shownMaximum_ = maximum();
}

void ScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderRangeChange || !isVisible()) {
        shownMinimum_ = minimum();
        shownMaximum_ = maximum();
        QScrollBar::sliderChange(change);
        return;
    }
    // A new range moves and sizes the slider and may change how an arrow looks at an end; the
    // groove stays as it was. The upright bar stands as tall as the window and its range changes
    // with every row a table gains: repainted whole, it costs more than the rest of the add.
    QStyleOptionSlider now;
    initStyleOption(&now);
    QStyleOptionSlider before = now;
    before.minimum = shownMinimum_;
    before.maximum = shownMaximum_;
    shownMinimum_ = minimum();
    shownMaximum_ = maximum();
    // A bar with no range to scroll may be drawn without its slider, and a bar that comes and goes
    // is drawn by the style in its own way.
    if (before.minimum == before.maximum || now.minimum == now.maximum
        || style()->styleHint(QStyle::SH_ScrollBar_Transient, &now, this)) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The style may draw a part's edge a pixel beyond the rectangle it gives for it.
    QRegion changed;
    for (const QStyleOptionSlider* o : {&before, &now})
        for (const QStyle::SubControl part :
             {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
            changed += style()->subControlRect(QStyle::CC_ScrollBar, o, part, this).adjusted(-2, -2, 2, 2);
    update(changed & rect());
}

// ------------------------------------------------------------------------------ onShownOrHidden

namespace {

class VisibilityWatch : public QObject {
public:
    VisibilityWatch(QWidget* watched, std::function<void()> changed) : QObject(watched), changed_(std::move(changed))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Sent for the widget's own flag, whether or not its parents are shown.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

void onShownOrHidden(Control& control, std::function<void()> changed)
{
    new VisibilityWatch(control.widget(), std::move(changed));
}

// ------------------------------------------------------------------------- scrollByWheelAndKeys

namespace {

struct ScrolledArea {
    QPointer<QWidget> area;
    QPointer<ScrollBar> vertical;
    QPointer<ScrollBar> horizontal;
    int stepsPerNotch = 1;
    std::function<int()> pageSteps;
    int pendingDelta = 0; // of a wheel that turns in less than whole notches
};

bool shownAndEnabled(const ScrollBar* bar) { return bar && bar->isVisible() && bar->isEnabled(); }

void moveBy(ScrollBar* bar, long long steps)
{
    if (!shownAndEnabled(bar) || steps == 0)
        return;
    const long long to = std::clamp<long long>(bar->value() + steps, bar->minimum(), bar->maximum());
    bar->setValue(static_cast<int>(to));
}

class AreaScrolling : public QObject {
public:
    static AreaScrolling& instance()
    {
        static AreaScrolling* one = [] {
            auto* filter = new AreaScrolling;
            filter->setParent(qApp);
            qApp->installEventFilter(filter);
            return filter;
        }();
        return *one;
    }
    std::vector<ScrolledArea> areas;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return wheel(object, static_cast<QWheelEvent*>(event));
        if (event->type() == QEvent::KeyPress)
            return key(object, static_cast<QKeyEvent*>(event));
        return false;
    }

private:
    bool isBarOf(const QObject* w) const
    {
        for (const ScrolledArea& a : areas)
            if (w == a.vertical || w == a.horizontal)
                return true;
        return false;
    }
    // The area `w` lies in, unless a control on the way scrolls or uses the event itself.
    ScrolledArea* areaOf(QObject* object, bool forKeys)
    {
        auto* w = qobject_cast<QWidget*>(object);
        for (; w; w = w->parentWidget()) {
            for (ScrolledArea& a : areas)
                if (a.area == w)
                    return &a;
            if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractSlider*>(w) || (forKeys && qobject_cast<QLineEdit*>(w)))
                return nullptr;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    bool wheel(QObject* object, QWheelEvent* event)
    {
        ScrolledArea* a = areaOf(object, false);
        if (!a)
            return false;
        const QPoint delta = event->angleDelta();
        const bool sideways = std::abs(delta.x()) > std::abs(delta.y()) || (event->modifiers() & Qt::ShiftModifier);
        ScrollBar* bar = sideways ? a->horizontal.data() : a->vertical.data();
        const int turn = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
        a->pendingDelta += turn;
        const int notches = a->pendingDelta / 120;
        a->pendingDelta -= notches * 120;
        moveBy(bar, -static_cast<long long>(notches) * a->stepsPerNotch);
        event->accept();
        return true;
    }

    bool key(QObject* object, QKeyEvent* event)
    {
        const int k = event->key();
        if (k != Qt::Key_PageUp && k != Qt::Key_PageDown && k != Qt::Key_Home && k != Qt::Key_End)
            return false;
        if (event->modifiers() & ~Qt::KeypadModifier)
            return false;
        // The key goes to the widget with the focus, or to the window when none has it; it is
        // handled once, where it first arrives.
        auto* target = qobject_cast<QWidget*>(object);
        if (!target || (QApplication::focusWidget() && target != QApplication::focusWidget()))
            return false;
        ScrolledArea* a = areaOf(target, true);
        if (!a) {
            for (QWidget* w = target; w; w = w->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
                    qobject_cast<QLineEdit*>(w) || (qobject_cast<QAbstractSlider*>(w) && !isBarOf(w)))
                    return false;
            for (auto it = areas.rbegin(); it != areas.rend() && !a; ++it)
                if (it->area && it->area->window() == target->window() && it->area->isVisible() &&
                    (shownAndEnabled(it->vertical) || shownAndEnabled(it->horizontal)))
                    a = &*it;
        }
        if (!a)
            return false;
        ScrollBar* bar = shownAndEnabled(a->vertical) ? a->vertical.data() : a->horizontal.data();
        if (!shownAndEnabled(bar))
            return false;
        const long long page = a->pageSteps ? std::max(1, a->pageSteps()) : 1;
        switch (k) {
        case Qt::Key_PageUp:
            moveBy(bar, -page);
            break;
        case Qt::Key_PageDown:
            moveBy(bar, page);
            break;
        case Qt::Key_Home:
            moveBy(bar, static_cast<long long>(bar->minimum()) - bar->value());
            break;
        default:
            moveBy(bar, static_cast<long long>(bar->maximum()) - bar->value());
            break;
        }
        event->accept();
        return true;
    }
};

} // namespace

void scrollByWheelAndKeys(QWidget* area, ScrollBar* vertical, ScrollBar* horizontal, int stepsPerNotch,
                          std::function<int()> pageSteps)
{
    AreaScrolling::instance().areas.push_back(
        ScrolledArea{area, vertical, horizontal, std::max(1, stepsPerNotch), std::move(pageSteps), 0});
}

// ----------------------------------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // The toolkit moves a control by copying its pixels on the back buffer, and then paints what
    // the move uncovered in the parent on the belief that nothing lies over it. The frames here do
    // lie over one another: a panel moves up in its frame and the next frame moves up into the
    // place it left, all in one handler, and the parent's background was painted over that frame.
    // A moved control is painted where it lands instead; the paints a click costs stay the same,
    // since a moved control is seldom more than a strip or a frame that changes anyway. The
    // toolkit reads the setting at the first move of the process.
    static const bool paintMoves = [] {
        qputenv("QT_NO_FAST_MOVE", "1");
        return true;
    }();
    Q_UNUSED(paintMoves);
    setMouseTracking(true);
}

void Form::setBackColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::scrollTop(Control& child, float top)
{
    QWidget* w = child.widget();
    const int dy = twipsToPixels(top) - w->y();
    if (dy != 0 && isVisible() && w->isVisible() && w->parentWidget() == this) {
        std::vector<std::pair<QWidget*, QRect>> others;
        for (QObject* o : children())
            if (auto* other = qobject_cast<QWidget*>(o); other && other != w && !other->isWindow())
                others.emplace_back(other, other->geometry());
        QWidget::scroll(0, dy);
        for (const auto& [other, geometry] : others)
            other->setGeometry(geometry);
    }
    // Already in place when scrolled: this only records the twips.
    child.setTop(top);
}

bool Form::takesTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled() && !w->isWindow();
}

bool Form::seenInWindow(const QWidget* w) const
{
    // What of it lies within every control around it and the window.
    QRect seen = w->rect();
    for (const QWidget* p = w; p != this; p = p->parentWidget()) {
        if (!p->parentWidget())
            return false;
        seen.translate(p->pos());
        seen &= p->parentWidget()->rect();
        if (seen.isEmpty())
            return false;
    }
    // The control at the middle of that part is this one (or a part of it), not one over it.
    const QWidget* top = widgetSeenAt(this, seen.center());
    return top && (top == w || w->isAncestorOf(top));
}

bool Form::focusNextPrevChild(bool next)
{
    if (!readingOrder_)
        return QWidget::focusNextPrevChild(next);
    QWidget* current = QApplication::focusWidget();
    if (current && current->window() != this)
        current = nullptr;
    QWidget* scope = this;
    for (QWidget* w = current; w && w != this && scope == this; w = w->parentWidget())
        for (const QPointer<QWidget>& panel : tabPanels_)
            if (panel == w && w->isVisible())
                scope = w;

    struct Stop {
        QPoint at;
        QWidget* w;
    };
    std::vector<Stop> stops;
    for (QWidget* w : scope->findChildren<QWidget*>())
        if (takesTab(w))
            stops.push_back({w->mapTo(this, QPoint(0, 0)), w});
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    // Whether a control is seen costs a search of the window at its place, so it is asked only of
    // the stops walked past, not of every include box of a long table.
    const auto here = std::find_if(stops.begin(), stops.end(), [current](const Stop& s) { return s.w == current; });
    const long n = static_cast<long>(stops.size());
    const bool fromCurrent = here != stops.end() && seenInWindow(current);
    long i = fromCurrent ? static_cast<long>(here - stops.begin()) : (next ? -1 : n);
    for (long walked = 0; walked < n; ++walked) {
        i = ((next ? i + 1 : i - 1) % n + n) % n;
        QWidget* w = stops[static_cast<size_t>(i)].w;
        // Back where it started, the current control is the only one seen.
        if (w == current ? fromCurrent : seenInWindow(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (onClose)
        onClose();
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove)
        onMouseMove(mouseArgsOf(event->position(), int(event->buttons())));
}
