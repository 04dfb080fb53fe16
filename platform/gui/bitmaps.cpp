#include "platform/gui/bitmaps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace platform {

QPixmap LoadResPicture(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return {};
    const QString folder = QStringLiteral(":/bitmaps");
    const QString wanted = name + QStringLiteral(".png");
    if (QFile::exists(folder + QLatin1Char('/') + wanted)) return QPixmap(folder + QLatin1Char('/') + wanted);
    // The built-in pictures are stored under upper-case names; asked for so
    // first, the folder need not be listed.
    const QString upper = name.toUpper() + QStringLiteral(".png");
    const bool sameName = upper != wanted && upper.compare(wanted, Qt::CaseInsensitive) == 0;
    if (sameName && QFile::exists(folder + QLatin1Char('/') + upper)) return QPixmap(folder + QLatin1Char('/') + upper);
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString& e : entries) {
        if (e.compare(wanted, Qt::CaseInsensitive) == 0) return QPixmap(folder + QLatin1Char('/') + e);
    }
    return {};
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
