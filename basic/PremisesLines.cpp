#include "PremisesLines.h"

#include "ColumnAlign.h"
#include "LineFraming.h"
#include "Numbers.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <limits>

namespace {

const QStringList kHeader = {
    QStringLiteral("項目"), QStringLiteral("每月"),  QStringLiteral("每天"),  QStringLiteral("押金"), QStringLiteral("轉讓費"),
    QStringLiteral("地址"), QStringLiteral("電話1"), QStringLiteral("電話2"), QStringLiteral("備註"),
};

constexpr int kListedColumns = 7;

// A code or an amount of a stored line, read leniently. A value outside the 32-bit range counts as
// no number at all.
std::optional<qint64> wholeValue(const QString& field)
{
    bool ok = false;
    const double value = parseLenient(field, &ok);
    if (!ok)
        return std::nullopt;
    const qint32 whole = toInt32HalfEven(value, &ok);
    if (!ok)
        return std::nullopt;
    return whole;
}

bool isCode(const QString& field, qint64 code)
{
    bool ok = false;
    const double value = parseLenient(field, &ok);
    return ok && value == double(code);
}

} // namespace

std::optional<QByteArray> premisesLine(const PremisesAnswers& a)
{
    return LineWriter()
        .text(QStringLiteral("房租"))
        .whole(a.need)
        .whole(a.premises)
        .whole(a.rentMode)
        .text(a.rent)
        .text(a.deposit)
        .text(a.fee)
        .text(a.address)
        .text(a.phone1)
        .text(a.phone2)
        .text(QString())
        .text(QString())
        .text(a.note)
        .bytes();
}

SiteTable readSiteTable(const QByteArray& catalogue)
{
    SiteTable table;
    FieldReader reader(catalogue);
    while (table.count < SiteTable::kMaxEntries) {
        const std::optional<Record> record = reader.nextRecord(kCatalogueFields);
        if (!record)
            break;
        if (!record->complete)
            continue;
        const QStringList& f = record->fields;
        if (f[0] != QStringLiteral("房租"))
            continue;
        const int r = table.count;
        if (isCode(f[1], 0))
            table.rows.set(r, 0, QStringLiteral("攤位"));
        else if (isCode(f[1], 1))
            table.rows.set(r, 0, QStringLiteral("店面"));
        if (isCode(f[2], 0)) {
            // A rent that is no number leaves both rent columns empty; they still hold text.
            const std::optional<qint64> rent = wholeValue(f[4]);
            if (rent && isCode(f[3], 0)) {
                table.rows.set(r, 1, QString::number(*rent));
                table.rows.set(r, 2, plainText(monthlyToDaily(double(*rent))));
            } else if (rent && isCode(f[3], 1)) {
                table.rows.set(r, 1, QString::number(*rent * 30));
                table.rows.set(r, 2, QString::number(*rent));
            }
            table.rows.set(r, 3, f[5]);
            table.rows.set(r, 4, f[6]);
        }
        table.rows.set(r, 5, f[7]);
        table.rows.set(r, 6, f[8]);
        table.rows.set(r, 7, f[9]);
        table.rows.set(r, 8, f[12]);
        ++table.count;
    }
    for (int c = 0; c < SiteTable::kColumns; ++c)
        table.rows.set(table.count, c, kHeader[c]);
    return table;
}

QStringList siteListLines(const SiteTable& table)
{
    if (table.count < 1)
        return {};
    QVector<QStringList> rows;
    rows.reserve(table.count + 1);
    for (int r = 0; r <= table.count; ++r) {
        QStringList row;
        for (int c = 0; c < kListedColumns; ++c)
            row << table.rows.at(r, c);
        rows << row;
    }
    const QStringList aligned = alignColumns(rows);
    // Each row goes in at the top, so the header, read last, ends first and the newest entry next.
    QStringList lines;
    for (qsizetype r = aligned.size() - 1; r >= 0; --r)
        lines << aligned[r];
    return lines;
}

int siteRowOfListPosition(const SiteTable& table, int lineCount, int position)
{
    // Lines left from an earlier read that found no entry show no row of this table.
    if (lineCount != table.count + 1 || position <= 0 || position >= lineCount)
        return -1;
    return lineCount - position - 1;
}
