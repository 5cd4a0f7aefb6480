#pragma once

#include <QString>
#include <QStringList>

// What the start screen, the load and the save window share during one run.
struct RecordSession {
    // The analysis last loaded or saved: the one "覆蓋" replaces. Empty until then.
    QString current;
    // The names saved in this run; the start screen's list never gets them.
    QStringList savedThisRun;
};
