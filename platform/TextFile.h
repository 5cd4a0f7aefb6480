#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The data files as plain bytes; each call opens, does its one operation and closes.

// True when path names an existing file (a folder of that name does not count).
bool fileExists(const QString& path);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<QByteArray> readAllBytes(const QString& path);

// Appends a line (or lines) to the file, creating it when missing; when the file's last line has
// no line end, CR LF is written first, so the new line always starts a line of its own. False when
// the bytes were not all written; the file is then cut back to what it held before (or removed
// when the append created it).
bool appendBytes(const QString& path, const QByteArray& bytes);

// Creates or truncates the file and writes the bytes.
bool writeBytes(const QString& path, const QByteArray& bytes);

// Writes the complete bytes under tempPath, flushes them to disk and renames tempPath over path in
// one step, so a crash leaves either the old file or the new one. On failure the temporary file is
// removed and path is left as it was. tempPath must be on the same file system as path.
bool replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes);
