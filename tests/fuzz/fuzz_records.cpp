// The record file 成本分析_資料: its lines, the names listed, a block appended after any file and
// an overwrite of any name in it. The file's bytes stay in memory: the append and the overwrite
// are worked out by the functions RecordFile writes with.

#include "FuzzChecks.h"
#include "LineFraming.h"
#include "RecordFile.h"
#include "TextFile.h"

namespace {

// The line's only line end is its last one or two bytes.
bool isOneLine(const QByteArray& line)
{
    const auto [end, next] = lineAt(line, 0);
    return next == line.size() && end < next;
}

// An overwrite of the name: every line of another name (or of none) is kept in its order, byte for
// byte; only an empty line of a lone LF may come back as CR LF, where the removed line before it
// had left it after a lone CR. The block follows and is all the name has.
void checkOverwrite(const QByteArray& bytes, const std::vector<FileLine>& lines, const QString& name)
{
    記錄行 line;
    line.name = name;
    line.marker = QStringLiteral("回收期限");
    line.values[0] = QStringLiteral("0");
    const EncodedBlock block = encodeBlock({line});
    if (block.refused)
        return;
    const QByteArray out = overwrittenBytes(bytes, name, block.bytes);
    const std::vector<FileLine> after = splitRecordFile(out);
    size_t i = 0;
    for (const FileLine& kept : lines) {
        if (kept.name && *kept.name == name)
            continue;
        FUZZ_CHECK(i < after.size());
        FUZZ_CHECK(after[i].bytes == kept.bytes || (kept.bytes == "\n" && after[i].bytes == "\r\n"));
        ++i;
    }
    FUZZ_CHECK(i + 1 == after.size());
    FUZZ_CHECK(after[i].bytes == block.bytes);
    FUZZ_CHECK(after[i].record == line);
}

// The lines of the name that are records, as linesNamed gives them.
std::vector<記錄行> named(const std::vector<FileLine>& lines, const QString& name)
{
    std::vector<記錄行> out;
    for (const FileLine& line : lines)
        if (line.record && line.record->name == name)
            out.push_back(*line.record);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    // Every byte belongs to one line, and a line is taken whole.
    const std::vector<FileLine> lines = splitRecordFile(bytes);
    QByteArray joined;
    std::vector<記錄行> records;
    for (const FileLine& line : lines) {
        FUZZ_CHECK(isOneLine(line.bytes));
        if (line.record) {
            FUZZ_CHECK(line.name == line.record->name);
            records.push_back(*line.record);
        }
        joined += line.bytes;
    }
    FUZZ_CHECK(joined.startsWith(bytes));
    FUZZ_CHECK(joined.size() - bytes.size() <= 2);

    // What was read, written again, reads back unchanged.
    const EncodedBlock again = encodeBlock(records);
    if (!again.refused) {
        std::vector<記錄行> back;
        for (const FileLine& line : splitRecordFile(again.bytes)) {
            FUZZ_CHECK(line.record.has_value());
            back.push_back(*line.record);
        }
        FUZZ_CHECK(back == records);
    }

    // A new analysis appended after whatever the file holds reads back whole, and listed last.
    // The list, the names and the load see the lines the reader gives.
    QStringList names;
    QStringList runs;
    for (const 記錄行& r : records) {
        if (!names.contains(r.name))
            names.append(r.name);
        if (r.name != (runs.isEmpty() ? QString() : runs.last()))
            runs.append(r.name);
    }
    FUZZ_CHECK(namesInFile(bytes) == names);
    FUZZ_CHECK(listedNames(bytes) == runs);
    for (const QString& n : names)
        FUZZ_CHECK(linesNamed(bytes, n) == named(lines, n));

    QString name = QStringLiteral("新分析");
    while (names.contains(name))
        name += u'甲';
    記錄行 line;
    line.name = name;
    line.marker = QStringLiteral("房租");
    line.values[0] = QStringLiteral("30000");
    const EncodedBlock block = encodeBlock({line, line});
    FUZZ_CHECK(!block.refused);
    const QByteArray after = bytes + lineEndBefore(bytes) + block.bytes;
    const std::vector<FileLine> afterLines = splitRecordFile(after);
    FUZZ_CHECK(named(afterLines, name) == (std::vector<記錄行>{line, line}));
    FUZZ_CHECK(afterLines.back().record && afterLines.back().record->name == name);
    FUZZ_CHECK(named(afterLines, QString()) == named(lines, QString()));

    // An overwrite of a name the file does not hold, of every name it holds, and of the names of
    // lines no reader takes whole.
    checkOverwrite(bytes, lines, name);
    QStringList overwritten;
    for (const FileLine& l : lines)
        if (l.name && !overwritten.contains(*l.name) && overwritten.size() < 4)
            overwritten.append(*l.name);
    for (const QString& n : overwritten)
        checkOverwrite(bytes, lines, n);
    return 0;
}
