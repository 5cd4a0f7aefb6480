#include "Services.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

bool QtBrowser::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtMessageBox::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

// Twips on paper: 1440 to the inch, whatever the printer's resolution.
struct QtPrinter::State {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    double scale = 1;
    QPointF at(float x, float y) const { return QPointF(x * scale, y * scale); }
};

// The printer is only looked for when something is printed, so start-up never waits for it.
QtPrinter::QtPrinter() : state_(nullptr) {}
QtPrinter::~QtPrinter()
{
    if (state_ && state_->painter.isActive()) state_->painter.end();
    delete state_;
}

bool QtPrinter::begin(bool landscape, int copies)
{
    delete state_;
    state_ = new State;
    state_->printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    state_->printer.setCopyCount(copies);
    state_->printer.setFullPage(true);
    if (!state_->painter.begin(&state_->printer)) return false;
    state_->scale = state_->printer.resolution() / 1440.0;
    state_->painter.setPen(QPen(Qt::black, 0));
    return true;
}

void QtPrinter::setFont(const QString& family, double points, bool bold)
{
    if (!state_) return;
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    state_->painter.setFont(f);
}

void QtPrinter::text(float x, float y, const QString& line)
{
    if (!state_) return;
    const QFontMetricsF fm(state_->painter.font(), &state_->printer);
    state_->painter.drawText(state_->at(x, y) + QPointF(0, fm.ascent()), line);
}

void QtPrinter::box(float x1, float y1, float x2, float y2)
{
    if (!state_) return;
    state_->painter.drawRect(QRectF(state_->at(x1, y1), state_->at(x2, y2)));
}

void QtPrinter::line(float x1, float y1, float x2, float y2)
{
    if (!state_) return;
    state_->painter.drawLine(state_->at(x1, y1), state_->at(x2, y2));
}

void QtPrinter::endDocument()
{
    if (state_ && state_->painter.isActive()) state_->painter.end();
}
