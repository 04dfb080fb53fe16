#pragma once
// A saved game loaded and edited, and what another program can do to it on
// disk between the load and the save.
#include <QByteArray>
#include <QString>

#include "support/game_folder.h"
#include "support/folder_contents.h"
#include "support/saved_game_builder.h"

// What happens to the saved game on disk between its load and its save.
enum class Change {
    None,
    Deleted,
    RenamedAway,
    ReplacedByCopy,       // the game itself saving: another party under the same name
    ReplacedBySameBytes,  // a new file holding exactly the bytes loaded
    WrittenOver,          // one byte changed in place: the same file, the same length
    Grown,
    CutShort,
    ReplacedByFolder,
    MadeReadOnly,
    MadeUnreadable,
    FolderGone,
    ReplacedBySelfLoop,   // the name becomes a symbolic link to itself
    ReplacedByLoopOfTwo,  // two links that lead to each other
};

// C:\SAVES\GAME1.SGM, a party of 6 in 5,000 bytes, loaded, and seven bytes
// of its last member changed as an editor's Done changes them. With
// `throughLink` the name is a symbolic link to SAVES\STORE\REAL.SGM.
struct LoadedGame {
    GameFolder folder;
    SavedGameBuilder game{5000, 6};
    QByteArray edited;
    QString name = QStringLiteral("SAVES/GAME1.SGM");  // the name loaded, below the drive's folder
    QString real = name;                               // the file itself

    // Writes the file (and the link); then loads and edits it.
    bool write(bool throughLink = false);
    bool loadAndEdit();
    bool load(bool throughLink = false) { return write(throughLink) && loadAndEdit(); }

    QString native(const QString& rel) const { return folder.nativePath(rel); }
    FolderContents contents() const { return folderContents(folder.nativePath(QString())); }
    bool apply(Change change);
};
