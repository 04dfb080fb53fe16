#pragma once
// Drive letters over the native file system.
//
// The program speaks of paths like "c:\wizgold\SCENARIO.gld": a drive letter,
// "\" as separator, names matched without regard to case, and a current drive
// with its own current directory per drive. This is that view.
//
// The map from letters to native folders: on Windows the real drives.
// Elsewhere, first found wins: the environment variable QUORLIN_DRIVES
// ("C=/home/me/dos;D=/media/cdrom"), the Wine prefix's dosdevices folder
// ($WINEPREFIX, else ~/.wine; each entry "x:" links to a folder), or else C:
// is the file-system root. A letter with no folder, or whose folder is
// missing, is a drive that is not ready: every operation on it fails.
//
// Path texts: drive letter optional ("C:"), "\" or "/" between names. A path
// with no drive is on the current drive; one that does not start with a
// separator is relative to that drive's current directory. "." and ".." are
// understood. Each name is matched to the existing entry of that name without
// regard to case. What a folder holds is seen as it is at each call: a
// folder's listing is kept only while the folder is unchanged
// (platform/folder_listing.h).
#include <QChar>
#include <QString>
#include <QStringList>

namespace platform::drives {

// Reads the map again from the environment (tests call this after setting
// QUORLIN_DRIVES). Resets every drive's current directory to its root and
// the current drive to the first mapped letter (C when mapped).
void reloadDriveMap();

// Mapped letters, upper case, in alphabetical order.
QList<QChar> driveLetters();
// Native folder of a letter, or empty. The letter may be given in either case.
QString driveFolder(QChar letter);
bool driveReady(QChar letter);

QChar currentDrive();
// Fails (returns false, nothing changes) for a drive that is not ready.
bool setCurrentDrive(QChar letter);

// Current directory of the current drive, or of the given drive, as text:
// "C:\" for a root, else "C:\SAVES\GAME1" (no trailing "\"), names spelt as
// they are on disk.
QString currentDirectory();
QString currentDirectoryOf(QChar letter);

// Like ChDir: makes path the current directory of its drive (the current
// drive stays the current drive). False when the drive is not ready or the
// folder does not exist.
bool changeDirectory(const QString& path);

// The native path of an existing file or folder named by the path text, or
// an empty text when the drive is not ready or a name has no match.
QString toNative(const QString& path);
// The native path a new file of that path would have: every folder must
// exist (matched without regard to case), the last name is matched when an
// entry of that name exists and is kept as written otherwise. Empty on failure.
QString toNativeForCreate(const QString& path);
// A native path as text through the drive whose folder is its longest
// prefix ("C:\WIZGOLD\SAVE1.SGM"); empty when no drive holds it.
QString fromNative(const QString& nativePath);

enum class Find { Found, NotFound, Failed };
// The first entry (files only) matching a pattern ("c:\wizgold\SCENARIO.*",
// "*" and "?" in the last name only, without regard to case). Failed when the
// drive is not ready or the folder does not exist. The found name is the
// bare file name as spelt on disk.
Find findFirst(const QString& pattern, QString* foundName);

// File length in bytes, or -1 when the file cannot be found or read.
qint64 fileLength(const QString& path);
// The native path of an existing ordinary file (not a folder) named by the
// path text, or an empty text.
QString toNativeFile(const QString& path);
// The first of these path texts that names an ordinary file, as its native
// path, or an empty text. One look-up: a folder that several of them pass
// through is looked at once.
QString firstFile(const QStringList& paths);
// True for an existing ordinary file (not a folder).
bool isFile(const QString& path);

// Folder listing for the file chooser: sub-folder names, sorted without
// regard to case; file names matching a pattern ("*.sgm"), likewise sorted.
// Empty on failure.
QStringList subFolders(const QString& path);
QStringList filesMatching(const QString& path, const QString& pattern);

// Wildcard match of one name, "*" and "?", without regard to case.
bool nameMatches(const QString& name, const QString& pattern);

}  // namespace platform::drives
