// The category registry: whatever the file holds, a word it lists is not appended again, and a
// word it lacks is appended once and then found.

#include "CategoryRegistry.h"
#include "FuzzChecks.h"
#include "LineFraming.h"
#include "TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString path = fuzzFile(kRegistryFile);
    FUZZ_CHECK(writeBytes(path, bytes));

    FieldReader reader(bytes);
    const std::vector<Record> words = reader.readRecords(1);
    QStringList listed;
    for (const Record& record : words)
        listed << record.fields[0];
    // The first, the last and one more of the listed words, each found, and finding it leaves the
    // file byte for byte: a damaged line before a word would hide it.
    QStringList sample;
    if (!listed.isEmpty())
        sample << listed.first() << listed.at(static_cast<qsizetype>(size % static_cast<size_t>(listed.size())))
               << listed.last();
    for (const QString& word : sample) {
        FUZZ_CHECK(registerCategoryWord(path, word) == Registration::AlreadyListed);
        FUZZ_CHECK(readAllBytes(path) == bytes);
    }

    QString fresh = QStringLiteral("新類別");
    while (listed.contains(fresh))
        fresh += u'甲';
    FUZZ_CHECK(registerCategoryWord(path, fresh) == Registration::Added);
    const std::optional<QByteArray> after = readAllBytes(path);
    FUZZ_CHECK(after && after->startsWith(bytes));
    FUZZ_CHECK(registerCategoryWord(path, fresh) == Registration::AlreadyListed);
    for (const QString& word : sample)
        FUZZ_CHECK(registerCategoryWord(path, word) == Registration::AlreadyListed);
    FUZZ_CHECK(readAllBytes(path) == after);
    return 0;
}
