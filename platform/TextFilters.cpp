#include "TextFilters.h"

#include "Cp950.h"

#include <QString>

bool isRecordNameChar(QChar c) { return c.category() != QChar::Other_Control && isDataTextChar(c); }

bool isDataTextChar(QChar c)
{
    // A character outside the basic plane arrives as two halves; neither is in the code page.
    if (c.isSurrogate())
        return false;
    if (c == QChar(',') || c == QChar('"') || c == QChar('\r') || c == QChar('\n'))
        return false;
    return cp950Encodable(QString(c));
}
