#pragma once
// Where the letters of the drive map come from: the real drives on Windows;
// elsewhere QUORLIN_DRIVES, the Wine prefix's dosdevices folder, or C: as the
// file-system root, first found wins.
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>

namespace platform::drives {

// (upper-case letter, native folder) pairs in alphabetical order; a folder
// may be empty (a letter named with no folder: a drive that is not ready).
using DriveList = QList<QPair<QChar, QString>>;

DriveList readDriveMapSource();

// "C=/home/me/dos;D=/media/cdrom". Entries that do not begin with a letter
// and "=" are skipped; a later entry for the same letter wins.
DriveList parseDriveVariable(const QString& text);
// The "x:" links of a Wine dosdevices folder ("c::" and the like are raw
// devices, not folders, and are skipped).
DriveList readDosDevices(const QString& dosdevicesFolder);

}  // namespace platform::drives
