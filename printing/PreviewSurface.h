#pragma once

#include "SheetSurface.h"

class Label;
class PictureBox;

// The preview page: the sheet goes into the page's persistent drawing, so it stays when the
// window is covered and uncovered, until the next preview clears it.
class PreviewSurface : public SheetSurface {
public:
    explicit PreviewSurface(PictureBox& page);

    // Erases the drawing; the page is white and the current position (0, 0).
    void clear();

    bool setFontName(const QString& name) override;
    bool setFontSize(double points) override;
    bool setCurrentX(int twips) override;
    bool setCurrentY(int twips) override;
    int currentX() const override;
    int currentY() const override;
    bool printLine(const QString& text) override;
    bool box(int x1, int y1, int x2, int y2) override;

private:
    PictureBox& page_;
};

// The hidden auto-sizing label 長度記錄 on the preview page: the sheet's column widths are always
// taken on the screen, for the printer too.
class PreviewMeasurer : public SheetMeasurer {
public:
    explicit PreviewMeasurer(Label& label);

    bool setFontSize(double points) override;
    double widthTwips(const QString& text) override;

private:
    Label& label_;
};
