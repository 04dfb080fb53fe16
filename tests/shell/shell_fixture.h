#pragma once
// A run of the shell for window tests: drives in a temporary folder with a
// folder of synthetic saved games, the settings store in another, a
// recorded end of the program, and the run's shared state as start-up
// leaves it.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "support/temp_drives.h"

class QorForm;

class ShellFixture {
public:
    // Drive C with C:\SAVES as the current directory. The saved games there
    // are added by the test.
    ShellFixture();
    ~ShellFixture();

    TempDrives& drives() { return *drives_; }
    // Writes a synthetic saved game of `members` members into C:\SAVES,
    // member m of profession m.
    QString addGame(const QString& name, int members, int length = 6000);
    // Bytes of a file on drive C, by its path below the drive's folder.
    QByteArray fileBytes(const QString& relPath) const;
    // Makes the drive map current (after every drive and file is added).
    void apply();

    // The top-level window of a class that is open and not unloading, or null.
    template <class T>
    static T* openWindow() {
        for (QWidget* w : allWindows())
            if (auto* t = qobject_cast<T*>(w)) return t;
        return nullptr;
    }
    static int openWindowCount();
    // Unloads every window left open and lets the deferred deletes run.
    static void closeAll();

private:
    static QList<QWidget*> allWindows();
    std::unique_ptr<TempDrives> drives_;
    QTemporaryDir store_;
};
