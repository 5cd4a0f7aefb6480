#pragma once

#include "Analysis.h"
#include "SheetSurface.h"

#include <QString>

#include <array>
#include <optional>

class AnalysisDocument;

// The print panel's own state that the sheet reads (the panel fills it at each drawing).
struct SheetOptions {
    bool 列印勾選[5] = {};     // (0) ticked rows only, (1..4) blocks
    double anchorLeft[4] = {}; // 列印位置(0..3) Left in twips on the page
    double anchorTop[4] = {};  // 列印位置(0..3) Top
    QString 文字大小 = "11";
};

// What the totals labels show, as the sheet prints them: 基本共計(0..1), 總結說明(0..11 and 20..26)
// and 成本總計(0..3).
struct SheetTotals {
    std::array<QString, 2> 基本共計;
    std::array<QString, 27> 總結說明;
    std::array<QString, 4> 成本總計;
};
SheetTotals sheetTotalsOf(const AnalysisDocument& document);

// The common part of both procedures: measuring reset, 行高 choice, blocks 1..4, drawn from the
// analysis and its totals.
void drawSheetBody(SheetSurface& surface, SheetMeasurer& measurer, const Analysis& analysis, const SheetTotals& totals,
                   const SheetOptions& options);
int lineHeightFor(const QString& sizeText); // 行高表 with the failure rule of the sheet

// The text size as the sheet converts it for every font-size step: the whole text, blanks around it
// aside, must read as a finite number; otherwise there is none and the step is skipped.
std::optional<double> sheetPointSize(const QString& sizeText);
