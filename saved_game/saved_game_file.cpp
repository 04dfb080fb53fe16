#include "saved_game/saved_game_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include "saved_game/disk_file.h"

namespace qor {
namespace {

using Access = DiskFile::Access;
using Refusal = DiskFile::Refusal;

// A file written over in place is read first, to be put back if the write
// fails. One that another program made far longer than any saved game since
// the load is not read into memory for that, and is not written over.
constexpr qint64 LongestToPutBack = qint64(1) << 24;

// A file the user lets this program change: an ordinary file not marked
// read-only (it is open for writing already).
std::optional<DiskFileStatus> changeable(const DiskFile& file) {
    std::optional<DiskFileStatus> s = file.status();
    if (!s || !s->regular || !s->ownerMayWrite) return std::nullopt;
    return s;
}

// "GAME1.SGM.k3X9aQ": a name beside the saved game that no file has yet.
QString newNameBeside(const QString& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return name;
}

enum class Replaced { Done, Failed, NotHere };

// The complete-or-nothing save: a new file beside the old one takes the
// bytes and the old one's attributes, is put on the disk and renamed over
// it. `old` is the open old file, if there is one; it is closed before the
// rename, which Windows would otherwise refuse. NotHere when the folder
// takes no new file or does not let the old one be replaced, before the old
// file was touched.
Replaced replaceByNewFile(const QString& target, const QByteArray& data, DiskFile& old,
                          const std::optional<DiskFileStatus>& was) {
    QString temporary;
    DiskFile out;
    for (int attempt = 0; attempt < 16 && !out.isOpen(); ++attempt) {
        temporary = newNameBeside(target);
        // Nobody else may read it before it has the old file's permissions.
        out = DiskFile::create(temporary, was ? 0600 : 0666);
        if (out.refusal() != Refusal::Exists) break;
    }
    if (!out.isOpen()) return out.refusal() == Refusal::NotAllowed ? Replaced::NotHere : Replaced::Failed;

    const auto giveUp = [&] {
        out.close();
        DiskFile::remove(temporary);
        return Replaced::Failed;
    };
    if (was && !out.takeAttributes(*was)) return giveUp();
    if (out.writeAt(0, data) != data.size()) return giveUp();
    if (!out.sync()) return giveUp();
    if (!out.close()) return giveUp();
    old.close();
    const Refusal renamed = DiskFile::renameOver(temporary, target);
    if (renamed == Refusal::None) return Replaced::Done;
    DiskFile::remove(temporary);
    return renamed == Refusal::NotAllowed && was ? Replaced::NotHere : Replaced::Failed;
}

// Puts back the old bytes over what a failed write in place changed: the
// first `changedUpTo` bytes, and the old length.
void putBack(DiskFile& file, const QByteArray& old, qint64 changedUpTo) {
    file.writeAt(0, old.left(changedUpTo));
    const std::optional<DiskFileStatus> now = file.status();
    if (!now || now->size != old.size()) file.truncate(old.size());
    file.sync();
}

// The whole image over the open file from its first byte, a longer file cut
// to the image's length, and the file put on the disk; its old bytes are
// read first so that a write that fails partway can be undone.
bool writeInPlace(DiskFile& file, const DiskFileStatus& was, const QByteArray& data) {
    if (was.size > LongestToPutBack) return false;
    const std::optional<QByteArray> old = file.readAt(0, was.size);
    if (!old || old->size() != was.size) return false;

    const qint64 written = file.writeAt(0, data);
    bool done = written == data.size();
    bool cut = false;
    if (done && old->size() > data.size()) {
        cut = file.truncate(data.size());
        done = cut;
    }
    done = done && file.sync();
    if (done) {
        const std::optional<DiskFileStatus> now = file.status();
        done = now && now->size == data.size();
    }
    if (done) return true;
    putBack(file, *old, cut ? old->size() : std::min<qint64>(written, old->size()));
    return false;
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

std::optional<QByteArray> SavedGameFile::readWhole(qint64 maxLength) const {
    if (!isOpen()) return std::nullopt;
    const DiskFile file = DiskFile::open(path_, Access::ReadWrite);
    const std::optional<DiskFileStatus> s = changeable(file);
    if (!s || s->size > maxLength) return std::nullopt;
    std::optional<QByteArray> bytes = file.readAt(0, s->size);
    if (!bytes || bytes->size() != s->size) return std::nullopt;
    return bytes;
}

// Opened as the save opens it: a file it could not write over is not asked
// about, since the save then refuses it with its own message.
bool SavedGameFile::holdsOtherBytesThan(const QByteArray& bytes) const {
    if (!isOpen()) return false;
    const DiskFile file = DiskFile::open(path_, Access::ReadWrite);
    const std::optional<DiskFileStatus> s = changeable(file);
    if (!s) return false;
    if (s->size != bytes.size()) return true;
    const std::optional<QByteArray> now = file.readAt(0, s->size);
    return !now || *now != bytes;
}

bool SavedGameFile::writeWhole(const QByteArray& data) const {
    if (!isOpen()) return false;
    const DiskFile::Target target = DiskFile::followLinks(path_);
    if (target.refusal != Refusal::None) return false;

    DiskFile old = DiskFile::open(target.path, Access::ReadWrite);
    std::optional<DiskFileStatus> was;
    if (old.isOpen()) {
        was = changeable(old);
        if (!was) return false;
        if (was->links > 1) return writeInPlace(old, *was, data);
    } else if (old.refusal() != Refusal::Missing) {
        return false;  // a folder, a file this user may not change, a read-only disk
    }

    switch (replaceByNewFile(target.path, data, old, was)) {
    case Replaced::Done: return true;
    case Replaced::Failed: return false;
    case Replaced::NotHere: break;
    }
    if (!was) return false;  // gone, and the folder takes no new file in its place
    if (!old.isOpen()) old = DiskFile::open(target.path, Access::ReadWrite);
    was = changeable(old);
    return was && writeInPlace(old, *was, data);
}

}  // namespace qor
