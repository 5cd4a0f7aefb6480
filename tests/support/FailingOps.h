#pragma once

#include "TextFile.h"

#include <cerrno>

// The write steps, one of which is made to fail. A write fails part-way: the first call writes
// half of what it is given, the next one fails. CutBack fails such a write and then the steps that
// would take its bytes back out: the cut to the old size and the removal of the file.
enum class Step { Open, Write, Sync, Close, Rename, FolderSync, CutBack };

class FailingOps : public FileOps {
public:
    explicit FailingOps(Step failing) : failing_(failing) {}

    int openFile(const char* path, int flags) override
    {
        return failing_ == Step::Open ? fail() : FileOps::openFile(path, flags);
    }
    long writeSome(int fd, const char* data, long size) override
    {
        if (failing_ != Step::Write && failing_ != Step::CutBack)
            return FileOps::writeSome(fd, data, size);
        if (wrote_)
            return fail();
        wrote_ = true;
        return FileOps::writeSome(fd, data, size > 1 ? size / 2 : size);
    }
    int syncFile(int fd) override { return failing_ == Step::Sync ? fail() : FileOps::syncFile(fd); }
    int closeFile(int fd) override
    {
        // The descriptor is closed all the same, as close(2) does when it reports an error.
        const int rc = FileOps::closeFile(fd);
        return failing_ == Step::Close ? fail() : rc;
    }
    int renameFile(const char* from, const char* to) override
    {
        return failing_ == Step::Rename ? fail() : FileOps::renameFile(from, to);
    }
    int syncFolder(const char* folder) override
    {
        return failing_ == Step::FolderSync ? fail() : FileOps::syncFolder(folder);
    }

    int truncateFile(int fd, long long size) override
    {
        return failing_ == Step::CutBack ? fail() : FileOps::truncateFile(fd, size);
    }
    int removeFile(const char* path) override
    {
        return failing_ == Step::CutBack ? fail() : FileOps::removeFile(path);
    }

private:
    static int fail()
    {
        errno = EIO;
        return -1;
    }
    Step failing_;
    bool wrote_ = false;
};
