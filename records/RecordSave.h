#pragma once

#include "RecordBlock.h"

struct Shell;

// The analysis as the window shows it: the basic cells and include boxes, the live rows of the
// equipment, materials and goods tables (their cells, never their row tables), the estimate and
// the payback period.
Analysis analysisTextsOf(const Shell& shell);
