/*
 * Maps C: to a temporary folder through QUORLIN_DRIVES for as long as the object lives, and
 * reloads the drive map at both ends. The setting is process-wide, so it affects all code that
 * uses the drives meanwhile.
 */
#include "game_folder.h"

#include <QFile>

#include "platform/drives.h"
#include "support/saved_game_builder.h"

GameFolder::GameFolder() : previousDrives_(qgetenv("QUORLIN_DRIVES")) {
    if (!dir_.isValid()) return;
    qputenv("QUORLIN_DRIVES", QByteArray("C=") + QFile::encodeName(dir_.path()));
    platform::drives::reloadDriveMap();
    ready_ = platform::drives::currentDrive() == QLatin1Char('C') && platform::drives::changeDirectory("C:\\");
}

// The body runs before dir_ is destroyed, so the map lets go of the folder before it is deleted.
GameFolder::~GameFolder() {
    qputenv("QUORLIN_DRIVES", previousDrives_);
    platform::drives::reloadDriveMap();
}

bool GameFolder::write(const QString& name, const SavedGameBuilder& game) const {
    return game.writeFile(nativePath(name));
}

bool GameFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(nativePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, just like an empty file.
QByteArray GameFolder::read(const QString& name) const {
    QFile file(nativePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
