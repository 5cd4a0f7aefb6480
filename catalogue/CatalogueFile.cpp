/*
 * Moves entries between the catalogue file and in-memory text tables, matching each line to its
 * kind by the first field. Reading zeroes the targets' counts, lets each complete line fill the
 * next row of its table, and writes the header rows last. Writing goes by append or by a rewrite
 * of one kind; both count the kind's lines in the file first and answer with a status, which
 * catalogueWriteText turns into the user's message.
 */
#include "CatalogueFile.h"

#include "LineFraming.h"
#include "Numbers.h"
#include "TempRewrite.h"
#include "TextFile.h"

CatalogueRead readCatalogue(const QString& path, const std::vector<CatalogueTarget>& targets)
{
    // Zeroed here as well as in readCatalogueBytes, because the two early returns below never
    // reach it. The cells of the tables keep their old text then, so only the count tells which
    // rows hold.
    for (const CatalogueTarget& t : targets)
        *t.count = 0;
    CatalogueRead result;
    // Sized on the early returns too, so a caller can index it by target whatever the outcome.
    result.surplus.assign(targets.size(), 0);
    if (!fileExists(path)) {
        result.missing = true;
        return result;
    }
    const std::optional<QByteArray> bytes = readAllBytes(path);
    if (!bytes) {
        result.unreadable = true;
        return result;
    }
    return readCatalogueBytes(*bytes, targets);
}

CatalogueRead readCatalogueBytes(const QByteArray& bytes, const std::vector<CatalogueTarget>& targets)
{
    CatalogueRead result;
    result.surplus.assign(targets.size(), 0);
    std::vector<double> carried(targets.size(), 0.0);
    for (const CatalogueTarget& t : targets)
        *t.count = 0;

    FieldReader reader(bytes);
    while (std::optional<Record> record = reader.nextRecord(kCatalogueFields)) {
        if (!record->complete) {
            result.cutShort = true;
            continue;
        }
        // The first target with the line's word takes it, even when that table is full; a second
        // target with the same word would get nothing.
        for (size_t i = 0; i < targets.size(); ++i) {
            const CatalogueTarget& t = targets[i];
            if (record->fields.value(0) != t.kind.word)
                continue;
            const int n = *t.count;
            if (n >= kCatalogueEntryLimit) {
                ++result.surplus[i];
                break;
            }
            if (t.kind.fill)
                t.kind.fill(*t.table, n, record->fields);
            else
                for (const auto& [column, field] : t.kind.fields)
                    t.table->set(n, column, record->fields.value(field - 1));
            // Runs after the row is filled, since sumOf reads that row. The shown sum keeps its
            // fraction but the carry does not: entries of 2.5 and 1.25 show 2.5, carry 2, then
            // show 3.25 and carry 3.
            if (t.kind.sumColumn >= 0 && t.kind.sumOf) {
                const QString shown = plainText(carried[i] + t.kind.sumOf(*t.table, n));
                t.table->set(n, t.kind.sumColumn, shown);
                carried[i] = roundHalfEven(parseLenient(shown));
            }
            *t.count = n + 1;
            break;
        }
    }

    // The header sits in the row just after the last entry, so it has to wait for the final
    // counts; with no entries it is row 0.
    for (const CatalogueTarget& t : targets)
        for (int c = 0; c < t.kind.header.size(); ++c)
            t.table->set(*t.count, c, t.kind.header[c]);
    return result;
}

CatalogueWrite appendCatalogueLine(const QString& path, const QString& word, const std::optional<QByteArray>& line)
{
    // Tested before the line itself, so a full kind answers Full even for a line that could not be
    // built. With 1499 held the append goes on, with 1500 it stops. A count that could not be
    // taken does not stop it.
    if (const std::optional<int> held = countRecordsWithKey(path, kCatalogueFields, 0, word);
        held && *held >= kCatalogueEntryLimit)
        return CatalogueWrite::Full;
    if (!line)
        return CatalogueWrite::CannotEncode;
    switch (appendBytes(path, *line)) {
    case Appended::Done:
        return CatalogueWrite::Done;
    case Appended::Failed:
        break;
    case Appended::PartlyWritten:
        return CatalogueWrite::PartlyWritten;
    }
    return CatalogueWrite::WriteFailed;
}

// Done has no text of its own and would get the failure sentence at the end, so ask only for other
// statuses.
QString catalogueWriteText(CatalogueWrite status, const QString& word, const QString& noun)
{
    switch (status) {
    case CatalogueWrite::CannotEncode:
        return QStringLiteral("這筆%1的文字無法存入檔案，沒有儲存。")
            .arg(noun.isEmpty() ? QStringLiteral("資料") : noun);
    case CatalogueWrite::Unreadable:
        return QStringLiteral("無法讀取 成本_資料 檔案，%1資料沒有變更。").arg(noun);
    case CatalogueWrite::BadRecord:
        return QStringLiteral("成本_資料 檔案中有無法照原樣保留的資料，%1資料沒有變更。").arg(noun);
    case CatalogueWrite::MoreThanRead:
        return QStringLiteral("成本_資料 檔案中的%1超過 %2 筆，為了不遺失資料，沒有修改。")
            .arg(word)
            .arg(kCatalogueEntryLimit);
    case CatalogueWrite::Full:
        return QStringLiteral("成本_資料 檔案中的%1已達 %2 筆，不能再增加。").arg(word).arg(kCatalogueEntryLimit);
    case CatalogueWrite::TemporaryNotAFile:
        return QStringLiteral("%1 不是一般的檔案（可能是連結或資料夾），為了不寫到別的檔案，沒有儲存；%2資料沒有變更。")
            .arg(catalogueTempFileName(), noun);
    case CatalogueWrite::PartlyWritten:
        return QStringLiteral("寫入 成本_資料 檔案時發生錯誤，這筆%1可能只寫入一部分；不完整的一行讀取時會略過。")
            .arg(noun.isEmpty() ? QStringLiteral("資料") : noun + QStringLiteral("資料"));
    case CatalogueWrite::Unconfirmed:
        return QStringLiteral("%1資料已經存入 成本_資料 檔案，但磁碟沒有確認寫入完成；電腦若在此時當機，這次的修改可能遺失。")
            .arg(noun);
    case CatalogueWrite::WriteFailed:
    case CatalogueWrite::Done:
        break;
    }
    return QStringLiteral("無法寫入 成本_資料 檔案，%1資料沒有變更。").arg(noun);
}

CatalogueWrite rewriteCatalogueKind(const QString& path, const QString& tempPath, const QString& word, int entriesRead,
                                    const std::vector<std::optional<QByteArray>>& newLines)
{
    QList<QByteArray> lines;
    // Every line is checked before the file is touched: one that could not be built refuses the
    // whole rewrite. An empty list passes, and leaves the kind without lines.
    for (const std::optional<QByteArray>& line : newLines) {
        if (!line)
            return CatalogueWrite::CannotEncode;
        lines.append(*line);
    }
    const std::optional<int> inFile = countRecordsWithKey(path, kCatalogueFields, 0, word);
    if (!inFile)
        return CatalogueWrite::Unreadable;
    // With 1500 entries read and 1502 in the file, a rewrite would drop two. Fewer in the file
    // than read is accepted.
    if (*inFile > entriesRead)
        return CatalogueWrite::MoreThanRead;

    const RewriteResult r = 暫存重寫(path, tempPath, kCatalogueFields, 0, word, lines, KeptRecords::Verbatim);
    switch (r.status) {
    case RewriteStatus::Done:
        return CatalogueWrite::Done;
    case RewriteStatus::Unreadable:
        return CatalogueWrite::Unreadable;
    case RewriteStatus::BadRecord:
        return CatalogueWrite::BadRecord;
    case RewriteStatus::WriteFailed:
        return CatalogueWrite::WriteFailed;
    case RewriteStatus::TemporaryNotAFile:
        return CatalogueWrite::TemporaryNotAFile;
    case RewriteStatus::Unconfirmed:
        return CatalogueWrite::Unconfirmed;
    }
    return CatalogueWrite::WriteFailed;
}
