/*
 * Builds the complete new contents of a data file in one buffer and hands them to
 * replaceAtomically: the old bytes are split by FieldReader, each complete record passes the
 * filter, kept ones are copied, and the new lines go last. The forms that take a key only wrap it
 * in a filter and call the general ones, for rewriting and counting alike. No write happens before
 * the loop has ended, so its early returns leave the disk as it was.
 */
#include "TempRewrite.h"

#include "LineFraming.h"
#include "TextFile.h"

namespace {

bool endsWithLineEnd(const QByteArray& bytes) { return bytes.endsWith('\n') || bytes.endsWith('\r'); }

// The record as one line of quoted fields, or nullopt when a field holds a quote (possible only in
// a bare field) and cannot be quoted.
std::optional<QByteArray> requoted(const Record& record)
{
    QByteArray line;
    for (qsizetype i = 0; i < record.fieldBytes.size(); ++i) {
        const QByteArray& field = record.fieldBytes[i];
        if (field.contains('"'))
            return std::nullopt;
        if (i > 0)
            line.append(',');
        // The field's bytes are written without decoding, so their encoding stays as it was. The
        // bare fields 5 and ab become "5","ab" with CR LF after them.
        line.append('"').append(field).append('"');
    }
    line.append("\r\n");
    return line;
}

std::optional<QByteArray> copyOf(const Record& record, KeptRecords copy)
{
    // A record is its line, so the line's own bytes with a line end are always a faithful copy.
    const bool verbatimFits = endsWithLineEnd(record.raw);
    if (copy == KeptRecords::Verbatim)
        return verbatimFits ? record.raw : record.raw + "\r\n";
    // Requoting is tried first and the record's own bytes are the fallback. A record with a quote
    // inside a field and no line end, as on an unterminated last line, has neither, and the caller
    // reports BadRecord.
    if (std::optional<QByteArray> line = requoted(record))
        return line;
    if (verbatimFits)
        return record.raw;
    return std::nullopt;
}

// The lambda holds its own copy of the key. QStringList::value gives an empty text for an index
// outside the list, so a wrong keyField matches an empty key instead of reading out of bounds.
RecordFilter keyDiffers(int keyField, const QString& key)
{
    return [keyField, key](const QStringList& fields) { return fields.value(keyField) != key; };
}

} // namespace

RewriteResult 暫存重寫(const QString& path, const QString& tempPath, int fieldsPerRecord, const RecordFilter& keep,
                       const QList<QByteArray>& newLines, KeptRecords copy)
{
    RewriteResult result;
    QByteArray old;
    // A missing file leaves old empty, so the result holds just the new lines.
    if (fileExists(path)) {
        std::optional<QByteArray> bytes = readAllBytes(path);
        if (!bytes) {
            result.status = RewriteStatus::Unreadable;
            return result;
        }
        old = std::move(*bytes);
    }

    FieldReader reader(old);
    QByteArray out;
    while (const std::optional<Record> next = reader.nextRecord(fieldsPerRecord)) {
        const Record& record = *next;
        if (!record.complete) {
            // No reader takes the line, so no one chose to remove it: it stays as it stands.
            appendLine(out, endsWithLineEnd(record.raw) ? record.raw : record.raw + "\r\n");
            ++result.shortLines;
            continue;
        }
        // Short lines were dealt with above, so a filter sees only records with enough fields.
        if (!keep(record.fields)) {
            ++result.removed;
            continue;
        }
        const std::optional<QByteArray> line = copyOf(record, copy);
        if (!line) {
            // The counts cover just the records before this one; status has to be checked before
            // they are used.
            result.status = RewriteStatus::BadRecord;
            return result;
        }
        appendLine(out, *line);
        ++result.kept;
    }
    for (const QByteArray& line : newLines)
        appendLine(out, line);

    switch (replaceAtomically(path, tempPath, out)) {
    case Replaced::Done:
        break;
    case Replaced::Failed:
        result.status = RewriteStatus::WriteFailed;
        break;
    case Replaced::TemporaryNotAFile:
        result.status = RewriteStatus::TemporaryNotAFile;
        break;
    case Replaced::Unconfirmed:
        result.status = RewriteStatus::Unconfirmed;
        break;
    }
    return result;
}

RewriteResult 暫存重寫(const QString& path, const QString& tempPath, int fieldsPerRecord, int keyField,
                       const QString& key, const QList<QByteArray>& newLines, KeptRecords copy)
{
    return 暫存重寫(path, tempPath, fieldsPerRecord, keyDiffers(keyField, key), newLines, copy);
}

std::optional<int> countRecords(const QString& path, int fieldsPerRecord, const RecordFilter& match)
{
    if (!fileExists(path))
        return 0;
    const std::optional<QByteArray> bytes = readAllBytes(path);
    if (!bytes)
        return std::nullopt;
    FieldReader reader(*bytes);
    int count = 0;
    for (const Record& record : reader.readRecords(fieldsPerRecord))
        if (match(record.fields))
            ++count;
    return count;
}

std::optional<int> countRecordsWithKey(const QString& path, int fieldsPerRecord, int keyField, const QString& key)
{
    return countRecords(path, fieldsPerRecord,
                        [keyField, key](const QStringList& fields) { return fields.value(keyField) == key; });
}
