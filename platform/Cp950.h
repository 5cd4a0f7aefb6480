#pragma once

#include <QByteArray>
#include <QString>

// The data files' code page, converted through the C library's iconv table "CP950".
// Single-threaded use only: the conversion handles are shared.

// Encodes text to CP950. A character CP950 lacks makes *ok false and is left out: the result never
// holds a substitute character, so a caller that ignores ok must not write it to a file.
QByteArray toCp950(const QString& text, bool* ok = nullptr);

// Decodes CP950 bytes. A byte sequence outside the table becomes U+FFFD, one per offending byte, so
// damaged files still read to their end.
QString fromCp950(const QByteArray& bytes);

bool cp950Encodable(const QString& text);

// Length of the text in CP950 bytes: 1 for ASCII, 2 for a Chinese character. A character CP950
// lacks counts 1, the width of the '?' the list would show for it.
int cp950Length(const QString& text);
