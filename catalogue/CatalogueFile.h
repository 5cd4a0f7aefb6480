#pragma once

#include "CatalogueNames.h"
#include "TextTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The catalogue file 成本_資料 as the catalogue tables see it: lines of 13 fields whose first field
// is the kind's word. No widgets here; the equipment, the materials and goods and the premises site
// list all read and write through these.

// Entries of one kind that a table takes in: rows 0..1499, the header row at most at 1500.
inline constexpr int kCatalogueEntryLimit = 1500;

// One kind of catalogue line and how it fills its table.
struct CatalogueKind {
    QString word;                            // field 1, compared exactly
    std::vector<std::pair<int, int>> fields; // {table column, field number 1..13}
    QStringList header;                      // header row, from column 0
    int sumColumn = -1;                      // the running sum, or -1 for none
    // What one entry adds to the running sum, read from its freshly filled row.
    std::function<double(const TextTable& table, int row)> sumOf;
    // Fills row `row` from the line's 13 fields where a plain field copy will not do; when set,
    // `fields` is not used.
    std::function<void(TextTable& table, int row, const QStringList& fields)> fill;
};

struct CatalogueTarget {
    CatalogueKind kind;
    TextTable* table = nullptr;
    int* count = nullptr;
};

struct CatalogueRead {
    bool missing = false;     // no file: counts 0, no header rows written
    bool unreadable = false;  // the file is there but could not be read: counts 0, no header rows
    bool cutShort = false;    // a line held too few fields for an entry; it was passed over
    std::vector<int> surplus; // per target, entries beyond the table limit that were not taken in
};

// Sets every count to 0 and fills the tables from the file in file order. Each running sum carries
// the whole number nearest (halves to even) to the sum shown in the entry before; it is never
// wrapped. A line of no target's word is passed over whole.
CatalogueRead readCatalogue(const QString& path, const std::vector<CatalogueTarget>& targets);

// The same read over the bytes of a catalogue already read.
CatalogueRead readCatalogueBytes(const QByteArray& bytes, const std::vector<CatalogueTarget>& targets);

enum class CatalogueWrite {
    Done,
    CannotEncode, // a line could not be written faithfully; nothing was written
    WriteFailed,  // the file (or its temporary file) could not be written; the file is unchanged
    Unreadable,   // the file could not be read for the rewrite; nothing was written
    BadRecord,    // a line of another kind could not be copied; nothing was written
    MoreThanRead, // the file holds more lines of the kind than the table took in; nothing was written
    Full,         // the file already holds kCatalogueEntryLimit lines of the kind; nothing was written
    // The temporary name is taken by a link, a folder or another thing that is not a plain file;
    // nothing was written.
    TemporaryNotAFile,
    // The append failed and the file could not be cut back: it may end with the line cut short,
    // which no reader takes as an entry.
    PartlyWritten,
    Unconfirmed, // the file was written, but the disk did not confirm it
};

// Whether the file now holds what was asked (perhaps not yet confirmed by the disk).
inline bool catalogueWritten(CatalogueWrite status)
{
    return status == CatalogueWrite::Done || status == CatalogueWrite::Unconfirmed;
}

// Appends one line of the kind `word` (nullopt: it could not be built). A file that already holds
// kCatalogueEntryLimit lines of the kind takes no more: one more would never be read back.
CatalogueWrite appendCatalogueLine(const QString& path, const QString& word, const std::optional<QByteArray>& line);

// What the user is told when a write of a `word` entry did not happen, or happened unconfirmed. `noun` says whose data
// stayed unchanged ("設備" for the equipment, empty for the materials and goods).
QString catalogueWriteText(CatalogueWrite status, const QString& word, const QString& noun);

// Rewrites the lines of one kind: every other line stays as it is, byte for byte, and the new
// lines follow at the end; the file is replaced in one step through the temporary file.
// entriesRead is how many lines of the kind the table holds: a file with more is refused, so that
// no entry the table never saw is lost.
CatalogueWrite rewriteCatalogueKind(const QString& path, const QString& tempPath, const QString& word, int entriesRead,
                                    const std::vector<std::optional<QByteArray>>& newLines);
