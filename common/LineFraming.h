#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// The framing of the data files: CP950 text, comma-separated fields, text fields in double quotes
// with no escape, numbers bare, CR LF line ends. A record is one line, so a damaged line never
// shifts the lines after it: a quote left open ends at the line end, fields beyond the record's
// are passed over, and a line with too few fields (a line cut short, or a blank one) is no record.

// Where the line starting at from ends (its line end not included), and where the next one starts.
// A line ends at CR LF, LF or a lone CR; every reader of the data files takes its lines this way.
std::pair<qsizetype, qsizetype> lineAt(const QByteArray& bytes, qsizetype from);

// Appends a line, its line end included, after lines that each end with theirs. An empty line of a
// lone LF after a line ending in a lone CR would join it into one CR LF and vanish; it is written
// as CR LF instead, so that every line stays a line of its own.
void appendLine(QByteArray& out, const QByteArray& line);

struct Record {
    QStringList fields;
    // Each field's own bytes: the quotes removed, a bare field trimmed of blanks.
    QList<QByteArray> fieldBytes;
    // The line's bytes as they stand in the input, its line end included.
    QByteArray raw;
    // False when the line held fewer fields than a record has; fields then holds what it had.
    bool complete = true;
};

class FieldReader {
public:
    explicit FieldReader(QByteArray bytes);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    qsizetype position() const { return pos_; }

    // The next field of the line, or nullopt at the end of the input or for a quote left open on
    // its line; after a line's last field (or its open quote) the reader is at the next line.
    std::optional<QString> nextField();

    // The next line as a record of fieldsPerRecord fields. nullopt at the end of the input; a line
    // with too few fields comes back with complete false and the reader goes on after it.
    std::optional<Record> nextRecord(int fieldsPerRecord);

    // Every complete record from here to the end; the lines with too few fields are passed over
    // and noted in sawCutShortRecord().
    std::vector<Record> readRecords(int fieldsPerRecord);

    bool sawCutShortRecord() const { return cutShort_; }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
    // The line nextField is in: where it starts and ends and where the next one starts.
    qsizetype lineStart_ = 0;
    qsizetype lineEnd_ = -1;
    qsizetype lineNext_ = 0;
    bool cutShort_ = false;
};

// The records of a whole input, decoded from CP950 at once: each line's fields as views into the
// decoded text, the same fields FieldReader::nextRecord gives one by one. The code page's second
// bytes are never a separator, a quote, a blank or a line end, so decoding the whole first moves no
// field boundary. For a reader of many lines that keeps few of their fields.
class DecodedRecords {
public:
    explicit DecodedRecords(const QByteArray& bytes);

    // Takes the next line's fields, at most fieldsPerRecord; false at the end of the input.
    bool next(int fieldsPerRecord);
    // The fields of the line taken last, valid until the next call.
    const std::vector<QStringView>& fields() const { return fields_; }
    // False when that line held fewer fields than a record has.
    bool complete() const { return complete_; }

    // Takes the next line's fields as a FieldReader of that line alone reads them with nextField:
    // at most `most`, and none after a quote left open, which openQuote() then tells; false at the
    // end of the input. For a reader that keeps few of many lines, making no text of the rest.
    bool nextLine(int most);
    bool openQuote() const { return open_; }

private:
    QString text_;
    qsizetype pos_ = 0;
    std::vector<QStringView> fields_;
    bool complete_ = true;
    bool open_ = false;
};

// Builds one line. A text that would break the framing (a double quote in a text, a separator in a
// bare field) or that CP950 cannot encode makes bytes() refuse the whole line. A line end inside a
// text is written as it is: the consent marker's statement spans lines, and no reader takes that
// file; the data files' texts never hold one (isStorableText).
class LineWriter {
public:
    LineWriter& text(const QString& value); // quoted
    LineWriter& number(double value);       // bare, plainText()
    LineWriter& whole(qint64 value);        // bare whole number
    LineWriter& bare(const QString& value); // bare, as given

    QString line() const; // without the line end
    // CP950 bytes with "\r\n", or nullopt when the line cannot be written faithfully.
    std::optional<QByteArray> bytes() const;

private:
    QStringList fields_;
    bool broken_ = false;
};

// True when a text can stand in a quoted field of a single line and come back unchanged: no comma,
// double quote, CR or LF, and every character in CP950. What the user types is held to this.
bool isStorableText(const QString& text);
