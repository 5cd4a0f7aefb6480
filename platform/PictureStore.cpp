#include "PictureStore.h"

QPixmap pictureFile(const QString& path)
{
    // Never destroyed: pixmaps may not outlive the application, and this lives as long as it.
    static auto* decoded = new QHash<QString, QPixmap>;
    auto known = decoded->constFind(path);
    if (known == decoded->cend())
        known = decoded->insert(path, QPixmap(path));
    return *known;
}
