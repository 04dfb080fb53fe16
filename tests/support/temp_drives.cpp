/*
 * Builds a drive map out of folders in one temporary directory. Drives are first collected as
 * pairs of letter and folder; apply() writes the pairs into QUORLIN_DRIVES and reloads the
 * platform's map, so a drive added later needs another apply(). Files and folders can be made
 * before or after that, since their paths are resolved from the collected pairs, not from the
 * environment.
 */
#include "support/temp_drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/drives.h"

TempDrives::TempDrives() {
    // An unset variable and an empty one both read as an empty array, so this flag tells them
    // apart for the destructor.
    hadDrives_ = qEnvironmentVariableIsSet("QUORLIN_DRIVES");
    savedDrives_ = qgetenv("QUORLIN_DRIVES");
}

TempDrives::~TempDrives() {
    if (hadDrives_)
        qputenv("QUORLIN_DRIVES", savedDrives_);
    else
        qunsetenv("QUORLIN_DRIVES");
    // Must follow the restored variable, or the map would be read from the test's drives again.
    platform::drives::reloadDriveMap();
}

QString TempDrives::addDrive(QChar letter) {
    const QChar upper = letter.toUpper();
    const QString folder = root_.path() + QStringLiteral("/drive_") + upper.toLower();
    QDir().mkpath(folder);
    drives_.append({upper, folder});
    return folder;
}

void TempDrives::addMissingDrive(QChar letter) {
    const QChar upper = letter.toUpper();
    drives_.append({upper, root_.path() + QStringLiteral("/missing_") + upper.toLower()});
}

QString TempDrives::folderOf(QChar letter) const {
    for (const auto& d : drives_)
        if (d.first == letter.toUpper()) return d.second;
    return {};
}

QString TempDrives::nativePath(const QString& relPath) const {
    QString rel = relPath;
    QString folder;
    // "c:\A\B" takes the folder of C and leaves "\A\B", which ends as "<folder>/A/B". A letter
    // that was not added gives an empty path.
    if (rel.size() >= 2 && rel.at(1) == QLatin1Char(':')) {
        folder = folderOf(rel.at(0));
        rel = rel.mid(2);
    } else if (!drives_.isEmpty()) {
        folder = drives_.first().second;
    }
    if (folder.isEmpty()) return {};
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    // "C:\" has nothing left here and means the drive's folder itself.
    return rel.isEmpty() ? folder : folder + QLatin1Char('/') + rel;
}

QString TempDrives::makeFile(const QString& nativeRelPath, const QByteArray& bytes) {
    const QString path = nativePath(nativeRelPath);
    if (path.isEmpty()) return {};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    if (f.write(bytes) != bytes.size()) return {};
    return path;
}

QString TempDrives::makeFolder(const QString& nativeRelPath) {
    const QString path = nativePath(nativeRelPath);
    if (path.isEmpty() || !QDir().mkpath(path)) return {};
    return path;
}

void TempDrives::apply() {
    QStringList entries;
    for (const auto& d : drives_) entries.append(QString(d.first) + QLatin1Char('=') + d.second);
    qputenv("QUORLIN_DRIVES", entries.join(QLatin1Char(';')).toLocal8Bit());
    platform::drives::reloadDriveMap();
}
