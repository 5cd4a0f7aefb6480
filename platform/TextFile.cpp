#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

QByteArray lineEndBefore(const QByteArray& fileBytes)
{
    if (fileBytes.isEmpty() || fileBytes.endsWith('\n'))
        return QByteArray();
    return fileBytes.endsWith('\r') ? QByteArray("\n") : QByteArray("\r\n");
}

Appended appendBytes(const QString& path, const QByteArray& bytes, FileOps& ops)
{
    const QFileInfo before(path);
    const bool existed = before.exists() && !before.isDir();
    const qint64 size = existed ? before.size() : 0;
    QByteArray line = bytes;
    if (size > 0) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.seek(size - 1))
            line.prepend(lineEndBefore(file.read(1)));
    }
    const QByteArray name = QFile::encodeName(path);
    const int fd = ops.openFile(name.constData(), O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0)
        return Appended::Failed;
    bool ok = writeAll(ops, fd, line);
    ok = ok && ops.syncFile(fd) == 0;
    if (!ok) {
        // A half-written line would be read as a damaged one: take it back out.
        const bool cutBack = existed ? ops.truncateFile(fd, size) == 0 : true;
        ops.closeFile(fd);
        const bool gone = existed || ops.removeFile(name.constData()) == 0;
        return cutBack && gone ? Appended::Failed : Appended::PartlyWritten;
    }
    if (ops.closeFile(fd) != 0) {
        // The bytes may not all have reached the file; cut it back by name, the descriptor is gone.
        const bool cutBack = existed ? QFile::resize(path, size) : ops.removeFile(name.constData()) == 0;
        return cutBack ? Appended::Failed : Appended::PartlyWritten;
    }
    return Appended::Done;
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

namespace {

// The temporary file, created by this call and by no one else: O_EXCL fails on any name that is
// taken, a link (even one to nowhere) included, and O_NOFOLLOW keeps the open from going through
// one. A plain file of that name is what an overwrite cut off by a crash leaves; it is removed and
// the name taken afresh. -1 with *notAFile set when something else holds the name.
int openFreshTemporary(FileOps& ops, const QByteArray& temp, bool* notAFile)
{
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    const int fd = ops.openFile(temp.constData(), flags);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    struct stat st {};
    if (::lstat(temp.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *notAFile = true;
        return -1;
    }
    if (ops.removeFile(temp.constData()) != 0 && errno != ENOENT)
        return -1;
    return ops.openFile(temp.constData(), flags);
}

} // namespace

Replaced replaceAtomically(const QString& path, const QString& tempPath, const QByteArray& bytes, FileOps& ops)
{
    // Writing the new bytes under the file's own name would destroy the old file before the rename.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(tempPath).absoluteFilePath())
        return Replaced::Failed;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = QFile::encodeName(tempPath);
    bool notAFile = false;
    const int fd = openFreshTemporary(ops, temp, &notAFile);
    if (fd < 0)
        return notAFile ? Replaced::TemporaryNotAFile : Replaced::Failed;
    bool ok = writeAll(ops, fd, bytes);
    ok = ok && ops.syncFile(fd) == 0;
    ok = (ops.closeFile(fd) == 0) && ok;
    ok = ok && ops.renameFile(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ops.removeFile(temp.constData());
        return Replaced::Failed;
    }
    return ops.syncFolder(folderOf(path).constData()) == 0 ? Replaced::Done : Replaced::Unconfirmed;
}
