#pragma once
// What the drive layer sees of native folders: what one path names, in one
// look, and a folder's names grouped for matching without regard to case,
// kept while the folder stays as it was.
//
// A listing is kept while the folder's device, inode, modification time and
// change time are those it had when the listing was read. Adding, removing
// or renaming an entry changes the modification time, and setting that back
// changes the change time, which no program can set; a folder put in the
// place of another has another inode. But time stamps can be coarse (FAT's
// go in steps of two seconds), so a change made just after the reading may
// leave them as they were: a listing is kept only when the folder had last
// changed at least two seconds before it was read. A folder changed since is
// read again at its next use; one changed a moment ago is not kept at all.
//
// What a link or an entry of unknown kind is depends on more than the folder
// (a link's target may change on its own): their kind is looked up at each
// use, never kept.
//
// On Windows nothing is kept: each use reads the folder.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace platform::drives {

enum class Kind {
    None,  // nothing there, or a link that leads nowhere
    Folder,
    File,     // an ordinary file
    Other,    // a device, a pipe, a socket
    Unknown,  // not looked at yet (links, and entries whose kind a listing does not give)
};

// A native path in the form the looks below take: the file system's own
// encoding (QFile::encodeName), or on Windows a lossless UTF-8 form; names
// of ASCII characters alone are the same bytes in both.
QByteArray encodedPath(const QString& nativePath);
QString decodedPath(const QByteArray& encodedPath);

struct Look {
    Kind kind = Kind::None;  // never Unknown
    qint64 size = -1;        // of a file
};
// One look at a native path, following links.
Look lookAt(const QString& nativePath);
// The same for a path given in the file system's own encoding.
Look lookAtEncoded(const QByteArray& nativePath);
// Whether a native folder may be listed (not only entered).
bool mayList(const QString& nativeFolder);
bool mayListEncoded(const QByteArray& nativeFolder);

// The names of one folder, as read once.
class FolderListing {
public:
    struct Entry {
        QString name;
        Kind kind = Kind::Unknown;  // Folder, File or Other where the listing tells; else Unknown
    };
    // The entries whose folded names hash as this one's (null for none):
    // those equal to it without regard to case among them, the name itself
    // when it is there.
    const QList<Entry>* sameFolded(const QString& name) const;
    bool isEmpty() const { return count_ == 0; }
    // Entries neither ordinary files nor of unknown kind.
    bool holdsNonFiles() const { return nonFiles_ > 0; }
    // Every entry of unknown kind (to be looked at).
    QList<Entry> unknownKinds() const;

    void add(const QString& name, Kind kind);

private:
    QHash<size_t, QList<Entry>> byFoldedName_;  // by foldedHash
    int count_ = 0;
    int nonFiles_ = 0;
};

// A hash of the folded form of a name: two names equal without regard to
// case (as QString::compare with Qt::CaseInsensitive has it) have the same.
size_t foldedHash(QStringView name);

class FolderListings {
public:
    // Nanoseconds since 1970 by the system clock, as file time stamps count.
    using Clock = std::function<qint64()>;
    explicit FolderListings(Clock clock = {});
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The listing of a native folder, kept or read now; null when the folder
    // cannot be listed. Valid until the next call.
    const FolderListing* listing(const QString& nativeFolder);
    // For a folder named as encodedPath gives it: the listing kept for
    // it while the folder is unchanged, else null (and then nothing is kept);
    // the folder read now (kept when it has been still for long enough).
    const FolderListing* kept(const QByteArray& nativeFolder);
    const FolderListing* read(const QByteArray& nativeFolder);
    // Reads the folder to keep its listing, unless it is kept already or has
    // changed too lately to be kept (then it is not read, and not looked at
    // again until it could be quiet).
    void keepIfQuiet(const QByteArray& nativeFolder);

    // How many times a folder was read, and how many listings are kept.
    int reads() const { return reads_; }
    int kept() const;

    // While one lives, a folder whose listing was found unchanged is taken
    // as unchanged for the rest of its life: what is resolved within it is
    // seen as the disk was at about one moment (a single look-up of several
    // paths through the same folders).
    class OneLookUp {
    public:
        explicit OneLookUp(FolderListings& listings);
        ~OneLookUp();
        OneLookUp(const OneLookUp&) = delete;
        OneLookUp& operator=(const OneLookUp&) = delete;

    private:
        FolderListings& listings_;
    };

    // Another clock from now on (tests put it ahead, so that folders they
    // have just made count as still); an empty one is the system's.
    void setClock(Clock clock);

    // The folders whose listings are kept at most; the least used goes first.
    static constexpr int MaxKept = 32;

private:
    struct Kept;
    const FolderListing* readFolder(const QByteArray& nativeFolder, bool onlyIfQuiet);
    Clock clock_;
    QHash<QByteArray, std::shared_ptr<Kept>> kept_;
    // Folders that changed too lately to be kept, and when they could be.
    QHash<QByteArray, qint64> quietAt_;
    std::shared_ptr<Kept> scratch_;
    quint64 uses_ = 0;
    int reads_ = 0;
    int lookUps_ = 0;              // OneLookUp nesting
    QList<QByteArray> unchanged_;  // folders found unchanged within it
};

// The listings the drive layer keeps, for the whole run.
FolderListings& folderListings();

}  // namespace platform::drives
