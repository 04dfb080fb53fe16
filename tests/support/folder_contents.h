#pragma once
// Everything a folder holds, to show that a failed save left it exactly as it
// was and that a save left nothing behind but the saved game.
//
//   const FolderContents before = folderContents(dir);
//   ... a save that fails ...
//   QCOMPARE(folderContents(dir), before);
#include <QByteArray>
#include <QMap>
#include <QString>

// Path below the folder -> the file's bytes, "<folder>", or "<link to T>"
// (links are not followed). A folder that does not exist holds one entry,
// "<no folder>".
using FolderContents = QMap<QString, QByteArray>;

FolderContents folderContents(const QString& folder);
