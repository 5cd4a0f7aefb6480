// The record file 成本分析_資料: its lines, the names listed, a block written and appended.

#include "FuzzChecks.h"
#include "RecordFile.h"
#include "TextFile.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    // Every byte belongs to one line, and a line is taken whole.
    const std::vector<FileLine> lines = splitRecordFile(bytes);
    QByteArray joined;
    std::vector<記錄行> records;
    for (const FileLine& line : lines) {
        FUZZ_CHECK(line.bytes.endsWith('\n'));
        FUZZ_CHECK(line.bytes.indexOf('\n') == line.bytes.size() - 1);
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
    const RecordFile file(QFileInfo(fuzzFile(kRecordFileName)).absolutePath());
    FUZZ_CHECK(writeBytes(file.path(), bytes));
    QString name = QStringLiteral("新分析");
    while (namesInFile(bytes).contains(name))
        name += u'甲';
    記錄行 line;
    line.name = name;
    line.marker = QStringLiteral("房租");
    line.values[0] = QStringLiteral("30000");
    const EncodedBlock block = encodeBlock({line, line});
    FUZZ_CHECK(!block.refused);
    FUZZ_CHECK(file.append(block.bytes));
    const std::optional<QByteArray> after = file.read();
    FUZZ_CHECK(after.has_value());
    FUZZ_CHECK(linesNamed(*after, name) == (std::vector<記錄行>{line, line}));
    FUZZ_CHECK(listedNames(*after).endsWith(name));
    FUZZ_CHECK(linesNamed(*after, QString()) == linesNamed(bytes, QString()));
    return 0;
}
