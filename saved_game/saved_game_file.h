#pragma once
// The saved game on disk ("file number 1"): the path it was loaded from,
// read whole at the load and written back whole at the save.
//
// No handle is held between the two. The load opens the file for reading
// and writing, so that a file the user may not change is refused at once,
// reads it through that handle and closes it again. The save writes the whole image to
// a new file beside the saved game, puts it on the disk and only then
// renames it over the saved game, so the file at that path is at every
// moment either the old one or the new one, and whatever now stands at the
// path (another copy, a longer file, nothing) is what gets replaced. A handle
// kept open since the load would write to a file that may no longer be at
// the path, and on Windows would keep the rename from replacing it.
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
    // over (a folder, a link that leads nowhere, a file that cannot be opened
    // for reading and writing or is marked read-only), which the save refuses.
    bool holdsOtherBytesThan(const QByteArray& bytes) const;

    // Replaces the file at the path by one holding exactly `data`: a symbolic
    // link is followed and its target replaced; the old file's permission
    // bits (and, where this process may set them, its owner and group) are
    // kept; a file no longer there is made anew. False, with the file at the
    // path untouched, when the file is protected, the path is a folder, the
    // folder is gone or any step of the write fails.
    bool writeWhole(const QByteArray& data) const;

    // Whether the user lets this file be changed: writable for this process
    // and not marked read-only. The owner's write permission is the
    // read-only mark, and is respected also by an administrator, whom the
    // system itself would let write.
    static bool mayWrite(const QString& nativePath);

    // Failures a test can provoke where the file system would not fail.
    enum class Fault { None, RefuseOpen, ShortRead, ShortWrite, FailedFlush, FailedRename };
    static void setFaultForTests(Fault fault);

private:
    QString path_;
};

}  // namespace qor
