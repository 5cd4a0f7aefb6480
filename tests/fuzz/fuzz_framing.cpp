// The line framing and the CP950 conversion, on any bytes.

#include "Cp950.h"
#include "FuzzChecks.h"
#include "LineFraming.h"

namespace {

bool holdsLineEnd(const QByteArray& bytes) { return bytes.contains('\r') || bytes.contains('\n'); }

// Every byte belongs to exactly one record, and a record is one line; the input decoded as a
// whole gives the same fields as the fields decoded one by one.
void checkLines(const QByteArray& bytes, int fieldsPerRecord)
{
    FieldReader reader(bytes);
    DecodedRecords decoded(bytes);
    QByteArray joined;
    while (const std::optional<Record> record = reader.nextRecord(fieldsPerRecord)) {
        FUZZ_CHECK(decoded.next(fieldsPerRecord));
        FUZZ_CHECK(decoded.complete() == record->complete);
        FUZZ_CHECK(qsizetype(decoded.fields().size()) == record->fields.size());
        for (size_t i = 0; i < decoded.fields().size(); ++i)
            FUZZ_CHECK(decoded.fields()[i] == record->fields[qsizetype(i)]);
        const QByteArray& raw = record->raw;
        FUZZ_CHECK(!raw.isEmpty());
        qsizetype body = raw.size();
        while (body > 0 && (raw[body - 1] == '\n' || raw[body - 1] == '\r'))
            --body;
        FUZZ_CHECK(raw.size() - body <= 2);
        FUZZ_CHECK(!holdsLineEnd(raw.left(body)));
        FUZZ_CHECK(record->fields.size() == record->fieldBytes.size());
        FUZZ_CHECK(record->fields.size() <= fieldsPerRecord);
        FUZZ_CHECK(record->complete == (record->fields.size() == fieldsPerRecord));
        bool storable = true;
        for (qsizetype i = 0; i < record->fields.size(); ++i) {
            FUZZ_CHECK(!holdsLineEnd(record->fieldBytes[i]));
            FUZZ_CHECK(fromCp950(record->fieldBytes[i]) == record->fields[i]);
            storable = storable && isStorableText(record->fields[i]);
        }
        // What the fields hold, written back as a line of texts, reads back unchanged.
        if (record->complete && storable) {
            LineWriter writer;
            for (const QString& field : record->fields)
                writer.text(field);
            const std::optional<QByteArray> line = writer.bytes();
            FUZZ_CHECK(line.has_value());
            FieldReader again(*line + *line);
            const std::vector<Record> back = again.readRecords(fieldsPerRecord);
            FUZZ_CHECK(back.size() == 2);
            FUZZ_CHECK(back[1].fields == record->fields);
            FUZZ_CHECK(back[0].raw == *line);
        }
        joined += raw;
    }
    FUZZ_CHECK(reader.atEnd());
    FUZZ_CHECK(!decoded.next(fieldsPerRecord));
    FUZZ_CHECK(joined == bytes);
}

// Decoding never fails; text that encodes reads back as itself, and its byte length is counted
// right.
void checkCodePage(const QByteArray& bytes)
{
    const QString text = fromCp950(bytes);
    bool ok = false;
    const QByteArray encoded = toCp950(text, &ok);
    FUZZ_CHECK(ok == cp950Encodable(text));
    if (ok) {
        FUZZ_CHECK(fromCp950(encoded) == text);
        FUZZ_CHECK(cp950Length(text) == encoded.size());
    }
    // Text the user could type: every character taken from the bytes read as UTF-8.
    const QString typed = QString::fromUtf8(bytes);
    const QByteArray typedBytes = toCp950(typed, &ok);
    if (ok)
        FUZZ_CHECK(fromCp950(typedBytes) == typed);
    if (isStorableText(typed)) {
        const std::optional<QByteArray> line = LineWriter().text(typed).text(typed).bytes();
        FUZZ_CHECK(line.has_value());
        const std::optional<Record> back = FieldReader(*line).nextRecord(2);
        FUZZ_CHECK(back && back->complete && back->fields == (QStringList{typed, typed}));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    for (const int fields : {1, 12, 13})
        checkLines(bytes, fields);
    checkCodePage(bytes);
    return 0;
}
