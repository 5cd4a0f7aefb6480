#pragma once

#include <QChar>

// Characters that may be typed into text that ends up in a data file: no field separator, no
// quote (quoted fields have no escape), no line break, and only what the code page can hold.
bool isDataTextChar(QChar c);

// The characters of a record name: those of data text but no control character (NUL, ESC, TAB and
// the like), which a message or a list would cut the name at or show as nothing.
bool isRecordNameChar(QChar c);

// The ASCII digits 0 to 9.
inline bool isDigitChar(QChar c) { return c >= QChar('0') && c <= QChar('9'); }
