/*
 * Draws a sheet on the printer in a document that begins with the first text or box. startDocument
 * resets the state, printLine and box both pass through started, and endDocument closes only what
 * was begun. The position is kept here and handed over with each text.
 */
#include "PrinterSurface.h"

#include "Numbers.h"
#include "Services.h"

#include <cmath>

PrinterSurface::PrinterSurface(Printer* printer) : printer_(printer) {}

void PrinterSurface::startDocument(QPageSize::PageSizeId paper, bool landscape)
{
    paper_ = paper;
    landscape_ = landscape;
    x_ = 0;
    y_ = 0;
    begun_ = false;
    refused_ = false;
}

bool PrinterSurface::setCopies(double count)
{
    if (!std::isfinite(count))
        return false;
    const double whole = roundHalfEven(count);
    if (whole > kMostCopies)
        return false;
    copies_ = whole < 1 ? 1 : static_cast<int>(whole);
    return true;
}

void PrinterSurface::endDocument()
{
    if (begun_)
        printer_->endDocument();
    begun_ = false;
}

bool PrinterSurface::setFontName(const QString& name)
{
    family_ = name;
    // Before the document begins the font is only stored; started hands it over.
    if (begun_)
        printer_->setFont(family_, points_, false);
    return true;
}

bool PrinterSurface::setFontSize(double points)
{
    if (!std::isfinite(points) || points <= 0)
        return false;
    points_ = points;
    if (begun_)
        printer_->setFont(family_, points_, false);
    return true;
}

bool PrinterSurface::setCurrentX(int twips)
{
    x_ = twips;
    return true;
}

bool PrinterSurface::setCurrentY(int twips)
{
    y_ = twips;
    return true;
}

bool PrinterSurface::printLine(const QString& text)
{
    if (!started())
        return false;
    printer_->text(static_cast<float>(x_), static_cast<float>(y_), text);
    // The next line begins at the left edge, one rounded line height lower, unless the caller
    // moves it.
    x_ = 0;
    y_ += static_cast<int>(roundHalfEven(printer_->lineHeight()));
    return true;
}

bool PrinterSurface::box(int x1, int y1, int x2, int y2)
{
    if (!started())
        return false;
    printer_->box(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    return true;
}

bool PrinterSurface::started()
{
    if (begun_)
        return true;
    if (refused_ || !printer_)
        return false;
    if (!printer_->begin(paper_, landscape_, copies_)) {
        // Kept until the next startDocument, so the rest of the sheet does not ask the printer
        // again for each line.
        refused_ = true;
        return false;
    }
    printer_->setFont(family_, points_, false);
    begun_ = true;
    return true;
}
