#pragma once
// A disk that fails once where a real one would not, for as long as it
// lives: from its construction to its end it stands in for the system calls
// of the saved game's file (saved_game/disk_calls.h), and its fault strikes
// the first call of its kind:
//   RefuseOpen    the first open is refused (access denied);
//   ShortRead     the first read stops one byte short of what was asked,
//                 and the file then seems to end;
//   ShortWrite    the first write stops one byte short, and the disk is then
//                 full;
//   FailedSync    the first request to put a file on the disk fails;
//   FailedRename  the first rename fails.
// Every other call reaches the real disk, so that what a failed save puts
// back is put back. A test whose fault never struck fails.
//
//   {
//       FaultyDisk disk(FaultyDisk::Fault::ShortWrite);
//       QVERIFY(!qor::WriteSavedGame());
//   }
#include "saved_game/disk_calls.h"

class FaultyDisk : public qor::DiskCalls {
public:
    enum class Fault { RefuseOpen, ShortRead, ShortWrite, FailedSync, FailedRename };

    explicit FaultyDisk(Fault fault);
    ~FaultyDisk() override;

    bool struck() const { return stage_ != Stage::Waiting; }

    int open(const QString& path, int flags, int mode, int* error) override;
    qint64 readAt(int handle, char* into, qint64 length, qint64 offset) override;
    qint64 writeAt(int handle, const char* from, qint64 length, qint64 offset) override;
    bool sync(int handle) override;
    int rename(const QString& from, const QString& to) override;

private:
    // Waiting for the first call of its kind; CutShort after a short read or
    // write, whose next call ends the file or finds the disk full; Done.
    enum class Stage { Waiting, CutShort, Done };
    // Whether this call is the one the fault strikes.
    bool strikes(Fault kind);

    qor::DiskCalls& real_;
    qor::DiskCalls* before_;
    Fault fault_;
    Stage stage_ = Stage::Waiting;
};
