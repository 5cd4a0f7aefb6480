#include "Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

bool QtBrowser::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

namespace {

// Keeps `head` characters of the start and `tail` of the end, never splitting a surrogate pair.
QString cutMiddle(const QString& line, qsizetype head, qsizetype tail)
{
    if (head > 0 && line.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && line.at(line.size() - tail).isLowSurrogate())
        --tail;
    return line.first(head) + QChar(0x2026) + line.last(tail);
}

// A line wider than the screen can only come from a long name or text of the user's; it loses its
// middle, where that text stands, down to a third of the screen, which the box shows on one line.
QString fitLine(const QString& line, const QFontMetricsF& fm, qreal screenWidth)
{
    if (fm.horizontalAdvance(line) <= screenWidth)
        return line;
    const qreal width = screenWidth / 3;
    qsizetype low = 0;
    qsizetype high = line.size() - 1;
    while (low < high) {
        const qsizetype kept = (low + high + 1) / 2;
        if (fm.horizontalAdvance(cutMiddle(line, (kept + 1) / 2, kept / 2)) <= width)
            low = kept;
        else
            high = kept - 1;
    }
    return cutMiddle(line, (low + 1) / 2, low / 2);
}

QString fitScreen(QWidget* window, const QString& text)
{
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return text;
    const QFontMetricsF fm(QApplication::font("QMessageBox"));
    const qreal width = screen->availableGeometry().width();
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = fitLine(line, fm, width);
    return lines.join(u'\n');
}

} // namespace

void informUser(const Services& services, QWidget* window, const QString& text)
{
    if (services.messages)
        services.messages->inform(window, QStringLiteral("開店成本分析"), fitScreen(window, text));
}

void QtMessageBox::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

// Twips on paper: 1440 to the inch, whatever the printer's resolution.
struct QtPrinter::State {
    QPrinter printer{QPrinter::HighResolution};
    // Declared after printer so that it is destroyed first: a painter must not outlive the device
    // it paints on.
    QPainter painter;
    double scale = 1;
    QPointF at(float x, float y) const { return QPointF(x * scale, y * scale); }
};

// The printer is only looked for when something is printed, so start-up never waits for it.
QtPrinter::QtPrinter(const QString& pdfFile) : pdfFile_(pdfFile), state_(nullptr) {}
QtPrinter::~QtPrinter()
{
    if (state_ && state_->painter.isActive())
        state_->painter.end();
    delete state_;
}

bool QtPrinter::begin(QPageSize::PageSizeId paper, bool landscape, int copies)
{
    // A document still open from an earlier begin is ended here, before its State is deleted.
    if (state_ && state_->painter.isActive())
        state_->painter.end();
    delete state_;
    state_ = nullptr;
    // Without a printer Qt would fall back to writing a PDF nobody asked for.
    if (pdfFile_.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        return false;
    state_ = new State;
    if (!pdfFile_.isEmpty()) {
        state_->printer.setOutputFormat(QPrinter::PdfFormat);
        state_->printer.setOutputFileName(pdfFile_);
    }
    state_->printer.setPageSize(QPageSize(paper));
    state_->printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    state_->printer.setCopyCount(copies);
    if (!state_->painter.begin(&state_->printer)) {
        delete state_;
        state_ = nullptr;
        return false;
    }
    // Device dots per twip: at 1200 dpi this is 1200 / 1440, about 0.83, so an x of 1440 twips
    // lands on dot 1200.
    state_->scale = state_->printer.resolution() / 1440.0;
    state_->painter.setPen(QPen(Qt::black, 0));
    // font_ outlives each State, so a font set before begin, or for an earlier document, applies
    // here.
    state_->painter.setFont(font_);
    return true;
}

void QtPrinter::setFont(const QString& family, double points, bool bold)
{
    font_ = QFont(family);
    font_.setPointSizeF(points);
    font_.setBold(bold);
    if (state_ && state_->painter.isActive())
        state_->painter.setFont(font_);
}

float QtPrinter::lineHeight() const
{
    if (!state_ || !state_->painter.isActive())
        return 0;
    // The metrics are taken for the printer and come in its dots; dividing by scale turns them
    // back into twips.
    return static_cast<float>(QFontMetricsF(state_->painter.font(), &state_->printer).height() / state_->scale);
}

void QtPrinter::text(float x, float y, const QString& line)
{
    if (!state_ || !state_->painter.isActive())
        return;
    const QFontMetricsF fm(state_->painter.font(), &state_->printer);
    // drawText places the baseline, so the ascent, already in dots, is added after scaling to put
    // the top of the text at y.
    state_->painter.drawText(state_->at(x, y) + QPointF(0, fm.ascent()), line);
}

void QtPrinter::box(float x1, float y1, float x2, float y2)
{
    if (!state_ || !state_->painter.isActive())
        return;
    state_->painter.setBrush(Qt::NoBrush);
    // Normalized, so the two corners may be given in either order.
    state_->painter.drawRect(QRectF(state_->at(x1, y1), state_->at(x2, y2)).normalized());
}

void QtPrinter::line(float x1, float y1, float x2, float y2)
{
    if (!state_ || !state_->painter.isActive())
        return;
    state_->painter.drawLine(state_->at(x1, y1), state_->at(x2, y2));
}

void QtPrinter::endDocument()
{
    if (state_ && state_->painter.isActive())
        state_->painter.end();
}
