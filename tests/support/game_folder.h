#pragma once
// A temporary folder mapped as drive C: and made the current directory, so
// that saved games are loaded by bare name as the file chooser loads them.
#include <QByteArray>
#include <QString>

#include "support/temp_drives.h"

class SavedGameBuilder;

class GameFolder {
public:
    GameFolder();

    bool isValid() const { return ready_; }
    QString nativePath(const QString& name) const;
    // The temporary folder above the drive's folder.
    QString rootFolder() const { return drives_.rootFolder(); }
    bool write(const QString& name, const SavedGameBuilder& game);
    bool write(const QString& name, const QByteArray& bytes);
    QByteArray read(const QString& name) const;

private:
    TempDrives drives_;
    QString folder_;
    bool ready_ = false;
};
