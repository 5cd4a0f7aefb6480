#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// The usage statement shown on the first start, and the marker that records its acceptance.
namespace usage {

inline const QString kMarkerFile = QStringLiteral("已經同意使用條約.txt");
// The marker is written whole under this name first, then renamed over kMarkerFile in one step.
inline const QString kMarkerTempFile = QStringLiteral("已經同意使用條約.tmp");

// The statement: 39 lines separated by CR LF.
const QString& statement();

// The marker's one record: three quoted fields in the code page, then CR LF. Nothing when the
// statement cannot be encoded.
std::optional<QByteArray> markerBytes(const QDateTime& acceptedAt);

} // namespace usage
