#include "saved_game/saved_game_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "saved_game/disk_file.h"

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qor {
namespace {

SavedGameFile::Fault fault = SavedGameFile::Fault::None;

// A file the user lets this program change: an ordinary file not marked
// read-only (it is open for writing already).
std::optional<DiskFileStatus> changeable(const DiskFile& file) {
    std::optional<DiskFileStatus> s = file.status();
    if (!s || !s->regular || !s->ownerMayWrite) return std::nullopt;
    return s;
}

// QFileDevice::flush only hands Qt's buffer to the system; this asks the
// system to put the bytes on the disk.
bool syncToDisk(QFileDevice& file) {
    const int handle = file.handle();
    if (handle < 0) return false;
#if defined(Q_OS_WIN)
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// The new file is made by this process, so it would get this process's
// default permissions and owner. It takes the old file's instead: the
// permission bits always, the owner and group where the system allows it
// (an administrator saving another user's game); otherwise it stays this
// user's, as a file written by this user. (On Windows the only bit that
// matters, read-only, refuses the save before this point.)
bool takeOverAttributes(QSaveFile& out, const QString& oldPath) {
#if defined(Q_OS_WIN)
    Q_UNUSED(out);
    Q_UNUSED(oldPath);
    return true;
#else
    struct stat old {};
    if (::stat(QFile::encodeName(oldPath).constData(), &old) != 0) return true;   // made anew
    const int handle = out.handle();
    if (handle < 0 || ::fchmod(handle, old.st_mode & 0777) != 0) return false;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        const int ignored = ::fchown(handle, old.st_uid, old.st_gid);
        Q_UNUSED(ignored);
    }
    return true;
#endif
}

// Where the bytes go: a symbolic link stays a link and its target is
// replaced. A link that leads nowhere (its target gone, or a loop) is no
// place to save to.
QString saveTarget(const QString& path) {
    const QFileInfo at(path);
    if (!at.isSymbolicLink()) return path;
    return at.canonicalFilePath();
}

// A drive's folder may be given relative to where the program started.
bool isAbsolute(const QString& nativePath) {
#if defined(Q_OS_WIN)
    return QDir::isAbsolutePath(nativePath);
#else
    return nativePath.startsWith(QLatin1Char('/'));
#endif
}

}  // namespace

SavedGameFile::SavedGameFile(const QString& nativePath)
    : path_(nativePath.isEmpty() || isAbsolute(nativePath) ? nativePath : QFileInfo(nativePath).absoluteFilePath()) {}

void SavedGameFile::setFaultForTests(Fault f) { fault = f; }

bool SavedGameFile::mayWrite(const QString& nativePath) {
    const QFileInfo info(nativePath);
    return info.isWritable() && info.permissions().testFlag(QFileDevice::WriteOwner);
}

std::optional<QByteArray> SavedGameFile::readWhole(qint64 maxLength) const {
    if (!isOpen() || fault == Fault::RefuseOpen) return std::nullopt;
    const DiskFile file = DiskFile::open(path_, DiskFile::Access::ReadWrite);
    const std::optional<DiskFileStatus> s = changeable(file);
    if (!s || s->size > maxLength) return std::nullopt;
    std::optional<QByteArray> bytes = file.readAt(0, s->size);
    if (bytes && fault == Fault::ShortRead && !bytes->isEmpty()) bytes->chop(1);
    if (!bytes || bytes->size() != s->size) return std::nullopt;
    return bytes;
}

// Opened as the save opens it: a file it could not write over is not asked
// about, since the save then refuses it with its own message.
bool SavedGameFile::holdsOtherBytesThan(const QByteArray& bytes) const {
    if (!isOpen()) return false;
    const DiskFile file = DiskFile::open(path_, DiskFile::Access::ReadWrite);
    const std::optional<DiskFileStatus> s = changeable(file);
    if (!s) return false;
    if (s->size != bytes.size()) return true;
    const std::optional<QByteArray> now = file.readAt(0, s->size);
    return !now || *now != bytes;
}

// Until commit() the saved game itself is not touched; a QSaveFile that goes
// out of scope uncommitted removes its new file again.
bool SavedGameFile::writeWhole(const QByteArray& data) const {
    if (!isOpen()) return false;
    const QString target = saveTarget(path_);
    if (target.isEmpty()) return false;
    const QFileInfo old(target);
    if (old.exists() && (!old.isFile() || !mayWrite(target))) return false;

    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (!takeOverAttributes(out, target)) return false;
    const QByteArray toWrite = fault == Fault::ShortWrite && !data.isEmpty() ? data.left(data.size() - 1) : data;
    if (out.write(toWrite) != data.size()) return false;
    if (!out.flush() || fault == Fault::FailedFlush || !syncToDisk(out)) return false;
    if (fault == Fault::FailedRename) return false;
    return out.commit();
}

}  // namespace qor
