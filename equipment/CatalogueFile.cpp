/*
 * Loads catalogue records into one table per kind and writes changes back to the same file. The
 * first field of a record names its kind, and the first target with that word takes the record.
 * New entries are either appended as a line or written by replacing the records of one kind, and
 * that replacement relies on the number of entries read earlier to avoid losing any.
 */
#include "CatalogueFile.h"

#include "LineFraming.h"
#include "Numbers.h"
#include "TempRewrite.h"
#include "TextFile.h"


CatalogueRead readCatalogue(const QString& path, const std::vector<CatalogueTarget>& targets)
{
    CatalogueRead result;
    result.surplus.assign(targets.size(), 0);
    std::vector<double> carried(targets.size(), 0.0);
    // The counts are reset before the file is looked at, so a missing or unreadable file leaves
    // zero entries, though the cells keep their old texts.
    for (const CatalogueTarget& t : targets)
        *t.count = 0;

    if (!fileExists(path)) {
        result.missing = true;
        return result;
    }
    const std::optional<QByteArray> bytes = readAllBytes(path);
    if (!bytes) {
        result.unreadable = true;
        return result;
    }

    FieldReader reader(*bytes);
    while (std::optional<Record> record = reader.nextRecord(kCatalogueFields)) {
        if (!record->complete) {
            result.cutShort = true;
            continue;
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const CatalogueTarget& t = targets[i];
            if (record->fields.value(0) != t.kind.word)
                continue;
            const int n = *t.count;
            if (n >= kCatalogueEntryLimit) {
                // A full table takes no more records, but they are counted so that the caller can
                // tell the file holds more than was loaded.
                ++result.surplus[i];
                break;
            }
            for (const auto& [column, field] : t.kind.fields)
                t.table->set(n, column, record->fields.value(field - 1));
            if (t.kind.sumColumn >= 0 && t.kind.sumOf) {
                // The fields must be stored first, since sumOf is given the table and the row. The
                // shown sum keeps its decimals while the carried one is rounded: amounts of 10.5
                // and 2 show 10.5 and then 12, because 10.5 is carried as 10.
                const QString shown = plainText(carried[i] + t.kind.sumOf(*t.table, n));
                t.table->set(n, t.kind.sumColumn, shown);
                carried[i] = roundHalfEven(parseLenient(shown));
            }
            *t.count = n + 1;
            break;
        }
    }

    // The header texts go in the row after the last entry: with three entries in rows 0 to 2, that
    // is row 3.
    for (const CatalogueTarget& t : targets)
        for (int c = 0; c < t.kind.header.size(); ++c)
            t.table->set(*t.count, c, t.kind.header[c]);
    return result;
}

CatalogueWrite appendCatalogueLine(const QString& path, const std::optional<QByteArray>& line)
{
    if (!line)
        return CatalogueWrite::CannotEncode;
    return appendBytes(path, *line) ? CatalogueWrite::Done : CatalogueWrite::WriteFailed;
}

CatalogueWrite rewriteCatalogueKind(const QString& path, const QString& tempPath, const QString& word,
                                    int entriesRead, const std::vector<std::optional<QByteArray>>& newLines)
{
    QList<QByteArray> lines;
    // All lines are checked before the file is touched, so one that cannot be encoded stops the
    // whole change.
    for (const std::optional<QByteArray>& line : newLines) {
        if (!line)
            return CatalogueWrite::CannotEncode;
        lines.append(*line);
    }
    const std::optional<int> inFile = countRecordsWithKey(path, kCatalogueFields, 0, word);
    if (!inFile)
        return CatalogueWrite::Unreadable;
    // The rewrite removes all complete records of this kind. With 12 in the file and 10 read, the
    // new lines could not include the other two, and they would be lost.
    if (*inFile > entriesRead)
        return CatalogueWrite::MoreThanRead;

    const RewriteResult r = 暫存重寫(path, tempPath, kCatalogueFields, 0, word, lines, KeptRecords::Verbatim);
    switch (r.status) {
    case RewriteStatus::Done: return CatalogueWrite::Done;
    case RewriteStatus::Unreadable: return CatalogueWrite::Unreadable;
    case RewriteStatus::BadRecord: return CatalogueWrite::BadRecord;
    case RewriteStatus::WriteFailed: return CatalogueWrite::WriteFailed;
    }
    return CatalogueWrite::WriteFailed;
}
