/*
 * Carries out file access through virtual calls, with a Windows or a POSIX body for each chosen at
 * build time. The handle that open returns is what the reads, writes and sync work on. Which
 * object serves them is decided by one process-wide pointer that inUse reads and putInUse swaps,
 * without a lock and without taking ownership.
 */
#include "saved_game/disk_calls.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

#if defined(Q_OS_WIN)
#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace qor {

namespace {

DiskCalls* installed = nullptr;

#if defined(Q_OS_WIN)
std::wstring systemName(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }
#endif

}  // namespace

#if defined(Q_OS_WIN)
// Binary mode matters: text mode would translate line ends, and byte counts and offsets would no
// longer match the file.
int DiskCalls::open(const QString& path, int flags, int mode, int* error) {
    int handle = -1;
    *error = _wsopen_s(&handle, systemName(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, mode);
    return *error == 0 ? handle : -1;
}

qint64 DiskCalls::readAt(int handle, char* into, qint64 length, qint64 offset) {
    if (_lseeki64(handle, offset, SEEK_SET) < 0) return -1;
    // _read takes a 32-bit count, so one call moves at most 1 GiB; a longer request comes back
    // short.
    return _read(handle, into, unsigned(std::min<qint64>(length, 1 << 30)));
}

qint64 DiskCalls::writeAt(int handle, const char* from, qint64 length, qint64 offset) {
    if (_lseeki64(handle, offset, SEEK_SET) < 0) return -1;
    return _write(handle, from, unsigned(std::min<qint64>(length, 1 << 30)));
}

bool DiskCalls::sync(int handle) { return _commit(handle) == 0; }

int DiskCalls::rename(const QString& from, const QString& to) {
    // Every failure is reported as EIO, whatever the Windows cause.
    return MoveFileExW(systemName(from).c_str(), systemName(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : EIO;
}
#else
int DiskCalls::open(const QString& path, int flags, int mode, int* error) {
    const QByteArray name = QFile::encodeName(path);
    int handle;
    // A signal can interrupt open before it finishes, so only EINTR is retried.
    do {
        handle = ::open(name.constData(), flags | O_CLOEXEC | O_NOCTTY, mode);
    } while (handle < 0 && errno == EINTR);
    *error = handle < 0 ? errno : 0;
    return handle;
}

qint64 DiskCalls::readAt(int handle, char* into, qint64 length, qint64 offset) {
    // pread leaves the handle's file position alone, unlike the seek in the Windows version.
    return ::pread(handle, into, size_t(length), off_t(offset));
}

qint64 DiskCalls::writeAt(int handle, const char* from, qint64 length, qint64 offset) {
    return ::pwrite(handle, from, size_t(length), off_t(offset));
}

bool DiskCalls::sync(int handle) { return ::fsync(handle) == 0; }

int DiskCalls::rename(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}
#endif

DiskCalls& DiskCalls::inUse() {
    static DiskCalls system;
    return installed ? *installed : system;
}

DiskCalls* DiskCalls::putInUse(DiskCalls* calls) {
    DiskCalls* before = installed;
    installed = calls;
    return before;
}

}  // namespace qor
