#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Rewriting a data file through a temporary file: every record that is kept is copied, the new
// lines are appended, and the whole result replaces the file in one rename. The bytes are those
// of the copy-delete-rename-append sequence; a crash leaves the old file or the new one.

enum class RewriteStatus {
    Done,
    Unreadable, // the file exists but could not be read; nothing was written
    BadRecord,  // a kept record cannot be copied without changing it; nothing was written
    WriteFailed, // the temporary file could not be written or renamed; the file is unchanged
    // The temporary name is taken by a link, a folder or another thing that is not a plain file;
    // nothing was written.
    TemporaryNotAFile,
    // The new file stands, but the disk did not confirm the rename: it may not survive a crash.
    Unconfirmed,
};

// How a kept record is copied. Requoted writes each field as a quoted text with the value read, on
// one line, the way every save of this program copies the lines of other kinds (a bare number
// comes back quoted; readers take both forms alike). Verbatim copies the record's bytes unchanged
// (a line end added to a last line without one).
enum class KeptRecords { Requoted, Verbatim };

struct RewriteResult {
    RewriteStatus status = RewriteStatus::Done;
    int kept = 0;    // records copied
    int removed = 0; // records left out
    // Lines with too few fields for a record: no reader takes them, and they are copied as they
    // stand, on lines of their own.
    int shortLines = 0;

    bool ok() const { return status == RewriteStatus::Done; }
};

using RecordFilter = std::function<bool(const QStringList& fields)>;

// Keeps the records whose field keyField (0-based) differs from key. A missing file counts as empty.
RewriteResult 暫存重寫(const QString& path, const QString& tempPath, int fieldsPerRecord, int keyField,
                       const QString& key, const QList<QByteArray>& newLines, KeptRecords copy = KeptRecords::Requoted);

// Keeps the records for which keep returns true.
RewriteResult 暫存重寫(const QString& path, const QString& tempPath, int fieldsPerRecord, const RecordFilter& keep,
                       const QList<QByteArray>& newLines, KeptRecords copy = KeptRecords::Requoted);

// How many complete records of the file match: 0 for a missing file, nullopt when it cannot be
// read. Lets a caller refuse to rewrite a kind that holds more records than its table took in.
std::optional<int> countRecords(const QString& path, int fieldsPerRecord, const RecordFilter& match);
std::optional<int> countRecordsWithKey(const QString& path, int fieldsPerRecord, int keyField, const QString& key);
