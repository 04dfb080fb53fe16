/*
 * Makes folders refuse changes by three means: an ordinary user's ids, the immutable flag and a
 * read-only mount. A means that fails leaves its reason in whyNot_, and the destructors take back
 * the ids, the flag or the mount. OrdinaryUser switches ids only if the program started as root;
 * files are handed over before enter(), since chown needs root's ids. Systems without these calls
 * get versions that change nothing and give a reason.
 */
#include "support/restricted_folder.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

namespace {

// "nobody" on Debian; the ids need no entry in the user database.
constexpr unsigned OrdinaryId = 65534;

[[maybe_unused]] QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

#if defined(Q_OS_UNIX)
QByteArray nameOf(const QString& path) { return QFile::encodeName(path); }

// Taken before any switch: whether ids are switched is decided once.
const bool startedAsRoot = ::geteuid() == 0;
// The supplementary groups root had, to come back to.
QList<gid_t> savedGroups;
#endif

}  // namespace

#if defined(Q_OS_UNIX)

// Goes by how the program started, since geteuid() is no longer 0 between enter() and leave().
bool OrdinaryUser::switches() { return startedAsRoot; }
unsigned OrdinaryUser::uid() { return switches() ? OrdinaryId : ::getuid(); }
unsigned OrdinaryUser::gid() { return switches() ? OrdinaryId : ::getgid(); }

// lchown changes a link itself, not the file it points to.
bool OrdinaryUser::give(const QString& path) {
    return !switches() || ::lchown(nameOf(path).constData(), OrdinaryId, OrdinaryId) == 0;
}

bool OrdinaryUser::giveTree(const QString& folder) {
    if (!give(folder)) return false;
    // Hidden and System bring in dot files and broken links; links to folders are not followed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (!give(it.next())) return false;
    return true;
}

// The owner becomes root; with shareGroup the ordinary user still has the group's rights. False
// when ids are not switched.
bool OrdinaryUser::giveAway(const QString& path, bool shareGroup) {
    return switches() && ::chown(nameOf(path).constData(), 0, shareGroup ? OrdinaryId : 0) == 0;
}

// leave() sets no reason of its own, so the general one covers a failed return.
OrdinaryUser::OrdinaryUser() {
    // Tried once here, so that a test skips before it builds anything.
    if (switches() && !(enter() && leave()) && whyNot_.isEmpty())
        whyNot_ = QStringLiteral("could not take an ordinary user's ids and come back");
}

OrdinaryUser::~OrdinaryUser() { leave(); }

bool OrdinaryUser::enter() {
    if (entered_) return true;
    if (!switches()) return entered_ = true;
    const int count = ::getgroups(0, nullptr);
    savedGroups.resize(count > 0 ? count : 0);
    if (count > 0 && ::getgroups(count, savedGroups.data()) != count) {
        whyNot_ = systemError("getgroups");
        return false;
    }
    // Root's own groups would still open folders of group root.
    const gid_t ordinaryGroup = OrdinaryId;
    if (::setgroups(1, &ordinaryGroup) != 0) {
        whyNot_ = systemError("setgroups");
        return false;
    }
    // Groups go before the user id: once the effective user is no longer root, they cannot be
    // changed freely. The saved id of 0, here and for the user, is what lets leave() come back.
    if (::setresgid(OrdinaryId, OrdinaryId, 0) != 0) {
        whyNot_ = systemError("setresgid");
        ::setgroups(size_t(savedGroups.size()), savedGroups.constData());
        return false;
    }
    if (::setresuid(OrdinaryId, OrdinaryId, 0) != 0) {
        whyNot_ = systemError("setresuid");
        ::setresgid(0, 0, 0);
        ::setgroups(size_t(savedGroups.size()), savedGroups.constData());
        return false;
    }
    entered_ = true;
    return true;
}

bool OrdinaryUser::leave() {
    if (!entered_) return true;
    entered_ = false;
    if (!switches()) return true;
    // The user id comes back first, because restoring the groups needs root; && stops at the first
    // failure.
    return ::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0 &&
           ::setgroups(size_t(savedGroups.size()), savedGroups.constData()) == 0;
}

#else

bool OrdinaryUser::switches() { return false; }
unsigned OrdinaryUser::uid() { return 0; }
unsigned OrdinaryUser::gid() { return 0; }
bool OrdinaryUser::give(const QString&) { return true; }
bool OrdinaryUser::giveTree(const QString&) { return true; }
bool OrdinaryUser::giveAway(const QString&, bool) { return false; }
OrdinaryUser::OrdinaryUser() : whyNot_(QStringLiteral("no user ids on this system")) {}
OrdinaryUser::~OrdinaryUser() = default;
bool OrdinaryUser::enter() { return false; }
bool OrdinaryUser::leave() { return true; }

#endif

#if defined(Q_OS_LINUX)

namespace {

bool setImmutable(const QString& folder, bool on, QString* whyNot) {
    const int handle = ::open(nameOf(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        *whyNot = systemError("open");
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only this one bit changes and the folder's other flags are written back as read: 0x80000
        // becomes 0x80010, and 0x80000 again when turned off.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // Worded before close(), which could overwrite errno.
    if (!done) *whyNot = systemError("marking a folder unchangeable (chattr +i)");
    ::close(handle);
    return done;
}

}  // namespace

ImmutableFolder::ImmutableFolder(const QString& folder) : folder_(folder) {
    // An empty folder_ tells the destructor that there is no flag to remove.
    if (!setImmutable(folder_, true, &whyNot_)) folder_.clear();
}

ImmutableFolder::~ImmutableFolder() {
    QString ignored;
    // While the flag is set, no entry of the folder can be created, removed or renamed, so a
    // temporary folder could not be cleaned up.
    if (!folder_.isEmpty()) setImmutable(folder_, false, &ignored);
}

// A namespace of this process's own: the mount is seen by nobody else and
// goes with the process, whatever becomes of the test.
ReadOnlyMount::ReadOnlyMount(const QString& folder) : folder_(folder) {
    const QByteArray name = nameOf(folder_);
    static bool ownNamespace = false;
    if (!ownNamespace) {
        if (::unshare(CLONE_NEWNS) != 0) {
            whyNot_ = systemError("a mount namespace of its own (unshare)");
            return;
        }
        // A new namespace can still pass mounts on to the old one; making them private, down the
        // whole tree, stops that.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            whyNot_ = systemError("private mounts");
            return;
        }
        ownNamespace = true;
    }
    // Bound onto itself, the folder becomes a mount of its own, which the second call can turn
    // read-only without touching the file system around it.
    if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0) {
        whyNot_ = systemError("bind mount");
        return;
    }
    // Set before the remount, so that the destructor unmounts even when that fails.
    mounted_ = true;
    if (::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        whyNot_ = systemError("read-only remount");
}

ReadOnlyMount::~ReadOnlyMount() {
    if (mounted_) ::umount2(nameOf(folder_).constData(), MNT_DETACH);
}

#else

ImmutableFolder::ImmutableFolder(const QString& folder)
    : folder_(folder), whyNot_(QStringLiteral("no unchangeable mark for folders here")) {}
ImmutableFolder::~ImmutableFolder() = default;
ReadOnlyMount::ReadOnlyMount(const QString& folder)
    : folder_(folder), whyNot_(QStringLiteral("no mount namespaces here")) {}
ReadOnlyMount::~ReadOnlyMount() = default;

#endif
