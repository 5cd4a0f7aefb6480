#include "LineFraming.h"

#include "Cp950.h"
#include "Numbers.h"

#include <tuple>
#include <utility>

// Scanning the CP950 bytes directly is safe: the second byte of a double-byte character is never
// a quote, comma, blank, CR or LF.

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype find(const char* data, qsizetype from, qsizetype end, char c)
{
    while (from < end && data[from] != c)
        ++from;
    return from;
}

struct ScannedField {
    QByteArray bytes;
    bool closed = true; // false for a quote left open, which the line end closes
    qsizetype stop = 0; // the separator after the field, or the line end
};

// The field starting at p on a line that ends at end.
ScannedField scanField(const QByteArray& bytes, qsizetype p, qsizetype end)
{
    const char* data = bytes.constData();
    while (p < end && isBlank(data[p]))
        ++p;
    ScannedField field;
    if (p < end && data[p] == '"') {
        const qsizetype close = find(data, p + 1, end, '"');
        field.bytes = bytes.mid(p + 1, close - p - 1);
        field.closed = close < end;
        // Whatever stands between the closing quote and the separator is not part of the field.
        field.stop = find(data, close, end, ',');
    } else {
        field.stop = find(data, p, end, ',');
        qsizetype fieldEnd = field.stop;
        while (fieldEnd > p && isBlank(data[fieldEnd - 1]))
            --fieldEnd;
        field.bytes = bytes.mid(p, fieldEnd - p);
    }
    return field;
}

} // namespace

std::pair<qsizetype, qsizetype> lineAt(const QByteArray& bytes, qsizetype from)
{
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype end = from;
    while (end < n && data[end] != '\n' && data[end] != '\r')
        ++end;
    qsizetype next = end;
    if (next < n && data[next] == '\r')
        ++next;
    if (next < n && data[next] == '\n')
        ++next;
    return {end, next};
}

void appendLine(QByteArray& out, const QByteArray& line)
{
    if (out.endsWith('\r') && line.startsWith('\n'))
        out.append('\r');
    out.append(line);
}

FieldReader::FieldReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

std::optional<QString> FieldReader::nextField()
{
    if (atEnd())
        return std::nullopt;
    // The line is found once, not again for each of its fields.
    if (pos_ < lineStart_ || pos_ > lineEnd_) {
        lineStart_ = pos_;
        std::tie(lineEnd_, lineNext_) = lineAt(bytes_, pos_);
    }
    const qsizetype end = lineEnd_;
    const qsizetype next = lineNext_;
    const ScannedField field = scanField(bytes_, pos_, end);
    pos_ = field.stop < end ? field.stop + 1 : next;
    if (!field.closed)
        return std::nullopt;
    return fromCp950(field.bytes);
}

std::optional<Record> FieldReader::nextRecord(int fieldsPerRecord)
{
    if (atEnd() || fieldsPerRecord <= 0)
        return std::nullopt;
    const char* data = bytes_.constData();
    const qsizetype start = pos_;
    const auto [end, next] = lineAt(bytes_, start);

    Record record;
    qsizetype p = start;
    while (p < end && isBlank(data[p]))
        ++p;
    // A line of nothing but blanks holds no field.
    bool more = p < end;
    while (more && record.fieldBytes.size() < fieldsPerRecord) {
        ScannedField field = scanField(bytes_, p, end);
        record.fields.append(fromCp950(field.bytes));
        record.fieldBytes.append(std::move(field.bytes));
        more = field.stop < end;
        p = field.stop + 1;
    }
    record.complete = record.fieldBytes.size() == fieldsPerRecord;
    if (!record.complete)
        cutShort_ = true;
    record.raw = bytes_.mid(start, next - start);
    pos_ = next;
    return record;
}

std::vector<Record> FieldReader::readRecords(int fieldsPerRecord)
{
    std::vector<Record> records;
    while (std::optional<Record> record = nextRecord(fieldsPerRecord)) {
        if (record->complete)
            records.push_back(std::move(*record));
    }
    return records;
}

LineWriter& LineWriter::text(const QString& value)
{
    if (value.contains(u'"'))
        broken_ = true;
    fields_.append(u'"' + value + u'"');
    return *this;
}

LineWriter& LineWriter::number(double value)
{
    fields_.append(plainText(value));
    return *this;
}

LineWriter& LineWriter::whole(qint64 value)
{
    fields_.append(QString::number(value));
    return *this;
}

LineWriter& LineWriter::bare(const QString& value)
{
    for (const QChar c : value)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            broken_ = true;
    fields_.append(value);
    return *this;
}

QString LineWriter::line() const { return fields_.join(u','); }

std::optional<QByteArray> LineWriter::bytes() const
{
    if (broken_)
        return std::nullopt;
    bool ok = false;
    QByteArray out = toCp950(line(), &ok);
    if (!ok)
        return std::nullopt;
    out.append("\r\n");
    return out;
}

bool isStorableText(const QString& text)
{
    for (const QChar c : text)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return false;
    return cp950Encodable(text);
}
