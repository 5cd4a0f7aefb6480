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

// Appends a line (or lines) to the file, creating it when missing; when the file's last line has
// no line end, CR LF is written first (LF after a lone CR), so the new line always starts a line of
// its own. The bytes are synced to disk. False when they were not all written and synced; the file
// is then cut back to what it held before (or removed when the append created it).
bool appendBytes(const QString& path, const QByteArray& bytes, FileOps& ops = systemFileOps());

// Creates or truncates the file and writes the bytes.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Writes the complete bytes under tempPath, flushes them to disk and renames tempPath over path in
// one step, so a crash leaves either the old file or the new one. On failure before the rename the
// temporary file is removed and path is left as it was. A folder that cannot be synced after the
// rename leaves the new file in place but gives false as well: the change may not survive a crash,
// and the user is told. tempPath must be on the same file system as path.
bool replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes,
                       FileOps& ops = systemFileOps());
