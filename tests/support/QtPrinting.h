/*
 * GoogleTest finds these overloads by argument type, so failed comparisons show Qt strings as
 * quoted UTF-8 text.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (const QString& t : texts)
        *os << " \"" << t.toStdString() << '"';
    *os << " }";
}
