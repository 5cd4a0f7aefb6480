#include "Controls.h"

#include "PictureStore.h"
#include "Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QValidator>

#include <algorithm>
#include <cmath>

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

// What a screen reader learns of a label: static text, its caption as the name, where it stands.
// It keeps no more than the label's address: the tables hold labels by the thousand, and the
// toolkit's interface for a plain widget takes several blocks more for each one.
class LabelAccessible : public QAccessibleInterface {
public:
    explicit LabelAccessible(Label* label) : object_(label) {}
    bool isValid() const override { return label() != nullptr; }
    QObject* object() const override { return object_; }
    QWindow* window() const override
    {
        const Label* l = label();
        return l ? l->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        const Label* l = label();
        if (!l)
            return nullptr;
        return QAccessible::queryAccessibleInterface(l->parentWidget() ? static_cast<QObject*>(l->parentWidget())
                                                                       : qApp);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const Label* l = label();
        if (!l)
            return QString();
        switch (t) {
        case QAccessible::Name:
            return l->accessibleName().isEmpty() ? l->caption() : l->accessibleName();
        case QAccessible::Description:
            return l->accessibleDescription();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const Label* l = label();
        if (!l || !l->isVisible())
            return QRect();
        return QRect(l->mapToGlobal(QPoint(0, 0)), l->size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const Label* l = label();
        if (!l)
            return state;
        state.invisible = !l->isVisible();
        state.disabled = !l->isEnabled();
        return state;
    }

private:
    // While the widget is destroyed it is no label any more, and nothing of it is read.
    const Label* label() const { return dynamic_cast<const Label*>(object_); }
    QObject* object_;
};

QAccessibleInterface* labelAccessible(const QString& className, QObject* object)
{
    // A label has no meta-object of its own: it is asked for as a plain widget.
    if (className == QLatin1String("QWidget"))
        if (auto* label = dynamic_cast<Label*>(object))
            return new LabelAccessible(label);
    return nullptr;
}

// Whether nothing of the widget lies within its window: scrolled out of the work area or beyond
// the window's edge.
bool outsideItsWindow(const QWidget* w)
{
    QRect r = w->rect();
    for (const QWidget* p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
        if (r.isEmpty())
            return true;
    }
    return false;
}

} // namespace

Label::Label(QWidget* parent) : QWidget(parent), Control(this, Events::Own)
{
    static const bool readable = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    Q_UNUSED(readable);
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
    // lie on this one's.
    if (isVisible() && !outsideItsWindow(this))
        update(inside());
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

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    fillBackground(p);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = foreColor().isValid() ? foreColor() : palette().color(group, QPalette::WindowText);
    if (border_) {
        // A plain box in the text's colour, one pixel wide.
        const QRect r = rect();
        p.setPen(ink);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    }
    if (caption_.isEmpty())
        return;
    const QFont f = font();
    p.setFont(f);
    p.setPen(ink);
    if (!caption_.contains(QChar('\n'))) {
        // A bordered caption stands half an x off the border on the sides it is aligned to.
        QRect area = inside();
        if (border_) {
            const int indent = QFontMetrics(f).horizontalAdvance(QChar('x')) / 2;
            if (alignment_ & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (alignment_ & Qt::AlignRight)
                area.setRight(area.right() - indent);
            if (alignment_ & Qt::AlignTop)
                area.setTop(area.top() + indent);
            if (alignment_ & Qt::AlignBottom)
                area.setBottom(area.bottom() - indent);
        }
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
    connect(this, &QLineEdit::textChanged, this, [this] { raiseChange(); });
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

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    pictureFile_.clear();
    update();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    update();
}

void PictureBox::setPictureFile(const QString& resourcePath)
{
    picture_ = QPixmap();
    pictureFile_ = resourcePath;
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
    for (const DrawStep& step : steps_)
        updateStep(step);
    steps_.clear();
    currentX = 0;
    currentY = 0;
}

void PictureBox::addStep(const DrawStep& step)
{
    steps_.push_back(step);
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
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture().isNull())
        p.drawPixmap(0, 0, picture_);
    for (const DrawStep& s : steps_) {
        const int x1 = twipsToPixels(s.x1), y1 = twipsToPixels(s.y1);
        const int x2 = twipsToPixels(s.x2), y2 = twipsToPixels(s.y2);
        switch (s.kind) {
        case DrawStep::Box:
            p.setPen(QPen(s.color, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)));
            break;
        case DrawStep::Line:
            p.setPen(QPen(s.color, 0));
            p.drawLine(x1, y1, x2, y2);
            break;
        case DrawStep::Text: {
            p.setPen(s.color);
            p.setFont(s.font);
            const QFontMetricsF fm(s.font);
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

Image::Image(QWidget* parent) : QWidget(parent), Control(this) { clickOnRelease_ = true; }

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
}

// ----------------------------------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) { setMouseTracking(true); }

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
