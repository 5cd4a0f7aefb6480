/*
 * Checks the byte-level file functions that test for, read, append to, write and atomically
 * replace a file. The first tests use the real file system in a temporary folder and provoke
 * failures with missing folders, an unreadable file and folders in place of files. The last two
 * pass in a FailingOps, which fails at one chosen step and leaves the others to FileOps. A failed
 * replace must leave the whole old file or the whole new one, and a failed append must leave the
 * file as it was.
 */
#include "TextFile.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TextFileTest, MissingFileAndFolderAreNotFiles)
{
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(fileExists(file(QStringLiteral("成本_資料"))));
    EXPECT_FALSE(readAllBytes(file(QStringLiteral("成本_資料"))).has_value());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("子")));
    // The folder exists under that name, but it does not count as a file.
    EXPECT_FALSE(fileExists(file(QStringLiteral("子"))));
    EXPECT_FALSE(readAllBytes(file(QStringLiteral("子"))).has_value());
}

TEST_F(TextFileTest, AppendCreatesThenExtendsAndWriteTruncates)
{
    const QString path = file(QStringLiteral("成本_資料"));
    ASSERT_TRUE(appendBytes(path, "\"a\"\r\n"));
    ASSERT_TRUE(appendBytes(path, "\"b\"\r\n"));
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(readAllBytes(path), QByteArray("\"a\"\r\n\"b\"\r\n"));

    ASSERT_TRUE(writeBytes(path, "x"));
    EXPECT_EQ(readAllBytes(path), QByteArray("x"));
    ASSERT_TRUE(writeBytes(path, QByteArray()));
    // An empty file reads as an empty QByteArray inside the optional, distinct from the nullopt of
    // a missing file.
    EXPECT_EQ(readAllBytes(path), QByteArray());
    EXPECT_TRUE(fileExists(path));
}

TEST_F(TextFileTest, AnAppendedLineNeverRunsIntoALastLineWithoutItsEnd)
{
    // A line feed counts as a line end with or without a carriage return before it. A lone
    // carriage return gets just the missing line feed, and an empty file has no last line to
    // finish.
    const struct {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"\"a\"", "\"a\"\r\n\"b\"\r\n"},
        {"\"a\"\r\n", "\"a\"\r\n\"b\"\r\n"},
        {"\"a\"\n", "\"a\"\n\"b\"\r\n"},
        {"\"a\"\r", "\"a\"\r\n\"b\"\r\n"},
        {"", "\"b\"\r\n"},
    };
    const QString path = file(QStringLiteral("成本_資料"));
    for (const auto& c : cases) {
        ASSERT_TRUE(writeBytes(path, c.before));
        ASSERT_TRUE(appendBytes(path, "\"b\"\r\n"));
        EXPECT_EQ(readAllBytes(path), c.after) << c.before.toStdString();
    }
}

TEST_F(TextFileTest, WritesFailInAMissingFolder)
{
    const QString path = file(QStringLiteral("無此資料夾/檔"));
    EXPECT_FALSE(appendBytes(path, "a"));
    EXPECT_FALSE(writeBytes(path, "a"));
    EXPECT_FALSE(fileExists(path));
}

TEST_F(TextFileTest, UnreadableFileReadsAsNothing)
{
    const QString path = file(QStringLiteral("鎖"));
    ASSERT_TRUE(writeBytes(path, "secret"));
    const UnreadableFile locked(dir.path(), path);
    // Existence and readability are separate: the file is still found while reading it gives
    // nothing.
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(readAllBytes(path).has_value());
}

TEST_F(TextFileTest, ReplaceAtomicallySwapsInTheNewBytesAndLeavesNoTemporary)
{
    const QString path = file(QStringLiteral("成本_資料"));
    const QString temp = file(QStringLiteral("成本資料"));
    ASSERT_TRUE(writeBytes(path, "old\r\n"));
    // The leftover is longer than the new bytes, so a temporary opened without truncation would
    // leave its tail in the result.
    ASSERT_TRUE(writeBytes(temp, "stale temporary content that is longer"));

    ASSERT_TRUE(replaceAtomically(path, temp, "new\r\n"));
    EXPECT_EQ(readAllBytes(path), QByteArray("new\r\n"));
    EXPECT_FALSE(fileExists(temp));

    // The file need not exist before.
    const QString fresh = file(QStringLiteral("新"));
    ASSERT_TRUE(replaceAtomically(fresh, temp, "n"));
    EXPECT_EQ(readAllBytes(fresh), QByteArray("n"));
}

TEST_F(TextFileTest, FailedReplaceLeavesTheOriginalUntouched)
{
    const QString path = file(QStringLiteral("成本_資料"));
    ASSERT_TRUE(writeBytes(path, "old\r\n"));

    struct Case {
        const char* what;
        QString temp;
    };
    // With path as its own temporary, opening the temporary for writing would truncate the only
    // copy of the old bytes, so that pair has to be refused before then.
    const Case cases[] = {
        {"temporary in a missing folder", file(QStringLiteral("無此資料夾/成本資料"))},
        {"temporary is the file itself", path},
        {"temporary is a folder", file(QStringLiteral("資料夾"))},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("資料夾")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(replaceAtomically(path, c.temp, "new\r\n"));
        EXPECT_EQ(readAllBytes(path), QByteArray("old\r\n"));
    }
    // Cleaning up after the failure must not take away a folder that was there before.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("資料夾"))).isDir());
}

TEST_F(TextFileTest, FailedRenameRemovesTheTemporary)
{
    // The target is a non-empty folder, so the rename cannot replace it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("目標/內")));
    const QString temp = file(QStringLiteral("成本資料"));
    // The temporary is written in full before the rename fails, so the function has to remove a
    // file it has already finished.
    EXPECT_FALSE(replaceAtomically(file(QStringLiteral("目標")), temp, "new"));
    EXPECT_FALSE(fileExists(temp));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("目標/內"))).isDir());
}

// The write steps, one of which is made to fail. A write fails part-way: the first call writes
// half of what it is given, the next one fails.
enum class Step { Open, Write, Sync, Close, Rename, FolderSync };

// Fails at one step with -1 and errno set, as a system call would, and hands the other steps to
// FileOps. wrote_ is not reset, so each call under test needs an object of its own.
class FailingOps : public FileOps {
public:
    explicit FailingOps(Step failing) : failing_(failing) {}

    int openFile(const char* path, int flags) override
    {
        return failing_ == Step::Open ? fail() : FileOps::openFile(path, flags);
    }
    long writeSome(int fd, const char* data, long size) override
    {
        if (failing_ != Step::Write)
            return FileOps::writeSome(fd, data, size);
        // The first call reports a short count, so the caller has to come back for the rest, and
        // that call fails with part of the data already written.
        if (wrote_)
            return fail();
        wrote_ = true;
        // Half of a single byte would be 0 bytes, so a size of 1 is written whole.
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

private:
    static int fail()
    {
        errno = EIO;
        return -1;
    }
    Step failing_;
    bool wrote_ = false;
};

TEST_F(TextFileTest, AReplaceFailingAtAnyStepLeavesTheOldFileOrTheNewOneAndSaysSo)
{
    const QString path = file(QStringLiteral("成本_資料"));
    const QString temp = file(QStringLiteral("成本資料"));
    const QByteArray old = big5("\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    const QByteArray fresh = old + big5("\"其他\",\"梯子\",800,2,1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    const struct {
        const char* what;
        Step step;
        // True for the folder sync alone, which comes after the rename: the new bytes already
        // stand at path, though the call still returns false.
        bool newFileStands;
    } cases[] = {
        {"open", Step::Open, false},     {"write", Step::Write, false},
        {"sync", Step::Sync, false},     {"flush at close", Step::Close, false},
        {"rename", Step::Rename, false}, {"folder sync", Step::FolderSync, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(path, old));
        FailingOps ops(c.step);
        EXPECT_FALSE(replaceAtomically(path, temp, fresh, ops));
        EXPECT_EQ(readAllBytes(path), c.newFileStands ? fresh : old);
        // The temporary is gone either way: removed after an earlier failure, or moved to path by
        // the rename.
        EXPECT_FALSE(fileExists(temp));
    }
}

TEST_F(TextFileTest, AnAppendFailingAtAnyStepLeavesTheFileAsItWas)
{
    const QString path = file(QStringLiteral("成本_資料"));
    const QByteArray line = big5("\"其他\",\"梯子\",800,2,1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    const struct {
        const char* what;
        std::optional<QByteArray> before; // nullopt: no file yet
    } files[] = {
        {"existing file", big5("\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n")},
        {"last line without its end", QByteArray("\"a\"")},
        {"empty file", QByteArray()},
        {"no file", std::nullopt},
    };
    // When sync or close fails, the line has already been written in full, yet it must not remain
    // in the file.
    const std::pair<const char*, Step> steps[] = {
        {"open", Step::Open},
        {"write", Step::Write},
        {"sync", Step::Sync},
        {"flush at close", Step::Close},
    };
    for (const auto& f : files) {
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(std::string(f.what) + ", " + what);
            // The rounds with an empty file leave that file behind, and the rounds with no file
            // must start without it.
            QFile::remove(path);
            if (f.before) {
                ASSERT_TRUE(writeBytes(path, *f.before));
            }
            FailingOps ops(step);
            EXPECT_FALSE(appendBytes(path, line, ops));
            // Comparing optionals tells no file from an empty one, so an append that created the
            // file must not leave it there when it fails.
            EXPECT_EQ(readAllBytes(path), f.before);
        }
    }
}

} // namespace
