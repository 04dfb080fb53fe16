#pragma once
// The saved game on disk ("file number 1"): the path it was loaded from,
// read whole at the load and written back whole at the save.
//
// No handle is held between the two. The load opens the file for reading
// and writing, so that a file the user may not change is refused at once,
// reads it through that handle and closes it again. A handle kept open since
// the load would write to a file that may no longer be at the path, and on
// Windows would keep the rename below from replacing it.
//
// The save writes the whole image to a new file beside the saved game, puts
// it on the disk and only then renames it over the saved game, so the file
// at that path is at every moment either the old one or the new one, and
// whatever now stands at the path (another copy, a longer file, nothing) is
// what gets replaced. Two kinds of saved game are written over in place
// instead, from the first byte, synced before the save counts as done:
//  - one whose folder takes no new file, or refuses to have the file
//    replaced (a folder the user may not write to, a folder marked
//    unchangeable, a shared folder that lets only a file's owner rename it),
//    while the file itself may be changed;
//  - one with more than one name (hard links), so that every name keeps
//    showing the same game.
// A write in place that fails partway puts the old bytes back where it got
// to, as far as the disk lets it.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qor {

class SavedGameFile {
public:
    SavedGameFile() = default;
    explicit SavedGameFile(const QString& nativePath);

    // "Open": bound to the path it was loaded from, for its save.
    bool isOpen() const { return !path_.isEmpty(); }
    const QString& path() const { return path_; }
    void close() { path_.clear(); }

    // The whole file, read through the one handle opened for reading and
    // writing; empty optional when it is no ordinary file, is longer than
    // maxLength, cannot be opened for reading and writing, is marked
    // read-only or cannot be read whole. The owner's write permission is the
    // read-only mark, and is respected also by an administrator, whom the
    // system itself would let write.
    std::optional<QByteArray> readWhole(qint64 maxLength) const;

    // Whether the file at the path now holds other bytes than these: another
    // length or any other byte, or it cannot be read whole to tell. False
    // when it holds exactly these bytes (the same file or a copy), and when
    // it is gone, which the save makes anew, or is none the save could write
    // over (a folder, links that lead round, a file that cannot be opened for
    // reading and writing or is marked read-only), which the save refuses.
    bool holdsOtherBytesThan(const QByteArray& bytes) const;

    // Puts exactly `data` at the path, as the header says: a symbolic link
    // is followed and its target written; a new file takes the old one's
    // permission bits (and, where this process may set them, its owner and
    // group); a file no longer there is made anew. False, with the file at
    // the path as it was, when the file is marked read-only or may not be
    // changed, the path is a folder, a link leads nowhere or round, the
    // folder is gone, or any step of the write fails.
    bool writeWhole(const QByteArray& data) const;

private:
    QString path_;
};

}  // namespace qor
