#include "CategoryRegistry.h"

#include "LineFraming.h"
#include "PremisesLines.h"
#include "TextFile.h"

Registration registerCategoryWord(const QString& registryPath, const QString& word)
{
    if (fileExists(registryPath)) {
        // A registry that cannot be read may well hold the word; appending it could list it twice.
        const std::optional<QByteArray> bytes = readAllBytes(registryPath);
        if (!bytes)
            return Registration::Failed;
        FieldReader reader(*bytes);
        for (const Record& record : reader.readRecords(1))
            if (record.fields[0] == word)
                return Registration::AlreadyListed;
    }
    const std::optional<QByteArray> line = LineWriter().text(word).bytes();
    if (!line || appendBytes(registryPath, *line) != Appended::Done)
        return Registration::Failed;
    return Registration::Added;
}
