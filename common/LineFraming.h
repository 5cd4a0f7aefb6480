#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// The framing of the data files: CP950 text, comma-separated fields, text fields in double quotes
// with no escape, numbers bare, CR LF line ends. Readers take fields one after another across line
// ends, so a record is simply the next N fields.

struct Record {
    QStringList fields;
    // Each field's own bytes: the quotes removed, a bare field trimmed of blanks.
    QList<QByteArray> fieldBytes;
    // The record's bytes as they stand in the input, its line end included.
    QByteArray raw;
    // False when the input ended before the record had all its fields.
    bool complete = true;
};

class FieldReader {
public:
    explicit FieldReader(QByteArray bytes);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    qsizetype position() const { return pos_; }

    // The next field, or nullopt at the end of the input or when the input ends inside a quoted
    // field (the reader is then at the end).
    std::optional<QString> nextField();

    // The next fieldsPerRecord fields. nullopt at the end of the input; a record cut short by the
    // end comes back with complete false and leaves the reader at the end.
    std::optional<Record> nextRecord(int fieldsPerRecord);

    // Every complete record from here to the end; a cut-short last record is left out and noted in
    // sawCutShortRecord().
    std::vector<Record> readRecords(int fieldsPerRecord);

    bool sawCutShortRecord() const { return cutShort_; }

private:
    struct RawField {
        QByteArray bytes;
        bool complete = true;
    };
    std::optional<RawField> nextRawField();
    void skipSeparator();

    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool cutShort_ = false;
};

// Builds one line. A text that would break the framing (a double quote in a text, a separator in a
// bare field) or that CP950 cannot encode makes bytes() refuse the whole line.
class LineWriter {
public:
    LineWriter& text(const QString& value);  // quoted
    LineWriter& number(double value);        // bare, plainText()
    LineWriter& whole(qint64 value);         // bare whole number
    LineWriter& bare(const QString& value);  // bare, as given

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
