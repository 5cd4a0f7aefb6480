#pragma once

#include <QFont>
#include <QString>

// The windows name the Ming faces 細明體 and 新細明體; both resolve to one installed Big5 face,
// in which every double-byte character is exactly two single-byte widths. 新細明體 9 pt becomes
// the face of every control that names none. Called once, after the application is made.
void installFontSubstitutions();

QFont mingFont(const QString& face, double points, bool bold = false);
