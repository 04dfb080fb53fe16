#pragma once
// A run of the shell for window tests, on the shared window fixture: drive C
// with a folder C:\SAVES of synthetic saved games (added by the test), the
// settings as a first run reads them, and the shell's own windows (the file
// and character choosers and the settings dialog) in the registry. The
// editors are stand-ins unless the test installs them.
#include <QByteArray>

#include "support/gui/window_fixture.h"

class ShellFixture : public WindowFixture {
public:
    // Drive C with C:\SAVES as the current directory once applied.
    ShellFixture();

    // Writes a synthetic saved game of `members` members into C:\SAVES,
    // member m of profession m.
    QString addGame(const QString& name, int members, int length = 6000);
    // Bytes of a file on drive C, by its path below the drive's folder.
    QByteArray fileBytes(const QString& relPath) const;
    // Makes the drive map current (after every drive and file is added).
    void apply();
};
