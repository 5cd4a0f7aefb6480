#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The picture of a resource path, decoded the first time it is asked for and kept: a picture set
// in several places is decoded once, and one never shown is never decoded.
QPixmap pictureFile(const QString& path);
// Starts decoding pictures on other threads, for pictureFile to take when first asked for them:
// the pictures the window shows first are decoded while it is being built.
void decodeInBackground(const QStringList& paths);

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
    // The resource path of a picture added as a file, or null.
    const QString* fileOf(const QString& name) const
    {
        auto file = files_.constFind(name);
        return file == files_.cend() ? nullptr : &*file;
    }
    bool has(const QString& name) const { return pictures_.contains(name) || files_.contains(name); }

private:
    QHash<QString, QPixmap> pictures_;
    QHash<QString, QString> files_;
};
