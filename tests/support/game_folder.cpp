/*
 * Sets up drive C: in a temporary folder and writes and reads saved games there by their paths
 * below it.
 */
#include "support/game_folder.h"

#include <QFile>

#include "platform/drives.h"
#include "support/saved_game_builder.h"

GameFolder::GameFolder() {
    if (!drives_.isValid()) return;
    folder_ = drives_.addDrive('C');
    drives_.apply();
    // Ready only when C: is the current drive and changing to its root has worked.
    ready_ = platform::drives::currentDrive() == QLatin1Char('C') && platform::drives::changeDirectory("C:\\");
}

QString GameFolder::nativePath(const QString& name) const {
    return name.isEmpty() ? folder_ : folder_ + QLatin1Char('/') + name;
}

bool GameFolder::write(const QString& name, const SavedGameBuilder& game) { return write(name, game.bytes()); }

bool GameFolder::write(const QString& name, const QByteArray& bytes) {
    return !drives_.makeFile(name, bytes).isEmpty();
}

// A missing file and an empty one both give an empty array.
QByteArray GameFolder::read(const QString& name) const {
    QFile file(nativePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
