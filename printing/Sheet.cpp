#include "Sheet.h"

int lineHeightFor(const QString& sizeText)
{
    (void)sizeText;
    return 0;
}

void drawSheetBody(SheetSurface& surface, SheetMeasurer& measurer, const SheetSource& source,
                   const SheetOptions& options)
{
    (void)surface;
    (void)measurer;
    (void)source;
    (void)options;
}
