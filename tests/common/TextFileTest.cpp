/*
 * Drives the byte-level file functions (read, write, append and atomic replace) against real files
 * in a temporary directory that gtest builds anew for each test. Failures are brought about in two
 * ways: by the state of the disk, such as a missing folder, a link or a pipe, and by a FailingOps
 * object passed as the last argument, which is built with the Step that is to fail. The tests
 * check the returned result together with the bytes left on disk, because callers decide from that
 * result whether the old content still stands.
 */
#include "TextFile.h"

#include "FailingOps.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace {

// gtest constructs a new fixture object for every test, so the directory starts empty and goes
// with the object; no test sees another's files. file() only builds a path and creates nothing.
class TextFileTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TextFileTest, MissingFileAndFolderAreNotFiles)
{
    // Without a usable directory the checks for a missing file below would pass for the wrong
    // reason, so the test stops here.
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(fileExists(file(QStringLiteral("成本_資料"))));
    EXPECT_FALSE(readAllBytes(file(QStringLiteral("成本_資料"))).has_value());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("子")));
    // The name exists on disk now, yet a folder counts neither as a file nor as something
    // readable.
    EXPECT_FALSE(fileExists(file(QStringLiteral("子"))));
    EXPECT_FALSE(readAllBytes(file(QStringLiteral("子"))).has_value());
}

TEST_F(TextFileTest, AppendCreatesThenExtendsAndWriteTruncates)
{
    const QString path = file(QStringLiteral("成本_資料"));
    ASSERT_EQ(appendBytes(path, "\"a\"\r\n"), Appended::Done);
    ASSERT_EQ(appendBytes(path, "\"b\"\r\n"), Appended::Done);
    EXPECT_TRUE(fileExists(path));
    // readAllBytes returns an optional, and an empty optional is unequal to any byte array, so
    // this line also proves that the read succeeded.
    EXPECT_EQ(readAllBytes(path), QByteArray("\"a\"\r\n\"b\"\r\n"));

    ASSERT_TRUE(writeBytes(path, "x"));
    EXPECT_EQ(readAllBytes(path), QByteArray("x"));
    ASSERT_TRUE(writeBytes(path, QByteArray()));
    // An empty file reads as a present value of no bytes. A missing file gives nullopt instead,
    // and callers can tell the two apart.
    EXPECT_EQ(readAllBytes(path), QByteArray());
    EXPECT_TRUE(fileExists(path));
}

TEST_F(TextFileTest, AnAppendedLineNeverRunsIntoALastLineWithoutItsEnd)
{
    // The line end is completed, not blindly added: "a" without one gets \r\n, a lone \r gets only
    // the missing \n, and a lone \n counts as an end and stays as it is. An empty file has no last
    // line to close, so nothing goes before the new line.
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
        // Writing truncates, so no bytes of the case before are left in front of this one.
        ASSERT_TRUE(writeBytes(path, c.before));
        ASSERT_EQ(appendBytes(path, "\"b\"\r\n"), Appended::Done);
        EXPECT_EQ(readAllBytes(path), c.after) << c.before.toStdString();
    }
}

TEST_F(TextFileTest, WritesFailInAMissingFolder)
{
    // Neither function creates the parent folder; the append reports Failed and the write false.
    const QString path = file(QStringLiteral("無此資料夾/檔"));
    EXPECT_EQ(appendBytes(path, "a"), Appended::Failed);
    EXPECT_FALSE(writeBytes(path, "a"));
    EXPECT_FALSE(fileExists(path));
}

TEST_F(TextFileTest, UnreadableFileReadsAsNothing)
{
    const QString path = file(QStringLiteral("鎖"));
    ASSERT_TRUE(writeBytes(path, "secret"));
    const UnreadableFile locked(dir.path(), path);
    // Being there and being readable are separate answers: a file that exists can still read as
    // nullopt, just as a missing one does.
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(readAllBytes(path).has_value());
}

TEST_F(TextFileTest, ReplaceAtomicallySwapsInTheNewBytesAndLeavesNoTemporary)
{
    const QString path = file(QStringLiteral("成本_資料"));
    const QString temp = file(QStringLiteral("成本資料"));
    ASSERT_TRUE(writeBytes(path, "old\r\n"));
    // The leftover is longer than the five new bytes. If the temporary were opened without being
    // truncated, its tail would end up in the replaced file.
    ASSERT_TRUE(writeBytes(temp, "stale temporary content that is longer"));

    ASSERT_EQ(replaceAtomically(path, temp, "new\r\n"), Replaced::Done);
    EXPECT_EQ(readAllBytes(path), QByteArray("new\r\n"));
    EXPECT_FALSE(fileExists(temp));

    // The file need not exist before.
    const QString fresh = file(QStringLiteral("新"));
    ASSERT_EQ(replaceAtomically(fresh, temp, "n"), Replaced::Done);
    EXPECT_EQ(readAllBytes(fresh), QByteArray("n"));
}

TEST_F(TextFileTest, FailedReplaceLeavesTheOriginalUntouched)
{
    const QString path = file(QStringLiteral("成本_資料"));
    ASSERT_TRUE(writeBytes(path, "old\r\n"));

    // A temporary path that cannot be used, with the result it must give. The target has to keep
    // its bytes whichever of them is tried; where the temporary is the target itself, opening it
    // for writing would already have emptied the original.
    struct Case {
        const char* what;
        QString temp;
        Replaced result;
    };
    const Case cases[] = {
        {"temporary in a missing folder", file(QStringLiteral("無此資料夾/成本資料")), Replaced::Failed},
        {"temporary is the file itself", path, Replaced::Failed},
        {"temporary is a folder", file(QStringLiteral("資料夾")), Replaced::TemporaryNotAFile},
    };
    // The table above holds only paths, so the folder may be made after it, but it must be there
    // before the loop reaches the third case.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("資料夾")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(replaceAtomically(path, c.temp, "new\r\n"), c.result);
        EXPECT_EQ(readAllBytes(path), QByteArray("old\r\n"));
    }
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("資料夾"))).isDir());
}

// Whatever holds the temporary name other than a plain file is left as it is, nothing is written
// through it, and the file keeps its bytes: a link there once made an overwrite write into the
// file it pointed to and leave the target a link to it.
TEST_F(TextFileTest, ATemporaryNameThatIsNotAPlainFileIsRefusedAndNothingIsWrittenThroughIt)
{
    const QString path = file(QStringLiteral("成本分析_資料"));
    const QString temp = file(QStringLiteral("成本分析_資料_"));
    const QString other = file(QStringLiteral("成本_資料"));
    // Each plant puts something else under the temporary name and returns whether that worked, so
    // a failed setup stops the test instead of passing as a refusal. The lambdas capture by
    // reference and run inside the loop, after path and other have been written.
    const struct {
        const char* what;
        std::function<bool()> plant;
    } cases[] = {
        {"a link to another file", [&] { return QFile::link(other, temp); }},
        {"a link to the file itself", [&] { return QFile::link(path, temp); }},
        {"a link to nothing", [&] { return QFile::link(file(QStringLiteral("無")), temp); }},
        {"a link to a folder", [&] { return QFile::link(dir.path(), temp); }},
        {"a folder", [&] { return QDir(dir.path()).mkdir(QStringLiteral("成本分析_資料_")); }},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(temp).constData(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(path, "old\r\n"));
        ASSERT_TRUE(writeBytes(other, "catalogue\r\n"));
        ASSERT_TRUE(c.plant());
        const QFileInfo before(temp);
        EXPECT_EQ(replaceAtomically(path, temp, "new\r\n"), Replaced::TemporaryNotAFile);
        EXPECT_EQ(readAllBytes(path), QByteArray("old\r\n"));
        EXPECT_EQ(readAllBytes(other), QByteArray("catalogue\r\n"));
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        const QFileInfo after(temp);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        // exists() follows a link and is false for the one that points to nothing, hence the
        // separate question whether it is a link.
        EXPECT_TRUE(after.isSymLink() || after.exists());
        // The name must be free again or the next plant fails. isDir() follows links too, so the
        // link to a folder has to be kept out of the rmdir branch and removed as a link.
        if (after.isDir() && !after.isSymLink())
            QDir(dir.path()).rmdir(QStringLiteral("成本分析_資料_"));
        else
            QFile::remove(temp);
    }
}

// A link in place of the file itself is replaced, not written through.
TEST_F(TextFileTest, TheRenameReplacesALinkAtTheTargetNotTheFileItPointsTo)
{
    const QString path = file(QStringLiteral("成本分析_資料"));
    const QString other = file(QStringLiteral("成本_資料"));
    ASSERT_TRUE(writeBytes(other, "catalogue\r\n"));
    ASSERT_TRUE(QFile::link(other, path));
    EXPECT_EQ(replaceAtomically(path, file(QStringLiteral("成本分析_資料_")), "new\r\n"), Replaced::Done);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readAllBytes(path), QByteArray("new\r\n"));
    // The two names now read differently, which a write through the link could not have produced.
    EXPECT_EQ(readAllBytes(other), QByteArray("catalogue\r\n"));
}

TEST_F(TextFileTest, FailedRenameRemovesTheTemporary)
{
    // The target is a non-empty folder, so the rename cannot replace it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("目標/內")));
    const QString temp = file(QStringLiteral("成本資料"));
    // The temporary can be written here and only the last step fails, so the function has to clean
    // up a file it has already finished.
    EXPECT_EQ(replaceAtomically(file(QStringLiteral("目標")), temp, "new"), Replaced::Failed);
    EXPECT_FALSE(fileExists(temp));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("目標/內"))).isDir());
}

TEST_F(TextFileTest, AReplaceFailingAtAnyStepLeavesTheOldFileOrTheNewOneAndSaysSo)
{
    const QString path = file(QStringLiteral("成本_資料"));
    const QString temp = file(QStringLiteral("成本資料"));
    const QByteArray old = big5("\"照明設備\",\"檯燈\",350,2,700,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    // The new content begins with the old, like a save with one more row, so a half-written file
    // would differ from both.
    const QByteArray fresh = old + big5("\"其他\",\"梯子\",800,2,1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    const struct {
        const char* what;
        Step step;
        // Failed promises that the old bytes still stand. Unconfirmed means that the rename has
        // happened and only the sync of the folder failed, so the new bytes are already in place.
        Replaced result;
    } cases[] = {
        {"open", Step::Open, Replaced::Failed},
        {"write", Step::Write, Replaced::Failed},
        {"sync", Step::Sync, Replaced::Failed},
        {"flush at close", Step::Close, Replaced::Failed},
        {"rename", Step::Rename, Replaced::Failed},
        {"folder sync", Step::FolderSync, Replaced::Unconfirmed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeBytes(path, old));
        FailingOps ops(c.step);
        EXPECT_EQ(replaceAtomically(path, temp, fresh, ops), c.result);
        EXPECT_EQ(readAllBytes(path), c.result == Replaced::Unconfirmed ? fresh : old);
        // The temporary must be gone whatever the step, also after Unconfirmed, where the rename
        // has moved it away.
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
    const std::pair<const char*, Step> steps[] = {
        {"open", Step::Open},
        {"write", Step::Write},
        {"sync", Step::Sync},
        {"flush at close", Step::Close},
    };
    // Four starting states times four failing steps give sixteen runs.
    for (const auto& f : files) {
        for (const auto& [what, step] : steps) {
            SCOPED_TRACE(std::string(f.what) + ", " + what);
            // The result is ignored on purpose: on the first pass there is nothing to remove. The
            // "no file" runs need the path to be free.
            QFile::remove(path);
            if (f.before) {
                ASSERT_TRUE(writeBytes(path, *f.before));
            }
            FailingOps ops(step);
            EXPECT_EQ(appendBytes(path, line, ops), Appended::Failed);
            // Both sides are optionals, so nullopt must match nullopt: a file that the append
            // created has to be removed again, not left empty, while a file that was empty before
            // must stay. For the last line without its end, an added \r\n has to be taken back
            // too.
            EXPECT_EQ(readAllBytes(path), f.before);
        }
    }
}

// The write fails half-way and so does every way of taking its bytes back out: the caller is told
// that the file holds part of the new bytes, and the file holds the old bytes and that part.
TEST_F(TextFileTest, AnAppendThatCannotBeCutBackSaysTheFileHoldsPartOfIt)
{
    const QString path = file(QStringLiteral("成本分析_資料"));
    const QByteArray line = "\"B\",\"回收期限\",\"0\"\r\n";
    const struct {
        const char* what;
        std::optional<QByteArray> before;
        QByteArray written; // what the append writes: the line end a last line lacks, then the line
    } files[] = {
        {"existing file", QByteArray("\"A\"\r\n"), line},
        {"last line without its end", QByteArray("\"A\""), "\r\n" + line},
        {"no file", std::nullopt, line},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        QFile::remove(path);
        if (f.before) {
            ASSERT_TRUE(writeBytes(path, *f.before));
        }
        FailingOps ops(Step::CutBack);
        EXPECT_EQ(appendBytes(path, line, ops), Appended::PartlyWritten);
        // Half of the bytes arrive, rounded down. The line is 24 bytes in UTF-8, so 12 are left in
        // the file; with the missing line end in front it is 26, and 13 are left, the first two
        // being \r\n. Where no file was before, one now exists with those 12 bytes.
        EXPECT_EQ(readAllBytes(path), f.before.value_or(QByteArray()) + f.written.left(f.written.size() / 2));
    }
}

} // namespace
