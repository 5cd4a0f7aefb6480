#include "PremisesLines.h"

#include "CatalogueList.h"
#include "Categories.h"
#include "LineFraming.h"
#include "Numbers.h"
#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <limits>

namespace {

const QStringList kHeader = {
    QStringLiteral("項目"),  QStringLiteral("每月"),   QStringLiteral("每天"),
    QStringLiteral("押金"),  QStringLiteral("轉讓費"), QStringLiteral("地址"),
    QStringLiteral("電話1"), QStringLiteral("電話2"),  QStringLiteral("備註"),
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

bool rentReadsBack(const QString& rent)
{
    if (!fitsPlainText(rent))
        return false;
    const double value = parseLenient(rent);
    bool whole = false;
    return double(toInt32HalfEven(value, &whole)) == value && whole;
}

std::optional<QByteArray> premisesLine(const PremisesAnswers& a)
{
    return LineWriter()
        .text(premisesWord())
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

namespace {

// The catalogue read fills a site row from the line's codes and amounts.
void fillSiteRow(TextTable& rows, int r, const QStringList& f)
{
    if (isCode(f[1], 0))
        rows.set(r, 0, QStringLiteral("攤位"));
    else if (isCode(f[1], 1))
        rows.set(r, 0, QStringLiteral("店面"));
    if (isCode(f[2], 0)) {
        // A rent that is no number leaves both rent columns empty; they still hold text.
        const std::optional<qint64> rent = wholeValue(f[4]);
        if (rent && isCode(f[3], 0)) {
            rows.set(r, 1, QString::number(*rent));
            rows.set(r, 2, plainText(monthlyToDaily(double(*rent))));
        } else if (rent && isCode(f[3], 1)) {
            rows.set(r, 1, QString::number(*rent * 30));
            rows.set(r, 2, QString::number(*rent));
        }
        rows.set(r, 3, f[5]);
        rows.set(r, 4, f[6]);
    }
    rows.set(r, 5, f[7]);
    rows.set(r, 6, f[8]);
    rows.set(r, 7, f[9]);
    rows.set(r, 8, f[12]);
}

const CatalogueKind& siteKind()
{
    static const CatalogueKind kind = [] {
        CatalogueKind k;
        k.word = premisesWord();
        k.header = kHeader;
        k.fill = fillSiteRow;
        return k;
    }();
    return kind;
}

} // namespace

SiteTable readSiteTable(const QByteArray& catalogue)
{
    SiteTable table;
    readCatalogueBytes(catalogue, {{siteKind(), &table.rows, &table.count}});
    return table;
}

SiteTable readSiteFile(const QString& path)
{
    SiteTable table;
    readCatalogue(path, {{siteKind(), &table.rows, &table.count}});
    return table;
}

QStringList siteListLines(const SiteTable& table)
{
    if (table.count < 1)
        return {};
    return catalogueListLines(table.rows, table.count, kListedColumns, LastColumn::Padded);
}

int siteRowOfListPosition(const SiteTable& table, int lineCount, int position)
{
    // Lines left from an earlier read that found no entry show no row of this table.
    if (lineCount != table.count + 1 || position <= 0 || position >= lineCount)
        return -1;
    return lineCount - position - 1;
}
