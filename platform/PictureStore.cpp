#include "PictureStore.h"

#include <QImage>
#include <QThreadPool>

#include <future>
#include <memory>
#include <unordered_map>

namespace {

// Never destroyed: pixmaps may not outlive the application, and these live as long as it.
QHash<QString, QPixmap>& decoded()
{
    static auto* pictures = new QHash<QString, QPixmap>;
    return *pictures;
}

std::unordered_map<QString, std::future<QImage>>& beingDecoded()
{
    static auto* pictures = new std::unordered_map<QString, std::future<QImage>>;
    return *pictures;
}

} // namespace

void decodeInBackground(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (decoded().contains(path) || beingDecoded().count(path) != 0)
            continue;
        auto task = std::make_shared<std::packaged_task<QImage()>>([path] { return QImage(path); });
        beingDecoded().emplace(path, task->get_future());
        // The application waits for the pool before it ends, so no decoding outlives it.
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
}

QPixmap pictureFile(const QString& path)
{
    auto known = decoded().constFind(path);
    if (known == decoded().cend()) {
        auto pending = beingDecoded().find(path);
        if (pending != beingDecoded().end()) {
            known = decoded().insert(path, QPixmap::fromImage(pending->second.get()));
            beingDecoded().erase(pending);
        } else {
            known = decoded().insert(path, QPixmap(path));
        }
    }
    return *known;
}
