#include "LineFraming.h"

#include "Cp950.h"
#include "Numbers.h"

// Scanning the CP950 bytes directly is safe: the second byte of a double-byte character is never
// a quote, comma, blank, CR or LF.

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsBareField(char c) { return c == ',' || c == '\r' || c == '\n'; }

} // namespace

FieldReader::FieldReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

void FieldReader::skipSeparator()
{
    const qsizetype n = bytes_.size();
    if (pos_ >= n)
        return;
    const char c = bytes_[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < n && bytes_[pos_] == '\n')
            ++pos_;
    }
}

std::optional<FieldReader::RawField> FieldReader::nextRawField()
{
    const qsizetype n = bytes_.size();
    if (pos_ >= n)
        return std::nullopt;
    while (pos_ < n && isBlank(bytes_[pos_]))
        ++pos_;

    RawField field;
    if (pos_ < n && bytes_[pos_] == '"') {
        const qsizetype open = pos_ + 1;
        const qsizetype close = bytes_.indexOf('"', open);
        if (close < 0) {
            field.bytes = bytes_.mid(open);
            field.complete = false;
            pos_ = n;
            return field;
        }
        field.bytes = bytes_.mid(open, close - open);
        pos_ = close + 1;
        // Whatever stands between the closing quote and the separator is not part of the field.
        while (pos_ < n && !endsBareField(bytes_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && !endsBareField(bytes_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(bytes_[end - 1]))
            --end;
        field.bytes = bytes_.mid(start, end - start);
    }
    skipSeparator();
    return field;
}

std::optional<QString> FieldReader::nextField()
{
    const std::optional<RawField> field = nextRawField();
    if (!field || !field->complete)
        return std::nullopt;
    return fromCp950(field->bytes);
}

std::optional<Record> FieldReader::nextRecord(int fieldsPerRecord)
{
    if (atEnd() || fieldsPerRecord <= 0)
        return std::nullopt;
    const qsizetype start = pos_;
    Record record;
    for (int i = 0; i < fieldsPerRecord; ++i) {
        const std::optional<RawField> field = nextRawField();
        if (!field || !field->complete) {
            record.complete = false;
            cutShort_ = true;
            pos_ = bytes_.size();
            break;
        }
        record.fields.append(fromCp950(field->bytes));
        record.fieldBytes.append(field->bytes);
    }
    record.raw = bytes_.mid(start, pos_ - start);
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
