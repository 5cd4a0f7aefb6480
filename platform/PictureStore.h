#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The picture of a resource path, decoded the first time it is asked for and kept: a picture set
// in several places is decoded once, and one never shown is never decoded.
QPixmap pictureFile(const QString& path);

// The pictures that hover and pressed looks are swapped from. Never shown.
class PictureStore {
public:
    void add(const QString& name, const QPixmap& picture)
    {
        files_.remove(name);
        pictures_.insert(name, picture);
    }
    void addFile(const QString& name, const QString& resourcePath)
    {
        pictures_.remove(name);
        files_.insert(name, resourcePath);
    }
    QPixmap get(const QString& name) const
    {
        if (auto file = files_.constFind(name); file != files_.cend())
            return pictureFile(*file);
        return pictures_.value(name);
    }
    bool has(const QString& name) const { return pictures_.contains(name) || files_.contains(name); }

private:
    QHash<QString, QPixmap> pictures_;
    QHash<QString, QString> files_;
};
