#pragma once
// The system calls through which the saved game's file (disk_file.h) is
// opened, read, written, put on the disk and replaced. The calls in use are
// the system's own; a test puts others in their place, for as long as it
// needs them, to make a disk fail where a real one would not
// (tests/support/faulty_disk.h). Each call is one system call, with the
// system's way of reporting a failure.
#include <QString>

namespace qor {

class DiskCalls {
public:
    DiskCalls() = default;
    virtual ~DiskCalls() = default;
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;

    // A handle, or -1 with *error set to the system's error number.
    virtual int open(const QString& path, int flags, int mode, int* error);
    // Up to `length` bytes at `offset`: the number moved, 0 at the end of the
    // file (reading) or when nothing could be written, -1 on a failure, with
    // errno set.
    virtual qint64 readAt(int handle, char* into, qint64 length, qint64 offset);
    virtual qint64 writeAt(int handle, const char* from, qint64 length, qint64 offset);
    // Asks the system to put the file's bytes on the disk; false on a failure.
    virtual bool sync(int handle);
    // Puts a file in another's place as one step of the file system: 0, or
    // the system's error number.
    virtual int rename(const QString& from, const QString& to);

    // The calls in use: the system's own unless others were put in place.
    static DiskCalls& inUse();
    // Puts `calls` in use (null: the system's own) and returns those in use
    // before, null for the system's own.
    static DiskCalls* putInUse(DiskCalls* calls);
};

}  // namespace qor
