#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int FileOps::openFile(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, 0666); }

long FileOps::writeSome(int fd, const char* data, long size)
{
    return static_cast<long>(::write(fd, data, static_cast<size_t>(size)));
}

int FileOps::syncFile(int fd) { return ::fsync(fd); }

int FileOps::closeFile(int fd) { return ::close(fd); }

int FileOps::renameFile(const char* from, const char* to) { return ::rename(from, to); }

int FileOps::syncFolder(const char* folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int rc = ::fsync(fd);
    // Some file systems cannot sync a folder at all; there the rename is as durable as it gets.
    if (rc != 0 && (errno == EINVAL || errno == ENOTSUP))
        rc = 0;
    ::close(fd);
    return rc;
}

int FileOps::truncateFile(int fd, long long size) { return ::ftruncate(fd, static_cast<off_t>(size)); }

int FileOps::removeFile(const char* path) { return ::unlink(path); }

FileOps& systemFileOps()
{
    static FileOps ops;
    return ops;
}

namespace {

bool writeAll(FileOps& ops, int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    long left = static_cast<long>(bytes.size());
    while (left > 0) {
        const long n = ops.writeSome(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

QByteArray folderOf(const QString& path) { return QFile::encodeName(QFileInfo(path).absolutePath()); }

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

bool appendBytes(const QString& path, const QByteArray& bytes, FileOps& ops)
{
    const QFileInfo before(path);
    const bool existed = before.exists() && !before.isDir();
    const qint64 size = existed ? before.size() : 0;
    QByteArray line = bytes;
    // A last line left without its line end (the file edited by hand) must not run into the new one;
    // a lone CR is completed to CR LF, since not every reader takes a CR alone as a line end.
    if (size > 0) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.seek(size - 1)) {
            const QByteArray last = file.read(1);
            if (last == "\r")
                line.prepend("\n");
            else if (last != "\n")
                line.prepend("\r\n");
        }
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ops.openFile(name.constData(), O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0)
        return false;
    bool ok = writeAll(ops, fd, line);
    ok = ok && ops.syncFile(fd) == 0;
    if (!ok) {
        // A half-written line would be read as a damaged one: take it back out.
        if (existed)
            ops.truncateFile(fd, size);
        ops.closeFile(fd);
        if (!existed)
            ops.removeFile(name.constData());
        return false;
    }
    if (ops.closeFile(fd) != 0) {
        // The bytes may not all have reached the file; cut it back by name, the descriptor is gone.
        if (existed)
            QFile::resize(path, size);
        else
            ops.removeFile(name.constData());
        return false;
    }
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    FileOps& ops = systemFileOps();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ops.openFile(name.constData(), O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    const bool written = writeAll(ops, fd, bytes);
    return (ops.closeFile(fd) == 0) && written;
}

bool replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes, FileOps& ops)
{
    // Writing the new bytes under the file's own name would destroy the old file before the rename.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(tempPath).absoluteFilePath())
        return false;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = QFile::encodeName(tempPath);
    const int fd = ops.openFile(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    bool ok = writeAll(ops, fd, bytes);
    ok = ok && ops.syncFile(fd) == 0;
    ok = (ops.closeFile(fd) == 0) && ok;
    ok = ok && ops.renameFile(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ops.removeFile(temp.constData());
        return false;
    }
    return ops.syncFolder(folderOf(path).constData()) == 0;
}
