// The premises lines and the site list, on any catalogue: a confirmed premises line appended to
// it reads back as the newest site.

#include "CatalogueNames.h"
#include "FuzzChecks.h"
#include "PremisesLines.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const SiteTable before = readSiteTable(bytes);
    FUZZ_CHECK(before.count >= 0 && before.count <= SiteTable::kMaxEntries);
    const QStringList lines = siteListLines(before);
    // The list carries one line besides the sites, but none at all for an empty table: 3 sites
    // give 4 lines, 0 sites give 0.
    FUZZ_CHECK(lines.size() == (before.count > 0 ? before.count + 1 : 0));
    for (int p = 0; p < lines.size(); ++p) {
        // -1 is the answer for a position that stands for no site.
        const int row = siteRowOfListPosition(before, static_cast<int>(lines.size()), p);
        FUZZ_CHECK(row >= -1 && row < before.count);
    }

    const QString path = fuzzFile(catalogueFileName());
    // The path is the same for every input, so writing it afresh removes the line the previous
    // input appended.
    FUZZ_CHECK(writeBytes(path, bytes));
    // A full table could not show one more site, so the append checks below would not apply.
    if (before.count >= SiteTable::kMaxEntries)
        return 0;

    PremisesAnswers answers;
    answers.need = 1;
    answers.rentMode = 1;
    answers.rent = QStringLiteral("1000");
    answers.address = QStringLiteral("台北市中正區");
    answers.phone1 = QStringLiteral("02-1234");
    answers.note = QStringLiteral("近捷運");
    const std::optional<QByteArray> line = premisesLine(answers);
    FUZZ_CHECK(line && appendBytes(path, *line) == Appended::Done);
    const SiteTable after = readSiteFile(path);
    FUZZ_CHECK(after.count == before.count + 1);
    // Rows count from 0, so the old count is the index of the new site.
    const int r = before.count;
    // The empty columns 3, 4 and 7 must still be present, or the address and the note would shift.
    const QStringList expected{QStringLiteral("店面"),
                               QStringLiteral("30000"),
                               QStringLiteral("1000"),
                               QString(),
                               QString(),
                               answers.address,
                               answers.phone1,
                               QString(),
                               answers.note};
    for (int c = 0; c < SiteTable::kColumns; ++c)
        FUZZ_CHECK(after.rows.at(r, c) == expected[c]);
    // The input may stop in the middle of a line, and even then the append must leave the earlier
    // sites unchanged.
    for (int row = 0; row < before.count; ++row)
        for (int c = 0; c < SiteTable::kColumns; ++c)
            FUZZ_CHECK(after.rows.at(row, c) == before.rows.at(row, c));
    return 0;
}
