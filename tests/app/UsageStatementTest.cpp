/*
 * Pins the shape of the usage statement: 39 lines, 38 line feeds, each within a CRLF pair, and
 * text that code page 950 can hold.
 */
#include "UsageStatement.h"
#include "Cp950.h"

#include <gtest/gtest.h>

namespace {

TEST(UsageStatementText, HasThirtyNineLinesAndFitsTheCodePage)
{
    const QString& text = usage::statement();
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 39);
    EXPECT_EQ(text.size(), 1307);
    EXPECT_TRUE(cp950Encodable(text));
    EXPECT_EQ(text.count('\n'), 38);
}

} // namespace
