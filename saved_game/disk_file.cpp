/*
 * Wraps one system file handle in a move-only object and maps errno values to a few refusals that
 * callers can act on. Opening, positioned reads and writes, sync and rename go through
 * DiskCalls::inUse(); status, truncation, attributes, closing, removal and links call the system
 * directly. A handle of -1 means no file is held, and the methods that need a handle test for it
 * before using it.
 */
#include "saved_game/disk_file.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <utility>

#if defined(Q_OS_WIN)
#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "saved_game/disk_calls.h"

namespace qor {
namespace {

using Refusal = DiskFile::Refusal;

// ENOTDIR counts as Missing because a plain file standing where a folder should be also means the
// path leads to nothing. Codes not listed, such as EISDIR, end as Failed.
Refusal refusalOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return Refusal::Missing;
    case EEXIST: return Refusal::Exists;
    case EACCES: return Refusal::NotAllowed;
#if !defined(Q_OS_WIN)
    case ELOOP: return Refusal::Loop;
    case EPERM:  // a folder or file marked immutable; a sticky folder
    case EROFS: return Refusal::NotAllowed;
#endif
    default: return Refusal::Failed;
    }
}

#if defined(Q_OS_WIN)
std::wstring systemName(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }
#endif

int openHandle(const QString& path, int flags, int mode, int* error) {
    return DiskCalls::inUse().open(path, flags, mode, error);
}

}  // namespace

DiskFile::~DiskFile() { close(); }

// The source is left at -1, so its destructor cannot close the handle that now belongs here.
DiskFile::DiskFile(DiskFile&& other) noexcept : handle_(std::exchange(other.handle_, -1)), refusal_(other.refusal_) {}

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept {
    if (this != &other) {
        // The handle held so far is released first, or it would leak; the self-assignment test
        // keeps this from closing the very handle being moved.
        close();
        handle_ = std::exchange(other.handle_, -1);
        refusal_ = other.refusal_;
    }
    return *this;
}

DiskFile DiskFile::open(const QString& path, Access access) {
    int error = 0;
#if defined(Q_OS_WIN)
    const int flags = access == Access::ReadWrite ? _O_RDWR : _O_RDONLY;
#else
    // Not held up by a pipe that another program put at the path.
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK;
#endif
    const int handle = openHandle(path, flags, 0, &error);
    return DiskFile(handle, handle < 0 ? refusalOf(error) : Refusal::None);
}

DiskFile DiskFile::create(const QString& path, unsigned mode) {
    int error = 0;
#if defined(Q_OS_WIN)
    Q_UNUSED(mode);
    const int handle = openHandle(path, _O_WRONLY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE, &error);
#else
    // O_EXCL turns a taken name into EEXIST, hence Exists, on which a caller can try another name
    // instead of overwriting a file.
    const int handle = openHandle(path, O_WRONLY | O_CREAT | O_EXCL, int(mode), &error);
#endif
    return DiskFile(handle, handle < 0 ? refusalOf(error) : Refusal::None);
}

std::optional<DiskFileStatus> DiskFile::status() const {
    if (!isOpen()) return std::nullopt;
    DiskFileStatus s;
#if defined(Q_OS_WIN)
    struct _stat64 st {};
    if (_fstat64(handle_, &st) != 0) return std::nullopt;
    s.regular = (st.st_mode & _S_IFMT) == _S_IFREG;
    s.ownerMayWrite = (st.st_mode & _S_IWRITE) != 0;
#else
    struct stat st {};
    if (::fstat(handle_, &st) != 0) return std::nullopt;
    s.regular = S_ISREG(st.st_mode);
    s.ownerMayWrite = (st.st_mode & S_IWUSR) != 0;
    s.owner = st.st_uid;
    s.group = st.st_gid;
#endif
    s.size = st.st_size;
    s.links = st.st_nlink;
    // Drops the file type and the setuid, setgid and sticky bits: 0100644 becomes 0644.
    s.mode = st.st_mode & 0777;
    return s;
}

// A short read is continued, not taken as the end. For length 10, reads of 4, 3 and 0 bytes ask
// for 10, 6 and 3, and 7 bytes come back. No value means failure; a shorter array means the file
// ended.
std::optional<QByteArray> DiskFile::readAt(qint64 offset, qint64 length) const {
    if (!isOpen() || offset < 0 || length < 0) return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 got = 0;
    DiskCalls& calls = DiskCalls::inUse();
    while (got < length) {
        const qint64 n = calls.readAt(handle_, bytes.data() + got, length - got, offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += n;
    }
    // The buffer was never initialised, so its unread tail must not reach the caller.
    bytes.truncate(got);
    return bytes;
}

qint64 DiskFile::writeAt(qint64 offset, const QByteArray& bytes) {
    if (!isOpen() || offset < 0) return 0;
    const qint64 length = bytes.size();
    qint64 done = 0;
    DiskCalls& calls = DiskCalls::inUse();
    while (done < length) {
        const qint64 n = calls.writeAt(handle_, bytes.constData() + done, length - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        // Zero also ends the loop, which would otherwise repeat without progress. The count
        // returned tells an in-place save how much to put back.
        if (n <= 0) break;
        done += n;
    }
    return done;
}

bool DiskFile::truncate(qint64 length) {
    if (!isOpen()) return false;
#if defined(Q_OS_WIN)
    return _chsize_s(handle_, length) == 0;
#else
    int r;
    do {
        r = ::ftruncate(handle_, off_t(length));
    } while (r != 0 && errno == EINTR);
    return r == 0;
#endif
}

bool DiskFile::sync() { return isOpen() && DiskCalls::inUse().sync(handle_); }

// On Windows the only attribute that matters, read-only, refuses the save
// before a new file is made.
bool DiskFile::takeAttributes(const DiskFileStatus& of) {
    if (!isOpen()) return false;
#if defined(Q_OS_WIN)
    Q_UNUSED(of);
    return true;
#else
    // Unlike the mode given at creation, fchmod is not narrowed by the umask. It comes before
    // fchown because only the owner or a privileged process may change the bits.
    if (::fchmod(handle_, mode_t(of.mode)) != 0) return false;
    if (of.owner != ::geteuid() || of.group != ::getegid()) {
        // A refused change of owner or group is tolerated; the result stays true.
        const int ignored = ::fchown(handle_, uid_t(of.owner), gid_t(of.group));
        Q_UNUSED(ignored);
    }
    return true;
#endif
}

bool DiskFile::close() {
    if (!isOpen()) return true;
    // The field is cleared before closing, so a later close() or the destructor cannot close a
    // number the system has since given to another file.
    const int handle = std::exchange(handle_, -1);
#if defined(Q_OS_WIN)
    return _close(handle) == 0;
#else
    // After EINTR the handle is gone all the same on Linux.
    return ::close(handle) == 0 || errno == EINTR;
#endif
}

DiskFile::Refusal DiskFile::renameOver(const QString& from, const QString& to) {
    const int error = DiskCalls::inUse().rename(from, to);
    return error == 0 ? Refusal::None : refusalOf(error);
}

void DiskFile::remove(const QString& path) {
#if defined(Q_OS_WIN)
    _wunlink(systemName(path).c_str());
#else
    ::unlink(QFile::encodeName(path).constData());
#endif
}

// QFileInfo::canonicalFilePath gives back the link itself for a link that
// leads to itself, which a save would then replace by a plain file.
DiskFile::Target DiskFile::followLinks(const QString& path) {
#if defined(Q_OS_WIN)
    return {path, Refusal::None};
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        const Refusal r = refusalOf(errno);
        // A path with nothing at it is no refusal here, so a save can create the file anew.
        return r == Refusal::Missing ? Target{path, Refusal::None} : Target{QString(), r};
    }
    if (!S_ISLNK(st.st_mode)) return {path, Refusal::None};
    // Given a null buffer, realpath allocates the result, which is freed once decoded. A dangling
    // link fails with ENOENT and so gives Missing.
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved) return {QString(), refusalOf(errno)};
    const QString target = QFile::decodeName(resolved);
    std::free(resolved);
    return {target, Refusal::None};
#endif
}

}  // namespace qor
