/*
 * Builds the letter-to-folder list from the first source that yields a drive. The readers gather
 * into a QMap keyed by upper-case letter, so duplicates collapse to the last one inserted and
 * fromMap hands the pairs out in alphabetical order. No result is kept between calls.
 */
#include "platform/drive_map_source.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QtGlobal>

namespace platform::drives {
namespace {

DriveList fromMap(const QMap<QChar, QString>& map) {
    DriveList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it) list.append({it.key(), it.value()});
    return list;
}

bool isDriveLetter(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

}  // namespace

DriveList parseDriveVariable(const QString& text) {
    QMap<QChar, QString> map;
    const QStringList entries = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& raw : entries) {
        const QString entry = raw.trimmed();
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        QString letter = entry.left(eq).trimmed();
        // "C:=/x" is accepted as well as "C=/x".
        if (letter.size() == 2 && letter.at(1) == QLatin1Char(':')) letter.chop(1);
        // The size test comes first because "=/x" leaves an empty letter, which at(0) must not
        // touch.
        if (letter.size() != 1 || !isDriveLetter(letter.at(0))) continue;
        QString folder = entry.mid(eq + 1).trimmed();
        // "D=" still maps D, with an empty folder.
        if (!folder.isEmpty()) folder = QDir::cleanPath(folder);
        // insert replaces an earlier value: "c=/a;C=/b" gives C with /b.
        map.insert(letter.at(0).toUpper(), folder);
    }
    return fromMap(map);
}

DriveList readDosDevices(const QString& dosdevicesFolder) {
    QMap<QChar, QString> map;
    QDir dir(dosdevicesFolder);
    if (!dir.exists()) return {};
    // On Unix, System makes QDir list links whose target is gone; without it those drives would
    // vanish from the map.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        const QString name = e.fileName();
        if (name.size() != 2 || name.at(1) != QLatin1Char(':') || !isDriveLetter(name.at(0))) continue;
        QString folder;
        if (e.isSymLink()) {
            folder = e.symLinkTarget();  // absolute even when the link is relative
        } else if (e.isDir()) {
            folder = e.absoluteFilePath();
        }
        // A dangling link stays mapped with its target: the drive is not ready.
        if (!folder.isEmpty()) folder = QDir::cleanPath(folder);
        map.insert(name.at(0).toUpper(), folder);
    }
    return fromMap(map);
}

DriveList readDriveMapSource() {
#ifdef Q_OS_WIN
    QMap<QChar, QString> map;
    const QFileInfoList roots = QDir::drives();
    for (const QFileInfo& r : roots) {
        const QString p = r.absoluteFilePath();
        if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && isDriveLetter(p.at(0)))
            map.insert(p.at(0).toUpper(), p.left(2) + QLatin1Char('/'));
    }
    if (!map.isEmpty()) return fromMap(map);
    return {{QLatin1Char('C'), QStringLiteral("C:/")}};
#else
    const QString variable = qEnvironmentVariable("QUORLIN_DRIVES");
    if (!variable.trimmed().isEmpty()) {
        // A variable with no usable entry, such as "games", falls through to the Wine folder.
        DriveList list = parseDriveVariable(variable);
        if (!list.isEmpty()) return list;
    }
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    // Unset and empty WINEPREFIX look alike here, and both select .wine in the home folder.
    if (prefix.isEmpty()) prefix = QDir::homePath() + QStringLiteral("/.wine");
    DriveList wine = readDosDevices(prefix + QStringLiteral("/dosdevices"));
    if (!wine.isEmpty()) return wine;
    // The last resort keeps the list from being empty: C: is the root, so C:\home means /home.
    return {{QLatin1Char('C'), QStringLiteral("/")}};
#endif
}

}  // namespace platform::drives
