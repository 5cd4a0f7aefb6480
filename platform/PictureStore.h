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

// The pictures that hover and pressed looks are swapped from, by name. Never shown.
class PictureStore {
public:
    void addFile(const QString& name, const QString& resourcePath) { files_.insert(name, resourcePath); }
    // The picture, decoded the first time; null for a name never added.
    QPixmap get(const QString& name) const
    {
        const QString* file = fileOf(name);
        return file ? pictureFile(*file) : QPixmap();
    }
    // The resource path of a picture, or null.
    const QString* fileOf(const QString& name) const
    {
        auto file = files_.constFind(name);
        return file == files_.cend() ? nullptr : &*file;
    }

private:
    QHash<QString, QString> files_;
};
