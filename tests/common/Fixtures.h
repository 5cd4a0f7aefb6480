#pragma once

#include "Cp950.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// CP950 bytes of a UTF-8 literal, for writing fixtures as readable text.
inline QByteArray big5(const char* utf8) { return toCp950(QString::fromUtf8(utf8)); }

// Makes path unreadable for this thread while the object lives. Under root, permissions do not
// stop reading, so file access is done as the unprivileged user "nobody" instead; the folder of
// the file must let others pass through it.
class UnreadableFile {
public:
    UnreadableFile(const QString& folder, const QString& path) : path_(path)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeOther);
        QFile::setPermissions(path, QFileDevice::Permissions());
        if (::geteuid() == 0) {
            ::setfsgid(65534);
            ::setfsuid(65534);
            asNobody_ = true;
        }
    }
    ~UnreadableFile()
    {
        if (asNobody_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    QString path_;
    bool asNobody_ = false;
};
