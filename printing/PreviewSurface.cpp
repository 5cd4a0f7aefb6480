/*
 * Draws a preview on a PictureBox and measures text with a Label, both owned elsewhere and held by
 * reference. The surface keeps no font or position of its own: it reads them from the page and
 * writes them back.
 */
#include "PreviewSurface.h"

#include "Controls.h"

#include <cmath>

namespace {
const QString kFace = QStringLiteral("細明體");

// The finite test is there for infinity, which would pass the comparison; NaN fails both.
bool usablePoints(double points) { return std::isfinite(points) && points > 0; }
} // namespace

PreviewSurface::PreviewSurface(PictureBox& page) : page_(page) {}

void PreviewSurface::clear() { page_.clearDrawing(); }

bool PreviewSurface::setFontName(const QString& name)
{
    // Works on a copy of the page's current font, so changing the family keeps the size set
    // earlier.
    QFont font = page_.drawFont();
    font.setFamily(name);
    page_.setDrawFont(font);
    return true;
}

bool PreviewSurface::setFontSize(double points)
{
    if (!usablePoints(points))
        return false;
    QFont font = page_.drawFont();
    font.setPointSizeF(points);
    page_.setDrawFont(font);
    return true;
}

bool PreviewSurface::setCurrentX(int twips)
{
    page_.currentX = static_cast<float>(twips);
    return true;
}

bool PreviewSurface::setCurrentY(int twips)
{
    page_.currentY = static_cast<float>(twips);
    return true;
}

// Rounds to the nearest twip, halves away from zero: 100.5 gives 101.
int PreviewSurface::currentX() const { return static_cast<int>(std::lround(page_.currentX)); }
int PreviewSurface::currentY() const { return static_cast<int>(std::lround(page_.currentY)); }

bool PreviewSurface::printLine(const QString& text)
{
    page_.printText(text);
    return true;
}

bool PreviewSurface::box(int x1, int y1, int x2, int y2)
{
    page_.drawBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                  Qt::black);
    return true;
}

PreviewMeasurer::PreviewMeasurer(Label& label) : label_(label) {}

bool PreviewMeasurer::setFontSize(double points)
{
    if (!usablePoints(points))
        return false;
    label_.setFontFace(kFace, points);
    return true;
}

double PreviewMeasurer::widthTwips(const QString& text)
{
    // The caption must be set before the width is read, and it stays on the label afterwards.
    label_.setCaption(text);
    return label_.width();
}
