#pragma once

#include "SheetSurface.h"

#include <QPageSize>
#include <QString>

class Printer;

// The system printer as the sheet's surface. The set-up is held until the first text or box, and
// only then is the document started, so a sheet with nothing on it sends no job and wastes no
// paper. Font and copies keep their last values from one document to the next, as a printer's
// settings do.
class PrinterSurface : public SheetSurface {
public:
    explicit PrinterSurface(Printer* printer);

    // A new document on this paper; nothing reaches the printer yet.
    void startDocument(QPageSize::PageSizeId paper, bool landscape);
    // The most copies a printer takes in one document.
    static constexpr int kMostCopies = 32767;
    // Fewer than one copy prints one; a count beyond kMostCopies fails and keeps the last count.
    bool setCopies(double count);
    int copies() const { return copies_; }
    // Sends the page, if anything was drawn on it.
    void endDocument();
    // Whether this document found no printer to start on.
    bool refused() const { return refused_; }

    bool setFontName(const QString& name) override;
    bool setFontSize(double points) override;
    bool setCurrentX(int twips) override;
    bool setCurrentY(int twips) override;
    int currentX() const override { return x_; }
    int currentY() const override { return y_; }
    bool printLine(const QString& text) override;
    bool box(int x1, int y1, int x2, int y2) override;

private:
    // Starts the document at the first drawing; false when there is no printer.
    bool started();

    Printer* printer_;
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    bool landscape_ = false;
    QString family_ = QStringLiteral("細明體");
    double points_ = 10;
    int copies_ = 1;
    int x_ = 0;
    int y_ = 0;
    bool begun_ = false;
    bool refused_ = false;
};
