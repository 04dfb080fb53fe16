#pragma once
// One file opened by its system handle, for the saved game's load, its check
// before a save and the save itself. These need what the system tells and
// Qt's files hide: why an open or a creation was refused (a folder that takes
// no new file is not a failing disk), the number of names a file has, and
// writes at a position that report how far they got.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qor {

// What stat tells of an open file.
struct DiskFileStatus {
    bool regular = false;  // an ordinary file, not a folder, device or pipe
    qint64 size = 0;
    qint64 links = 1;            // names the file has (hard links)
    bool ownerMayWrite = false;  // the owner's write bit: clear is the read-only mark
    unsigned mode = 0;           // permission bits
    unsigned owner = 0;
    unsigned group = 0;
};

class DiskFile {
public:
    // Why an open, a creation or a rename did not happen.
    enum class Refusal {
        None,
        Missing,     // no such file, or a folder on the way is gone
        Exists,      // a new file's name is taken
        Loop,        // symbolic links that lead round in a circle
        NotAllowed,  // permissions, a file or folder marked unchangeable, a read-only disk
        Failed,      // anything else: a full disk, an I/O error, a folder where a file should be
    };
    enum class Access { Read, ReadWrite };

    DiskFile() = default;
    ~DiskFile();
    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&& other) noexcept;
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;

    // An existing file, following symbolic links; never created or cut.
    static DiskFile open(const QString& path, Access access);
    // A new file that must not exist yet, opened for writing. `mode` is the
    // permission set asked for; the process's umask still applies.
    static DiskFile create(const QString& path, unsigned mode);

    bool isOpen() const { return handle_ >= 0; }
    // Why open() or create() gave no file.
    Refusal refusal() const { return refusal_; }

    std::optional<DiskFileStatus> status() const;
    // Up to `length` bytes from `offset`, fewer where the file ends first.
    std::optional<QByteArray> readAt(qint64 offset, qint64 length) const;
    // The number of bytes written from `offset` before the first failure:
    // all of them on success.
    qint64 writeAt(qint64 offset, const QByteArray& bytes);
    bool truncate(qint64 length);
    // Asks the system to put the file's bytes on the disk.
    bool sync();
    // The permission bits, and where the system allows it the owner and
    // group, of another file. False when the permission bits could not be set.
    bool takeAttributes(const DiskFileStatus& of);
    // False when the system reports a failure on closing.
    bool close();

    // Puts a file in another's place, replacing it, as one step of the file
    // system.
    static Refusal renameOver(const QString& from, const QString& to);
    static void remove(const QString& path);
    // The path a symbolic link finally leads to; the path itself when it is
    // no link (or is gone). Missing for a link that leads nowhere, Loop for
    // links that lead round.
    struct Target {
        QString path;
        Refusal refusal = Refusal::None;
    };
    static Target followLinks(const QString& path);

private:
    explicit DiskFile(int handle, Refusal refusal) : handle_(handle), refusal_(refusal) {}

    int handle_ = -1;
    Refusal refusal_ = Refusal::None;
};

}  // namespace qor
