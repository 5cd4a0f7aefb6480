/*
 * Sets two Qt environment defaults; an empty QT_NO_GLIB counts as already set.
 */
#include "Toolkit.h"

#include <QByteArray>
#include <QtGlobal>

void prepareToolkit()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
