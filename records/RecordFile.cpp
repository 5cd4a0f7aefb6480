/*
 * Splits the record file into lines, parses their fields, and writes blocks back by appending them
 * or by replacing the lines of one name. splitRecordFile keeps each line's raw bytes beside what
 * could be parsed, so overwrite can copy other analyses through without encoding them again.
 * Listing and lookup need a complete record, while overwrite goes by the first field alone. New
 * lines come from encodeBlock, whose bytes are what append and overwrite take.
 */
#include "RecordFile.h"

#include "LineFraming.h"
#include "TextFile.h"

#include <QDir>
#include <QSet>

namespace {

// The fields of one line (its line end taken off), or nullopt when a quote is left open.
std::optional<QStringList> fieldsOf(const QByteArray& line)
{
    FieldReader reader(line);
    QStringList fields;
    while (!reader.atEnd()) {
        std::optional<QString> field = reader.nextField();
        if (!field)
            return std::nullopt;
        fields.append(*field);
    }
    return fields;
}

std::optional<QString> firstFieldOf(const QByteArray& line)
{
    FieldReader reader(line);
    // An empty line has no name, so overwrite keeps it.
    if (reader.atEnd())
        return std::nullopt;
    return reader.nextField();
}

// The line's fields, its line end taken off.
FileLine lineOf(QByteArray text)
{
    FileLine line;
    if (text.endsWith('\r'))
        text.chop(1);
    // Read apart from the full record, so a line damaged in a later field still has its name and
    // overwrite can replace it.
    line.name = firstFieldOf(text);
    // Fields 0 and 1 are name and marker, and fields 2 to 11 become values[0] to values[9]. With
    // any other count the record stays unset.
    if (const std::optional<QStringList> fields = fieldsOf(text); fields && fields->size() == kRecordFields) {
        記錄行 record;
        record.name = fields->at(0);
        record.marker = fields->at(1);
        for (int i = 0; i < kRecordValues; ++i)
            record.values[static_cast<size_t>(i)] = fields->at(i + 2);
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
        // Searching raw bytes is sound for CP950, because the second byte of a double-byte
        // character is never as low as LF.
        const qsizetype end = bytes.indexOf('\n', start);
        const bool hadLineEnd = end >= 0;
        const qsizetype stop = hadLineEnd ? end + 1 : n;
        FileLine line = lineOf(bytes.mid(start, (hadLineEnd ? end : n) - start));
        // The stored bytes include the line end, the parsed text does not. For "A", CR, LF, "B"
        // the first line takes bytes 0 to 2, and the second takes byte 3 and gains a CR LF.
        line.bytes = bytes.mid(start, stop - start);
        // A last line without its line end must not run into a block appended after it.
        if (!hadLineEnd)
            line.bytes.append(line.bytes.endsWith('\r') ? "\n" : "\r\n");
        lines.push_back(std::move(line));
        start = stop;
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
        // Compares with the last listed name only: A, A, B, A gives A, B, A. A damaged line
        // between two lines of A does not split their run.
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
        // Unlike listedNames this remembers all earlier names, so A, B, A gives A, B in order of
        // first appearance.
        if (line.record && !seen.contains(line.record->name)) {
            seen.insert(line.record->name);
            names.append(line.record->name);
        }
    }
    return names;
}

std::vector<記錄行> linesNamed(const QByteArray& bytes, const QString& name)
{
    std::vector<記錄行> lines;
    // The split lines are a temporary that lives until the loop ends, so their records can be
    // moved out instead of copied.
    for (FileLine& line : splitRecordFile(bytes))
        if (line.record && line.record->name == name)
            lines.push_back(std::move(*line.record));
    return lines;
}

EncodedBlock encodeBlock(const std::vector<記錄行>& lines)
{
    EncodedBlock block;
    for (const 記錄行& line : lines) {
        LineWriter writer;
        for (const QString* text : {&line.name, &line.marker}) {
            if (!isStorableText(*text)) {
                // The bytes may already hold earlier lines of the block at this point, so a caller
                // has to look at refused before using them.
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
        const std::optional<QByteArray> bytes = writer.bytes();
        if (!bytes) {
            // Here the line failed as a whole and no single text is known to be the cause, so the
            // writer's line is reported.
            block.refused = writer.line();
            return block;
        }
        block.bytes.append(*bytes);
    }
    return block;
}

RecordFile::RecordFile(const QString& folder) : folder_(folder) {}

QString RecordFile::path() const { return QDir(folder_).filePath(kRecordFileName); }
QString RecordFile::tempPath() const { return QDir(folder_).filePath(kRecordTempName); }
bool RecordFile::exists() const { return fileExists(path()); }
std::optional<QByteArray> RecordFile::read() const { return readAllBytes(path()); }

bool RecordFile::append(const QByteArray& block) const { return appendBytes(path(), block); }

RecordFile::Overwrite RecordFile::overwrite(const QString& name, const QByteArray& block) const
{
    QByteArray old;
    if (exists()) {
        std::optional<QByteArray> bytes = read();
        // Going on with an empty old content would replace the file by this one block and lose the
        // other analyses.
        if (!bytes)
            return Overwrite::Unreadable;
        old = std::move(*bytes);
    }
    QByteArray out;
    // Kept lines hold their order and the new block goes to the end: overwriting A in A, B, C
    // gives B, C, A. An empty block simply removes the name.
    for (const FileLine& line : splitRecordFile(old))
        if (!line.name || *line.name != name)
            out.append(line.bytes);
    out.append(block);
    return replaceAtomically(path(), tempPath(), out) ? Overwrite::Done : Overwrite::WriteFailed;
}
