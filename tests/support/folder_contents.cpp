/*
 * Walks a folder tree and records each entry under its relative path, in a map that two snapshots
 * can be compared by.
 */
#include "support/folder_contents.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

FolderContents folderContents(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return {{QStringLiteral("<no folder>"), QByteArray()}};
    FolderContents contents;
    // Hidden and system entries are included, so a leftover temporary file shows up too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = dir.relativeFilePath(entry.filePath());
        // Links are tested first because isDir() follows them and would report a link to a folder
        // as a folder.
        if (entry.isSymLink()) {
            contents[name] = "<link to " + QFile::encodeName(entry.symLinkTarget()) + '>';
        } else if (entry.isDir()) {
            contents[name] = "<folder>";
        } else {
            QFile f(entry.filePath());
            contents[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
    }
    return contents;
}
