#include "LineFraming.h"

#include "Cp950.h"
#include "Numbers.h"

#include <tuple>
#include <utility>

// Scanning the CP950 bytes directly is safe: the second byte of a double-byte character is never
// a quote, comma, blank, CR or LF.

namespace {

// The scanning works alike on the CP950 bytes and on the text decoded from them.
char16_t unit(char c) { return static_cast<unsigned char>(c); }
char16_t unit(QChar c) { return c.unicode(); }

template <class C>
bool isBlank(C c)
{
    return unit(c) == u' ' || unit(c) == u'\t';
}

// Where the line starting at from ends (its line end not included), and where the next one starts.
// A line ends at CR LF, LF or a lone CR.
template <class C>
std::pair<qsizetype, qsizetype> lineIn(const C* data, qsizetype n, qsizetype from)
{
    qsizetype end = from;
    while (end < n && unit(data[end]) != u'\n' && unit(data[end]) != u'\r')
        ++end;
    qsizetype next = end;
    if (next < n && unit(data[next]) == u'\r')
        ++next;
    if (next < n && unit(data[next]) == u'\n')
        ++next;
    return {end, next};
}

template <class C>
qsizetype find(const C* data, qsizetype from, qsizetype end, char16_t c)
{
    while (from < end && unit(data[from]) != c)
        ++from;
    return from;
}

struct ScannedField {
    qsizetype begin = 0, end = 0; // the field's own characters: quotes removed, a bare one trimmed
    bool closed = true;           // false for a quote left open, which the line end closes
    qsizetype stop = 0;           // the separator after the field, or the line end
};

// The field starting at p on a line that ends at end.
template <class C>
ScannedField scanField(const C* data, qsizetype p, qsizetype end)
{
    while (p < end && isBlank(data[p]))
        ++p;
    ScannedField field;
    if (p < end && unit(data[p]) == u'"') {
        const qsizetype close = find(data, p + 1, end, u'"');
        field.begin = p + 1;
        field.end = close;
        field.closed = close < end;
        // Whatever stands between the closing quote and the separator is not part of the field.
        field.stop = find(data, close, end, u',');
    } else {
        field.stop = find(data, p, end, u',');
        qsizetype fieldEnd = field.stop;
        while (fieldEnd > p && isBlank(data[fieldEnd - 1]))
            --fieldEnd;
        field.begin = p;
        field.end = fieldEnd;
    }
    return field;
}

// The fields of the line from start to end, at most fieldsPerRecord, each handed to take.
template <class C, class Take>
int scanLine(const C* data, qsizetype start, qsizetype end, int fieldsPerRecord, Take take)
{
    qsizetype p = start;
    while (p < end && isBlank(data[p]))
        ++p;
    // A line of nothing but blanks holds no field.
    bool more = p < end;
    int fields = 0;
    while (more && fields < fieldsPerRecord) {
        const ScannedField field = scanField(data, p, end);
        take(field);
        ++fields;
        more = field.stop < end;
        p = field.stop + 1;
    }
    return fields;
}

} // namespace

std::pair<qsizetype, qsizetype> lineAt(const QByteArray& bytes, qsizetype from)
{
    return lineIn(bytes.constData(), bytes.size(), from);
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
    const ScannedField field = scanField(bytes_.constData(), pos_, end);
    pos_ = field.stop < end ? field.stop + 1 : next;
    if (!field.closed)
        return std::nullopt;
    return fromCp950(bytes_.mid(field.begin, field.end - field.begin));
}

std::optional<Record> FieldReader::nextRecord(int fieldsPerRecord)
{
    if (atEnd() || fieldsPerRecord <= 0)
        return std::nullopt;
    const char* data = bytes_.constData();
    const qsizetype start = pos_;
    const auto [end, next] = lineIn(data, bytes_.size(), start);

    Record record;
    const int fields = scanLine(data, start, end, fieldsPerRecord, [&](const ScannedField& field) {
        QByteArray bytes = bytes_.mid(field.begin, field.end - field.begin);
        record.fields.append(fromCp950(bytes));
        record.fieldBytes.append(std::move(bytes));
    });
    record.complete = fields == fieldsPerRecord;
    if (!record.complete)
        cutShort_ = true;
    record.raw = bytes_.mid(start, next - start);
    pos_ = next;
    return record;
}

DecodedRecords::DecodedRecords(const QByteArray& bytes) : text_(fromCp950(bytes)) {}

bool DecodedRecords::next(int fieldsPerRecord)
{
    fields_.clear();
    if (pos_ >= text_.size() || fieldsPerRecord <= 0)
        return false;
    const QChar* data = text_.constData();
    const auto [end, next] = lineIn(data, text_.size(), pos_);
    const int fields = scanLine(data, pos_, end, fieldsPerRecord, [&](const ScannedField& field) {
        fields_.emplace_back(data + field.begin, field.end - field.begin);
    });
    complete_ = fields == fieldsPerRecord;
    pos_ = next;
    return true;
}

bool DecodedRecords::nextLine(int most)
{
    fields_.clear();
    open_ = false;
    if (pos_ >= text_.size())
        return false;
    const QChar* data = text_.constData();
    const auto [end, next] = lineIn(data, text_.size(), pos_);
    qsizetype p = pos_;
    while (p < end && static_cast<int>(fields_.size()) < most) {
        const ScannedField field = scanField(data, p, end);
        p = field.stop < end ? field.stop + 1 : end;
        if (!field.closed) {
            open_ = true;
            break;
        }
        fields_.emplace_back(data + field.begin, field.end - field.begin);
    }
    pos_ = next;
    return true;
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
