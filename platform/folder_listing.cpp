/*
 * Answers what lies at a native path and what a folder holds, keeping a folder's names between
 * calls while its identity and time stamps stay the same. A request goes through listing(), which
 * takes the kept copy if it still matches the folder and otherwise reads the folder anew. Outside
 * Windows a finished read is kept only if the folder has been unchanged for two seconds; other
 * results sit in one scratch slot that the next such read replaces. On Windows nothing is kept.
 * Returned pointers are owned here, so use them before asking for another listing.
 */
#include "platform/folder_listing.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <QDirIterator>
#include <QFileInfo>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace platform::drives {

#ifdef Q_OS_WIN
QByteArray encodedPath(const QString& nativePath) { return nativePath.toUtf8(); }
QString decodedPath(const QByteArray& encodedPath) { return QString::fromUtf8(encodedPath); }
#else
QByteArray encodedPath(const QString& nativePath) { return QFile::encodeName(nativePath); }
QString decodedPath(const QByteArray& encodedPath) { return QFile::decodeName(encodedPath); }
#endif

#ifdef Q_OS_WIN

Look lookAt(const QString& nativePath) {
    const QFileInfo info(nativePath);
    if (!info.exists()) return {};
    if (info.isDir()) return {Kind::Folder, -1};
    if (info.isFile()) return {Kind::File, info.size()};
    return {Kind::Other, -1};
}

Look lookAtEncoded(const QByteArray& nativePath) { return lookAt(decodedPath(nativePath)); }

bool mayList(const QString& nativeFolder) { return QFileInfo(nativeFolder).isReadable(); }

bool mayListEncoded(const QByteArray& nativeFolder) { return mayList(decodedPath(nativeFolder)); }

#else

namespace {

Look lookOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return {Kind::Folder, -1};
    if (S_ISREG(st.st_mode)) return {Kind::File, static_cast<qint64>(st.st_size)};
    return {Kind::Other, -1};
}

}  // namespace

// Follows links, so a link to a folder gives Folder. Only an ordinary file has a length; other
// kinds carry -1.
Look lookAtEncoded(const QByteArray& nativePath) {
    struct stat st;
    // Nothing there, a link that leads nowhere or round in a loop, a folder
    // that may not be entered: no entry to be had.
    if (nativePath.isEmpty() || ::stat(nativePath.constData(), &st) != 0) return {};
    return lookOf(st);
}

Look lookAt(const QString& nativePath) { return lookAtEncoded(encodedPath(nativePath)); }

bool mayListEncoded(const QByteArray& nativeFolder) {
    return !nativeFolder.isEmpty() && ::access(nativeFolder.constData(), R_OK) == 0;
}

bool mayList(const QString& nativeFolder) { return mayListEncoded(encodedPath(nativeFolder)); }

#endif

// Names that compare equal without regard to case must hash alike, or a look-up would miss them:
// "Save.SGM" and "SAVE.sgm" give one value, since 'S' (83) is mixed as 's' (115).
size_t foldedHash(QStringView name) {
    // FNV-1a over the folded code points, folded as the comparison folds:
    // each code point on its own, a surrogate pair as one.
    size_t h = 1469598103934665603ull;
    const auto mix = [&h](char32_t c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    const qsizetype n = name.size();
    const QChar* in = name.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            mix(c >= u'A' && c <= u'Z' ? char32_t(c + 32) : char32_t(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1].unicode())) {
            mix(c);
            mix(QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1].unicode())));
            ++i;
        } else {
            mix(QChar::toCaseFolded(char32_t(c)));
        }
    }
    return h;
}

// Groups entries by hash alone, so names differing only in case share a group. An Unknown entry is
// not counted in nonFiles_, as it may yet prove to be a file.
void FolderListing::add(const QString& name, Kind kind) {
    byFoldedName_[foldedHash(name)].append(Entry{name, kind});
    ++count_;
    if (kind == Kind::Folder || kind == Kind::Other) ++nonFiles_;
}

// The group may also hold a different name whose hash happens to be equal, so the caller still has
// to compare names. The pointer leads into the table and does not outlast a later add().
const QList<FolderListing::Entry>* FolderListing::sameFolded(const QString& name) const {
    const auto found = byFoldedName_.constFind(foldedHash(name));
    return found == byFoldedName_.cend() ? nullptr : &*found;
}

// These are links and entries whose type the file system did not report; their kind takes a
// separate look at the path.
QList<FolderListing::Entry> FolderListing::unknownKinds() const {
    QList<Entry> unknown;
    for (const QList<Entry>& group : byFoldedName_)
        for (const Entry& e : group)
            if (e.kind == Kind::Unknown) unknown.append(e);
    return unknown;
}

// A listing with the marks of the folder it was read from: device and inode tell which folder it
// was, the two stamps tell its state. lastUse orders the listings for eviction.
struct FolderListings::Kept {
    FolderListing listing;
#ifndef Q_OS_WIN
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
#endif
    quint64 lastUse = 0;
};

namespace {

#ifndef Q_OS_WIN
// Time stamps may be this coarse (FAT's are).
constexpr qint64 CoarsestStamp = 2'000'000'000;

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// Tests for equality, not for later: a stamp that was set back also counts as a change.
bool same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

qint64 systemClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// readdir reports a link as itself, not as what it leads to, hence Unknown.
Kind kindOf(unsigned char type) {
    switch (type) {
    case DT_DIR: return Kind::Folder;
    case DT_REG: return Kind::File;
    case DT_LNK:
    case DT_UNKNOWN: return Kind::Unknown;
    default: return Kind::Other;
    }
}
#endif

}  // namespace

FolderListings::FolderListings(Clock clock) { setClock(std::move(clock)); }

void FolderListings::setClock(Clock clock) {
    clock_ = std::move(clock);
#ifndef Q_OS_WIN
    if (!clock_) clock_ = systemClock;
#endif
    // What was kept or put off by the other clock is judged anew.
    kept_.clear();
    quietAt_.clear();
}

FolderListings& folderListings() {
    static FolderListings listings;
    return listings;
}

FolderListings::~FolderListings() = default;

int FolderListings::kept() const { return static_cast<int>(kept_.size()); }

// Look-ups may nest: the count goes up here, and only the end of the outermost one forgets which
// folders were already found unchanged.
FolderListings::OneLookUp::OneLookUp(FolderListings& listings) : listings_(listings) { ++listings_.lookUps_; }

FolderListings::OneLookUp::~OneLookUp() {
    if (--listings_.lookUps_ == 0) listings_.unchanged_.clear();
}

const FolderListing* FolderListings::listing(const QString& nativeFolder) {
    const QByteArray path = encodedPath(nativeFolder);
    if (const FolderListing* k = kept(path)) return k;
    return read(path);
}

#ifdef Q_OS_WIN

const FolderListing* FolderListings::kept(const QByteArray&) { return nullptr; }

void FolderListings::keepIfQuiet(const QByteArray&) {}

const FolderListing* FolderListings::read(const QByteArray& encodedFolder) {
    const QString nativeFolder = decodedPath(encodedFolder);
    if (!QFileInfo(nativeFolder).isDir()) return nullptr;
    ++reads_;
    scratch_ = std::make_shared<Kept>();
    QDirIterator it(nativeFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const Kind kind = info.isSymLink() ? Kind::Unknown
                          : info.isDir()   ? Kind::Folder
                          : info.isFile()  ? Kind::File
                                           : Kind::Other;
        scratch_->listing.add(it.fileName(), kind);
    }
    return &scratch_->listing;
}

#else

const FolderListing* FolderListings::kept(const QByteArray& path) {
    if (kept_.isEmpty()) return nullptr;
    const auto found = kept_.constFind(path);
    if (found == kept_.cend()) return nullptr;
    Kept& k = **found;
    // Within one look-up a folder already checked is not looked at again, so a change made
    // meanwhile is seen by the next look-up.
    if (lookUps_ > 0 && unchanged_.contains(path)) return &k.listing;
    struct stat st;
    // Device and inode catch another folder put in this place under the same path, even if its
    // stamps agree.
    if (::stat(path.constData(), &st) == 0 && k.device == st.st_dev && k.inode == st.st_ino &&
        same(k.modified, st.st_mtim) && same(k.changed, st.st_ctim)) {
        k.lastUse = ++uses_;
        if (lookUps_ > 0) unchanged_.append(path);
        return &k.listing;
    }
    kept_.remove(path);
    return nullptr;
}

const FolderListing* FolderListings::read(const QByteArray& path) { return readFolder(path, false); }

// Reads ahead for later calls. A folder known to be too young is passed over without being opened
// until its noted time has come.
void FolderListings::keepIfQuiet(const QByteArray& path) {
    if (kept_.contains(path)) return;
    const auto young = quietAt_.constFind(path);
    if (young != quietAt_.cend() && clock_() < *young) return;
    readFolder(path, true);
}

// Reads the folder and keeps the result if quiet. With onlyIfQuiet a young folder is not read at
// all, only its earliest quiet time is noted. Null means no listing was made.
const FolderListing* FolderListings::readFolder(const QByteArray& path, bool onlyIfQuiet) {
    if (path.isEmpty()) return nullptr;
    // The clock is read before the folder is looked at: whatever changes the
    // folder after this moment gives it a later time stamp than any that
    // lies two seconds before it.
    const qint64 now = clock_();
    kept_.remove(path);
    // The folder read is the one whose time stamps key the listing, even if
    // another takes its place meanwhile.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat read;
    if (::fstat(fd, &read) != 0) {
        ::close(fd);
        return nullptr;
    }
    // The modification time can be set at will by a program, the change time cannot, so the later
    // of the two decides.
    const qint64 lastChange = std::max(nanoseconds(read.st_mtim), nanoseconds(read.st_ctim));
    // Last change at 10 s, read at 11.5 s: 10 > 9.5, not quiet, and 12 s is noted. At 12 s, 10 <=
    // 10 holds and the listing can be kept. Without the wait, a change just after the read could
    // bear the same coarse stamp and go unseen.
    const bool quiet = lastChange <= now - CoarsestStamp;
    if (quiet) {
        quietAt_.remove(path);
    } else {
        // Until then it cannot be quiet, whatever happens to it.
        if (quietAt_.size() >= 4 * MaxKept) quietAt_.clear();
        // Losing these notes in the clearing above costs only an extra open and stat per folder.
        quietAt_.insert(path, lastChange + CoarsestStamp);
        if (onlyIfQuiet) {
            ::close(fd);
            return nullptr;
        }
    }
    // From here the stream owns the descriptor and closedir closes both; only if this fails must
    // it be closed by hand.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return nullptr;
    }
    ++reads_;
    auto k = std::make_shared<Kept>();
    // The stamps date from before the names are read, so a change during the reading makes the
    // next check fail.
    k->device = read.st_dev;
    k->inode = read.st_ino;
    k->modified = read.st_mtim;
    k->changed = read.st_ctim;
    bool whole = true;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, so it
        // is cleared before each call.
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            whole = errno == 0;
            break;
        }
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        // Bytes that are not in the file system's encoding would be read as
        // U+FFFD, a name that leads to another file or none: not listed.
        const QString name = QFile::decodeName(n);
        if (std::strcmp(QFile::encodeName(name).constData(), n) != 0) continue;
        k->listing.add(name, kindOf(e->d_type));
    }
    ::closedir(dir);

    // A listing cut short by an error, or of a young folder, serves this caller but is not kept.
    if (!whole || !quiet) {
        scratch_ = std::move(k);
        return &scratch_->listing;
    }
    // At the limit the listing with the smallest lastUse makes room; a pointer to it handed out
    // earlier ends here.
    if (kept_.size() >= MaxKept) {
        auto least = kept_.begin();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if ((*it)->lastUse < (*least)->lastUse) least = it;
        kept_.erase(least);
    }
    k->lastUse = ++uses_;
    // Taken before k is moved from; the listing itself stays where it is when its owner moves into
    // the table.
    const FolderListing* listing = &k->listing;
    kept_.insert(path, std::move(k));
    return listing;
}

#endif

}  // namespace platform::drives
