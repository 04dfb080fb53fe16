#include "platform/gui/bitmaps.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

namespace platform {

namespace {

// The resource path of a built-in picture by the name asked for, or empty.
QString FindResPicture(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
    const QString folder = QStringLiteral(":/bitmaps");
    const QString wanted = name + QStringLiteral(".png");
    if (QFile::exists(folder + QLatin1Char('/') + wanted)) return folder + QLatin1Char('/') + wanted;
    // The built-in pictures are stored under upper-case names; asked for so
    // first, the folder need not be listed.
    const QString upper = name.toUpper() + QStringLiteral(".png");
    const bool sameName = upper != wanted && upper.compare(wanted, Qt::CaseInsensitive) == 0;
    if (sameName && QFile::exists(folder + QLatin1Char('/') + upper)) return folder + QLatin1Char('/') + upper;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& e : entries) {
        if (e.compare(wanted, Qt::CaseInsensitive) == 0) return folder + QLatin1Char('/') + e;
    }
    return {};
}

}  // namespace

// The built-in pictures are compiled in: a name found once is found for
// the rest of the run, and a picture read once stays in the pixmap cache
// under its path until the cache lets it go, as one read by its path does.
// Windows ask for the same pictures at every opening.
QPixmap LoadResPicture(const QString& name) {
    static QHash<QString, QString> found;
    auto at = found.constFind(name);
    if (at == found.constEnd()) {
        const QString path = FindResPicture(name);
        if (path.isEmpty()) return {};
        at = found.insert(name, path);
    }
    const QString key = QStringLiteral("platform-bitmap:") + *at;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    picture = QPixmap::fromImage(QImage(*at));
    if (!picture.isNull()) QPixmapCache::insert(key, picture);
    return picture;
}

QPixmap LoadPictureFile(const QString& nativePath) {
    if (nativePath.isEmpty()) return {};
    // The game's picture files carry extensions that say little; the content decides.
    QImageReader reader(nativePath);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    return QPixmap::fromImage(image);
}

}  // namespace platform
