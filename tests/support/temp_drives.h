#pragma once
// Drives for a test: each letter is a folder in a temporary directory, and
// apply() makes them the program's drive map through QUORLIN_DRIVES. The
// previous environment and map come back when the fixture goes.
//
//   TempDrives drives;
//   drives.addDrive('C');
//   drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", QByteArray(100, 0));
//   drives.apply();
//   QVERIFY(platform::drives::isFile("c:\\wizgold\\scenario.gld"));
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

class TempDrives {
public:
    TempDrives();
    ~TempDrives();
    TempDrives(const TempDrives&) = delete;
    TempDrives& operator=(const TempDrives&) = delete;

    // Creates the drive's folder and returns its native path.
    QString addDrive(QChar letter);
    // A letter that is mapped but whose folder does not exist: not ready.
    void addMissingDrive(QChar letter);
    // Writes a file, making its folders. The path is "C:\DIR\NAME" or a path
    // relative to the first drive's folder ("DIR/NAME", "\" or "/"), kept in
    // exactly this spelling on disk. Returns the native path, empty on failure.
    QString makeFile(const QString& nativeRelPath, const QByteArray& bytes);
    // Makes a folder the same way; returns its native path.
    QString makeFolder(const QString& nativeRelPath);

    // Sets QUORLIN_DRIVES to the drives added so far and reloads the map.
    void apply();

    QString folderOf(QChar letter) const;
    // The temporary folder that holds every drive's folder.
    QString rootFolder() const { return root_.path(); }
    bool isValid() const { return root_.isValid(); }

private:
    QString nativePath(const QString& relPath) const;

    QTemporaryDir root_;
    QList<QPair<QChar, QString>> drives_;
    QByteArray savedDrives_;
    bool hadDrives_ = false;
};
