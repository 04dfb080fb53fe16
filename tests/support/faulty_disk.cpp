/*
 * Forwards each disk call to the implementation in use before it, except where strikes() picks the
 * call for the fault. A short read or write takes two calls: the first moves the stage to
 * CutShort, the next one of that kind to Done.
 */
#include "support/faulty_disk.h"

#include <QTest>
#include <cerrno>

// real_ must be set before putInUse(this); otherwise it would name this object and forwarded calls
// would never end.
FaultyDisk::FaultyDisk(Fault fault)
    : real_(qor::DiskCalls::inUse()), before_(qor::DiskCalls::putInUse(this)), fault_(fault) {}

FaultyDisk::~FaultyDisk() {
    qor::DiskCalls::putInUse(before_);
    if (!struck() && !QTest::currentTestFailed())
        QTest::qFail("the disk's fault never struck: the test did not reach the call it is about", __FILE__, __LINE__);
}

bool FaultyDisk::strikes(Fault kind) {
    if (fault_ != kind || stage_ != Stage::Waiting) return false;
    stage_ = Stage::Done;
    return true;
}

int FaultyDisk::open(const QString& path, int flags, int mode, int* error) {
    if (!strikes(Fault::RefuseOpen)) return real_.open(path, flags, mode, error);
    *error = EACCES;
    return -1;
}

qint64 FaultyDisk::readAt(int handle, char* into, qint64 length, qint64 offset) {
    if (fault_ == Fault::ShortRead && stage_ == Stage::CutShort) {
        stage_ = Stage::Done;
        return 0;
    }
    if (!strikes(Fault::ShortRead)) return real_.readAt(handle, into, length, offset);
    // One byte short of one byte is nothing, which already reads as the end of the file.
    if (length <= 1) return 0;
    stage_ = Stage::CutShort;
    return real_.readAt(handle, into, length - 1, offset);
}

qint64 FaultyDisk::writeAt(int handle, const char* from, qint64 length, qint64 offset) {
    if (fault_ == Fault::ShortWrite && stage_ == Stage::CutShort) {
        stage_ = Stage::Done;
        errno = ENOSPC;
        return -1;
    }
    if (!strikes(Fault::ShortWrite)) return real_.writeAt(handle, from, length, offset);
    stage_ = Stage::CutShort;
    if (length <= 1) {
        stage_ = Stage::Done;
        errno = ENOSPC;
        return -1;
    }
    // Of 100 bytes asked, 99 are passed on; the next write fails with ENOSPC.
    return real_.writeAt(handle, from, length - 1, offset);
}

bool FaultyDisk::sync(int handle) {
    if (!strikes(Fault::FailedSync)) return real_.sync(handle);
    errno = EIO;
    return false;
}

int FaultyDisk::rename(const QString& from, const QString& to) {
    if (!strikes(Fault::FailedRename)) return real_.rename(from, to);
    // The error is the return value here, not errno as in sync().
    return EIO;
}
