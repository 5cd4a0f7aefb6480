#pragma once

#include "Cp950.h"

#include <QByteArray>
#include <QStringList>

// Data files written from readable lines: each line is taken as UTF-8, stored in CP950 with CR LF.
inline QByteArray cp950Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += toCp950(line) + "\r\n";
    return out;
}
