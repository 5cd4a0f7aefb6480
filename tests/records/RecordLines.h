#pragma once

#include "Cp950Lines.h"
#include "RecordFile.h"

#include <QStringList>

// Record lines from readable comma-separated values: "A,回收期限,0,年,月" is the name, the marker
// and the first values, each written as a quoted text, the missing ones empty, in CP950 with CR LF.
inline QByteArray recordLines(const QStringList& csvLines)
{
    QStringList out;
    for (const QString& csv : csvLines) {
        QStringList fields = csv.split(u',');
        while (fields.size() < kRecordFields)
            fields.append(QString());
        for (QString& f : fields)
            f = u'"' + f + u'"';
        out.append(fields.join(u','));
    }
    return cp950Lines(out);
}
