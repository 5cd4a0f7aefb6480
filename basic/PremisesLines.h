#pragma once

#include "CatalogueFile.h"
#include "TextTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The premises lines of the catalogue file and the site list built from them.

// What the premises panel holds when it is confirmed. The codes are those of the line: need 0
// stall, 1 shop, 2 neither; premises 0 rented, 1 owned; rent mode 0 monthly, 1 daily.
struct PremisesAnswers {
    int need = 0;
    int premises = 0;
    int rentMode = 0;
    QString rent, deposit, fee, address, phone1, phone2, note;
};

// The 13-field "房租" line in CP950 with CR LF, or nullopt when a text cannot be stored faithfully.
std::optional<QByteArray> premisesLine(const PremisesAnswers& answers);

// Whether a typed rent reads back from its line as the number typed: the reader takes the rent as
// a 32-bit whole number, so a rent with a fraction or beyond that range would not. A text with no
// leading number is stored as it stands and fits.
bool rentReadsBack(const QString& rent);

// 場地資料表 and 場地筆數: the "房租" lines in file order, columns 0..8 (item, monthly, daily,
// deposit, fee, address, phone 1, phone 2, note), the header row at index count. At most
// kCatalogueEntryLimit entries are read, so the header always has its row.
struct SiteTable {
    static constexpr int kColumns = 9;
    static constexpr int kMaxEntries = kCatalogueEntryLimit;
    TextTable rows{kColumns};
    int count = 0;
};

SiteTable readSiteTable(const QByteArray& catalogue);
// The same from the file; a missing or unreadable file gives no entry and no header row.
SiteTable readSiteFile(const QString& path);

// The list lines: columns 0..6 of every row padded by CP950 byte width, the header first and then
// the entries from the newest to the oldest. Empty when there is no entry.
QStringList siteListLines(const SiteTable& table);

// The row of the site table that list position `position` shows, or -1 for the header, for no
// selection and for a position that shows no entry of this table.
int siteRowOfListPosition(const SiteTable& table, int lineCount, int position);
