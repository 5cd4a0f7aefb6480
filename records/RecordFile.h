#pragma once

#include "TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The record file 成本分析_資料: every saved analysis as a block of lines of twelve quoted texts
// (record name, 行標記, value 1 to value 10), CP950 with CR LF.

inline const QString kRecordFileName = QStringLiteral("成本分析_資料");
inline const QString kRecordTempName = QStringLiteral("成本分析_資料_");
inline constexpr int kRecordFields = 12;
inline constexpr int kRecordValues = 10;

// One line of the file.
struct 記錄行 {
    QString name;
    QString marker;
    std::array<QString, kRecordValues> values; // values[0] is value 1

    const QString& value(int n) const { return values[static_cast<size_t>(n - 1)]; }
    bool operator==(const 記錄行&) const = default;
};

// One line of the file as it stands. The reader starts afresh at every line end, so a damaged
// line (a quote inside a field, a line cut short, too many fields) never shifts the lines after it.
// A line ends at CR LF, LF or a lone CR, as in every other data file.
struct FileLine {
    QByteArray bytes;             // the line with its line end; CR LF added to a last line without one
    std::optional<QString> name;  // field 1, when it can be read
    std::optional<記錄行> record; // the line, when it holds exactly twelve fields
};

std::vector<FileLine> splitRecordFile(const QByteArray& bytes);

// The names as the start screen lists them: once for each run of consecutive lines that carry the
// same name, in file order; a first line with an empty name is not listed. Damaged lines are passed
// over.
QStringList listedNames(const QByteArray& bytes);

// Every name the file holds, once each.
QStringList namesInFile(const QByteArray& bytes);

// Every line of the name, wherever it stands, in file order.
std::vector<記錄行> linesNamed(const QByteArray& bytes, const QString& name);

// The lines of one analysis as the file takes them, or the first text that cannot be stored: a
// double quote, a comma, CR, LF or a character CP950 lacks would come back changed or shift the
// fields.
struct EncodedBlock {
    QByteArray bytes;
    std::optional<QString> refused;
};
EncodedBlock encodeBlock(const std::vector<記錄行>& lines);

// The file after an overwrite of the name: every line of another name (and every line whose name
// cannot be read) byte for byte, in its order and with its own line end, then the block.
QByteArray overwrittenBytes(const QByteArray& old, const QString& name, const QByteArray& block);

// The file in the program's folder.
class RecordFile {
public:
    explicit RecordFile(const QString& folder, FileOps& ops = systemFileOps());

    QString path() const;
    QString tempPath() const;
    bool exists() const;
    // The whole file; nullopt when it is missing or cannot be read.
    std::optional<QByteArray> read() const;

    // Appends a block in one write; a write that fails part-way is cut back, so no half block stays,
    // unless the cut-back fails too (Appended::PartlyWritten). A line cut short never reads as a
    // record: its closing quote is missing or its fields are too few.
    Appended append(const QByteArray& block) const;

    enum class Overwrite {
        Done,
        Unreadable,  // the file exists but could not be read; it is unchanged
        WriteFailed, // the new file could not be written or renamed; the old one is unchanged
        // The temporary name is taken by a link, a folder or another thing that is not a plain
        // file; it is left alone and the old file is unchanged.
        TemporaryNotAFile,
        Unconfirmed, // the new file stands, but the disk did not confirm it
    };
    // Every line of another name, then the block, written under 成本分析_資料_, flushed and renamed
    // over the file in one step. A missing file counts as empty. Lines whose name cannot be read are
    // kept as they stand.
    Overwrite overwrite(const QString& name, const QByteArray& block) const;

private:
    QString folder_;
    FileOps* ops_;
};
