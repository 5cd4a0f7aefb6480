#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The pictures that hover and pressed looks are swapped from. Never shown.
class PictureStore {
public:
    void add(const QString& name, const QPixmap& picture) { pictures_.insert(name, picture); }
    void addFile(const QString& name, const QString& resourcePath) { add(name, QPixmap(resourcePath)); }
    QPixmap get(const QString& name) const { return pictures_.value(name); }
    bool has(const QString& name) const { return pictures_.contains(name); }

private:
    QHash<QString, QPixmap> pictures_;
};
