#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced does not undo it.
void syncFolderOf(const QByteArray& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool writeThrough(const QString& path, const QByteArray& bytes, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    return (::close(fd) == 0) && written;
}

} // namespace

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

std::optional<QByteArray> readAllBytes(const QString& path)
{
    if (!fileExists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool appendBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo before(path);
    const bool existed = before.exists() && !before.isDir();
    const qint64 size = existed ? before.size() : 0;
    QByteArray line = bytes;
    // A last line left without its line end (the file edited by hand) must not run into the new one.
    if (size > 0) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.seek(size - 1)) {
            const QByteArray last = file.read(1);
            if (last != "\n" && last != "\r")
                line.prepend("\r\n");
        }
    }
    if (writeThrough(path, line, O_APPEND))
        return true;
    // A half-written line would shift the fields of every line after it: take it back out.
    if (existed)
        QFile::resize(path, size);
    else if (fileExists(path))
        QFile::remove(path);
    return false;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    return writeThrough(path, bytes, O_TRUNC);
}

bool replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes)
{
    // Writing the new bytes under the file's own name would destroy the old file before the rename.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(tempPath).absoluteFilePath())
        return false;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = QFile::encodeName(tempPath);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, bytes);
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    syncFolderOf(target);
    return true;
}
