#include "FakeSheetSource.h"
#include "RecordingSurface.h"
#include "Sheet.h"

#include <gtest/gtest.h>

TEST(SheetBody, NothingTickedDrawsNothing)
{
    RecordingSurface surface;
    FakeMeasurer measurer;
    FakeSheetSource source;
    drawSheetBody(surface, measurer, source, SheetOptions{});
    EXPECT_TRUE(surface.drawn().isEmpty());
}
