#include "Fonts.h"

#include <QGuiApplication>

void installFontSubstitutions()
{
    const QString installed = QStringLiteral("AR PL Mingti2L Big5");
    QFont::insertSubstitution(QStringLiteral("細明體"), installed);
    QFont::insertSubstitution(QStringLiteral("新細明體"), installed);
    // A control that names no face of its own shows its caption in the windows' usual one.
    QGuiApplication::setFont(mingFont(QStringLiteral("新細明體"), 9));
}

QFont mingFont(const QString& face, double points, bool bold)
{
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}
