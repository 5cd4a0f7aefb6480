// The catalogue reader for every equipment category, the raw materials and the goods, with the
// one-kind rewrite and the append, on any file.

#include "CatalogueFile.h"
#include "CatalogueList.h"
#include "CatalogueNames.h"
#include "EquipmentLines.h"
#include "FuzzChecks.h"
#include "LineFraming.h"
#include "MaterialsLines.h"
#include "TextFile.h"

#include <functional>
#include <utility>

namespace {

// One table the catalogue fills, and how its kind is rewritten and appended to.
struct Kind {
    CatalogueKind kind;
    int columns;
    int dataColumns; // the columns read from the line (name first), which a rewrite writes back
    std::function<std::vector<std::optional<QByteArray>>(const TextTable&, int)> rewritten;
    std::function<std::optional<QByteArray>()> added;
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> all = [] {
        std::vector<Kind> out;
        for (const CatalogueKind& k : equipmentCatalogueKinds()) {
            out.push_back({k, equipment_catalogue::kColumns, 4,
                           [word = k.word](const TextTable& t, int n) { return rewrittenEquipmentLines(word, t, n); },
                           [word = k.word] {
                               return addedEquipmentLine(word, QStringLiteral("新品"), QStringLiteral("12.5"),
                                                         QStringLiteral("3"), QStringLiteral("備註"));
                           }});
        }
        out.push_back({materialsCatalogueKind(), materials_catalogue::kColumns, 4, rewrittenMaterialLines, [] {
                           return materialLine(QStringLiteral("新料"), QStringLiteral("25"), QStringLiteral("4"),
                                               QStringLiteral("備註"));
                       }});
        out.push_back({goodsCatalogueKind(), goods_catalogue::kColumns, 5, rewrittenGoodsLines, [] {
                           return goodsLine(QStringLiteral("新貨"), QStringLiteral("10"), QStringLiteral("5"),
                                            QStringLiteral("15"), QStringLiteral("備註"));
                       }});
        return out;
    }();
    return all;
}

struct Tables {
    std::vector<TextTable> tables;
    std::vector<int> counts;
    CatalogueRead read;
};

// Fills t afresh. Its tables are made once, since a full-size table is large, and only the rows
// the last read filled (the header row included) are cleared.
void readAll(const QString& path, Tables& t)
{
    if (t.tables.empty()) {
        for (const Kind& k : kinds())
            t.tables.emplace_back(k.columns);
        t.counts.assign(kinds().size(), 0);
    }
    for (size_t i = 0; i < t.tables.size(); ++i)
        for (int r = 0; r <= t.counts[i]; ++r)
            for (int c = 0; c < t.tables[i].columnCount(); ++c)
                t.tables[i].set(r, c, QString());
    t.counts.assign(kinds().size(), -1);
    std::vector<CatalogueTarget> targets;
    for (size_t i = 0; i < kinds().size(); ++i)
        targets.push_back({kinds()[i].kind, &t.tables[i], &t.counts[i]});
    t.read = readCatalogue(path, targets);
}

// The data of one kind's entries, row by row.
std::vector<QStringList> entries(const Tables& t, size_t k, bool namedOnly)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < t.counts[k]; ++r) {
        QStringList row;
        for (int c = 0; c < kinds()[k].dataColumns; ++c)
            row << t.tables[k].at(r, c);
        if (!namedOnly || !row[0].isEmpty())
            rows.push_back(row);
    }
    return rows;
}

// The file's lines that are not entries of the word, each ending in CR LF: a rewrite may complete
// a kept line's lone CR and drop a blank line (every reader takes either line end alike, and a
// blank line holds no record), but never changes or drops a line with text.
std::vector<QByteArray> otherLines(const QByteArray& bytes, const QString& word)
{
    std::vector<QByteArray> lines;
    FieldReader reader(bytes);
    while (const std::optional<Record> record = reader.nextRecord(kCatalogueFields)) {
        if (record->complete && record->fields[0] == word)
            continue;
        QByteArray line = record->raw;
        if (line.trimmed().isEmpty())
            continue;
        if (line.endsWith('\r'))
            line.append('\n');
        else if (!line.endsWith('\n'))
            line.append("\r\n");
        lines.push_back(line);
    }
    return lines;
}

void checkReadAndListing(const Tables& t)
{
    for (size_t k = 0; k < kinds().size(); ++k) {
        FUZZ_CHECK(t.counts[k] >= 0 && t.counts[k] <= kCatalogueEntryLimit);
        const int listed = kinds()[k].dataColumns + 1;
        FUZZ_CHECK(catalogueListLines(t.tables[k], t.counts[k], listed).size() == t.counts[k] + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = fuzzFile(catalogueFileName());
    const QString temp = fuzzFile(catalogueTempFileName());
    FUZZ_CHECK(writeBytes(path, bytes));
    static Tables before, after;
    readAll(path, before);
    checkReadAndListing(before);

    // The kind the input's first byte names is rewritten unchanged.
    const size_t k = size > 0 ? data[0] % kinds().size() : 0;
    const Kind& kind = kinds()[k];
    const CatalogueWrite rewrite = rewriteCatalogueKind(path, temp, kind.kind.word, before.counts[k],
                                                        kind.rewritten(before.tables[k], before.counts[k]));
    const std::optional<QByteArray> rewrittenBytes = readAllBytes(path);
    FUZZ_CHECK(rewrittenBytes.has_value());
    if (rewrite == CatalogueWrite::Done) {
        // Every other line stays as it was, in its order; the kind's named entries read back.
        FUZZ_CHECK(otherLines(*rewrittenBytes, kind.kind.word) == otherLines(bytes, kind.kind.word));
        readAll(path, after);
        for (size_t other = 0; other < kinds().size(); ++other)
            FUZZ_CHECK(entries(after, other, other == k) == entries(before, other, other == k));
        std::swap(before, after);
    } else {
        FUZZ_CHECK(rewrite == CatalogueWrite::CannotEncode || rewrite == CatalogueWrite::MoreThanRead);
        FUZZ_CHECK(*rewrittenBytes == bytes);
    }

    // An appended entry reads back as the kind's last one, and nothing else moves.
    const Tables& beforeAppend = before;
    const CatalogueWrite append = appendCatalogueLine(path, kind.kind.word, kind.added());
    if (beforeAppend.counts[k] >= kCatalogueEntryLimit) {
        FUZZ_CHECK(append == CatalogueWrite::Full || append == CatalogueWrite::Done);
        return 0;
    }
    FUZZ_CHECK(append == CatalogueWrite::Done);
    Tables& afterAppend = after;
    readAll(path, afterAppend);
    checkReadAndListing(afterAppend);
    for (size_t other = 0; other < kinds().size(); ++other) {
        std::vector<QStringList> expected = entries(beforeAppend, other, false);
        if (other == k) {
            FUZZ_CHECK(afterAppend.counts[k] == beforeAppend.counts[k] + 1);
            FUZZ_CHECK(entries(afterAppend, k, false).back()[0].startsWith(u'新'));
            expected.push_back(entries(afterAppend, k, false).back());
        }
        FUZZ_CHECK(entries(afterAppend, other, false) == expected);
    }
    return 0;
}
