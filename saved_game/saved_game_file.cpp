#include "saved_game/saved_game_file.h"

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qor {
namespace {

SavedGameFile::Fault fault = SavedGameFile::Fault::None;

// QFile::flush only hands Qt's buffer to the system; this asks the system to
// put the bytes on the disk.
bool syncToDisk(QFile& file) {
    const int handle = file.handle();
    if (handle < 0) return false;
#if defined(Q_OS_WIN)
    return _commit(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

}  // namespace

void SavedGameFile::setFaultForTests(Fault f) { fault = f; }

bool SavedGameFile::open(const QString& nativePath) {
    close();
    if (fault == Fault::RefuseOpen) return false;
    auto file = std::make_unique<QFile>(nativePath);
    if (!file->open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    file_ = std::move(file);
    return true;
}

void SavedGameFile::close() {
    if (file_) file_->close();
    file_.reset();
}

std::optional<QByteArray> SavedGameFile::readFromStart(qint64 length) {
    if (!isOpen() || length < 0 || !file_->seek(0)) return std::nullopt;
    QByteArray bytes = file_->read(length);
    if (fault == Fault::ShortRead && !bytes.isEmpty()) bytes.chop(1);
    if (bytes.size() != length) return std::nullopt;
    return bytes;
}

bool SavedGameFile::writeFromStart(const QByteArray& data) {
    if (!isOpen() || !file_->seek(0)) return false;
    const QByteArray toWrite = fault == Fault::ShortWrite && !data.isEmpty() ? data.left(data.size() - 1) : data;
    const qint64 written = file_->write(toWrite);
    if (written != data.size()) return false;
    if (!file_->flush() || fault == Fault::FailedFlush) return false;
    return syncToDisk(*file_);
}

}  // namespace qor
