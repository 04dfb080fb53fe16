#pragma once
// A temporary folder mapped as drive C: and made the current directory, so
// that saved games are loaded by bare name as the file chooser loads them.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class SavedGameBuilder;

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    bool isValid() const { return ready_; }
    QString nativePath(const QString& name) const { return dir_.filePath(name); }
    bool write(const QString& name, const SavedGameBuilder& game) const;
    bool write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
    QByteArray previousDrives_;
    bool ready_ = false;
};
