/*
 * Reads and writes the file of saved analyses, in which the lines of one analysis share a name.
 * Reading splits the bytes into lines, accepts those with exactly the right number of fields as
 * records and gathers either the names or the lines of one name. For saving, encodeBlock turns
 * records into bytes, which append adds to the file and overwrite puts in place of the old lines
 * of that name. An overwrite copies the lines it keeps as raw bytes, so even those that are not
 * valid records survive it.
 */
#include "RecordFile.h"

#include "LineFraming.h"
#include "TextFile.h"

#include <QDir>
#include <QSet>

namespace {

// The fields of a line without its line end: its name, the first field when it can be read, and
// the record when the line holds exactly twelve fields and no quote left open.
FileLine lineOf(const QByteArray& text)
{
    FileLine line;
    FieldReader reader(text);
    QStringList fields;
    bool open = false;
    // Reads up to one field more than a record has, so a line with too many fields fails the size
    // test below without the rest being decoded.
    while (!reader.atEnd() && fields.size() <= kRecordFields) {
        std::optional<QString> field = reader.nextField();
        if (!field) {
            open = true;
            break;
        }
        fields.append(std::move(*field));
    }
    // Kept even when the rest of the line is malformed, so that overwrittenBytes can drop it along
    // with the other lines of its name.
    if (!fields.isEmpty())
        line.name = fields.first();
    if (!open && reader.atEnd() && fields.size() == kRecordFields) {
        記錄行 record;
        record.name = fields.at(0);
        record.marker = fields.at(1);
        for (int i = 0; i < kRecordValues; ++i)
            record.values[static_cast<size_t>(i)] = fields.at(i + 2);
        line.record = record;
    }
    return line;
}

} // namespace

std::vector<FileLine> splitRecordFile(const QByteArray& bytes)
{
    std::vector<FileLine> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start < n) {
        // The text stops at end and the following line starts at next; the fields are read up to
        // end, while line.bytes keeps the line end as well.
        const auto [end, next] = lineAt(bytes, start);
        FileLine line = lineOf(bytes.mid(start, end - start));
        line.bytes = bytes.mid(start, next - start);
        // A last line without its line end must not run into a block appended after it.
        if (next == end)
            line.bytes.append("\r\n");
        lines.push_back(std::move(line));
        start = next;
    }
    return lines;
}

QStringList listedNames(const QByteArray& bytes)
{
    QStringList names;
    QString previous;
    for (const FileLine& line : splitRecordFile(bytes)) {
        if (!line.record)
            continue;
        // Only a change from the record before starts a new entry: records A, A, B, A list as A,
        // B, A, where namesInFile gives A, B.
        if (line.record->name != previous) {
            names.append(line.record->name);
            previous = line.record->name;
        }
    }
    return names;
}

QStringList namesInFile(const QByteArray& bytes)
{
    QStringList names;
    QSet<QString> seen;
    for (const FileLine& line : splitRecordFile(bytes)) {
        if (line.record && !seen.contains(line.record->name)) {
            seen.insert(line.record->name);
            names.append(line.record->name);
        }
    }
    return names;
}

std::vector<記錄行> linesNamed(const QByteArray& bytes, const QString& name)
{
    // The lines lineOf takes as records, read from the file decoded once: the texts of a long
    // analysis's fields, one by one, cost more than the rest of reading it.
    std::vector<記錄行> lines;
    DecodedRecords decoded(bytes);
    // The same limit of one extra field as in lineOf, so that both agree on what counts as a
    // record.
    while (decoded.nextLine(kRecordFields + 1)) {
        const std::vector<QStringView>& fields = decoded.fields();
        if (decoded.openQuote() || fields.size() != static_cast<size_t>(kRecordFields) || fields[0] != name)
            continue;
        // The fields are views that own no text, so toString() makes the copies that the record
        // keeps.
        記錄行 record;
        record.name = fields[0].toString();
        record.marker = fields[1].toString();
        for (int i = 0; i < kRecordValues; ++i)
            record.values[static_cast<size_t>(i)] = fields[static_cast<size_t>(i) + 2].toString();
        lines.push_back(std::move(record));
    }
    return lines;
}

EncodedBlock encodeBlock(const std::vector<記錄行>& lines)
{
    EncodedBlock block;
    for (const 記錄行& line : lines) {
        LineWriter writer;
        for (const QString* text : {&line.name, &line.marker}) {
            // The first text that cannot be stored ends the work and is reported in refused. Bytes
            // of earlier lines may already be in the block, so a caller must look at refused
            // before using them.
            if (!isStorableText(*text)) {
                block.refused = *text;
                return block;
            }
            writer.text(*text);
        }
        for (const QString& value : line.values) {
            if (!isStorableText(value)) {
                block.refused = value;
                return block;
            }
            writer.text(value);
        }
        // A line can still be refused as a whole after each of its texts has passed; refused then
        // holds the entire line.
        const std::optional<QByteArray> bytes = writer.bytes();
        if (!bytes) {
            block.refused = writer.line();
            return block;
        }
        block.bytes.append(*bytes);
    }
    return block;
}

QByteArray overwrittenBytes(const QByteArray& old, const QString& name, const QByteArray& block)
{
    QByteArray out;
    // Drops every line with this name, wherever it stands, and keeps lines whose name cannot be
    // read. The new block goes last, so overwriting A in A, B, A leaves B, A.
    for (const FileLine& line : splitRecordFile(old))
        if (!line.name || *line.name != name)
            appendLine(out, line.bytes);
    appendLine(out, block);
    return out;
}

// Only a pointer to ops is kept, so it must outlive this object.
RecordFile::RecordFile(const QString& folder, FileOps& ops) : folder_(folder), ops_(&ops) {}

QString RecordFile::path() const { return QDir(folder_).filePath(kRecordFileName); }
QString RecordFile::tempPath() const { return QDir(folder_).filePath(kRecordTempName); }
bool RecordFile::exists() const { return fileExists(path()); }
std::optional<QByteArray> RecordFile::read() const { return readAllBytes(path()); }

Appended RecordFile::append(const QByteArray& block) const { return appendBytes(path(), block, *ops_); }

RecordFile::Overwrite RecordFile::overwrite(const QString& name, const QByteArray& block) const
{
    QByteArray old;
    // A file that does not exist counts as empty. One that exists but cannot be read ends the
    // call, since going on would replace everything in it with the new block alone.
    if (exists()) {
        std::optional<QByteArray> bytes = read();
        if (!bytes)
            return Overwrite::Unreadable;
        old = std::move(*bytes);
    }
    // The new content is built in full before the replacement starts. Every outcome except Failed
    // is passed on under its own name; Failed becomes WriteFailed below.
    switch (replaceAtomically(path(), tempPath(), overwrittenBytes(old, name, block), *ops_)) {
    case Replaced::Done:
        return Overwrite::Done;
    case Replaced::Failed:
        break;
    case Replaced::TemporaryNotAFile:
        return Overwrite::TemporaryNotAFile;
    case Replaced::Unconfirmed:
        return Overwrite::Unconfirmed;
    }
    return Overwrite::WriteFailed;
}
