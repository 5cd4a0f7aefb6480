#pragma once

#include "RecordBlock.h"

struct Shell;

// The texts of the window that a save writes: the basic cells and include boxes, the live rows of
// the equipment, materials and goods tables (their cells, never their row tables), the estimate and
// the payback period.
AnalysisTexts analysisTextsOf(const Shell& shell);
