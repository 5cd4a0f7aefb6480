#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The data files as plain bytes; each call opens, does its one operation and closes.

// The system calls the writes are made of, each returning what the system call does (-1 with
// errno on failure). The writes go through systemFileOps(); a test hands in its own to make one
// step fail.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int openFile(const char* path, int flags);
    // Writes at most size bytes; returns how many were written.
    virtual long writeSome(int fd, const char* data, long size);
    virtual int syncFile(int fd);
    // Where a file system that defers its writes reports what failed.
    virtual int closeFile(int fd);
    virtual int renameFile(const char* from, const char* to);
    // Makes a rename in the folder durable.
    virtual int syncFolder(const char* folder);
    virtual int truncateFile(int fd, long long size);
    virtual int removeFile(const char* path);
};

FileOps& systemFileOps();

// True when path names an existing file (a folder of that name does not count).
bool fileExists(const QString& path);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<QByteArray> readAllBytes(const QString& path);

// What an append writes before its first line after the bytes a file holds, so that the new line
// starts a line of its own: CR LF after a last line without its line end, LF after a lone CR (not
// every program takes a CR alone as a line end), nothing after LF or in an empty file.
QByteArray lineEndBefore(const QByteArray& fileBytes);

enum class Appended {
    Done,
    Failed, // nothing was added: the file holds what it held before (or is gone, if the append made it)
    // The bytes were not all written and the file could not be cut back: it holds its old bytes and
    // the first part of the new ones, whose last line may be cut short.
    PartlyWritten,
};

// Appends a line (or lines) to the file, creating it when missing, after lineEndBefore. The bytes
// are synced to disk. When they were not all written and synced, the file is cut back to what it
// held before (or removed when the append created it).
Appended appendBytes(const QString& path, const QByteArray& bytes, FileOps& ops = systemFileOps());

// Creates or truncates the file and writes the bytes.
bool writeBytes(const QString& path, const QByteArray& bytes);

enum class Replaced {
    Done,
    Failed, // the temporary file could not be written or renamed; path is as it was
    // The temporary name is taken by a link, a folder or anything else that is not a plain file; it
    // is left alone and path is as it was.
    TemporaryNotAFile,
    // The new file stands, but the folder could not be synced after the rename: the disk did not
    // confirm it, and it may not survive a crash.
    Unconfirmed,
};

// Writes the complete bytes under tempPath, flushes them to disk and renames tempPath over path in
// one step, so a crash leaves either the old file or the new one. The temporary file is created
// afresh, never opened through a link: a plain file left under its name by an earlier run is
// removed first, anything else there is refused. The rename replaces path itself (a link of that
// name included), never a file it points to. On failure before the rename the temporary file is
// removed and path is left as it was. tempPath must be on the same file system as path.
Replaced replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes,
                           FileOps& ops = systemFileOps());
