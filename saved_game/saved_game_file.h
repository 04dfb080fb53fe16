#pragma once
// The saved game held open between its load and its save ("file number 1"):
// opened for reading and writing, read whole once, and written back whole
// over itself from its first byte.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>

namespace qor {

class SavedGameFile {
public:
    // Opens an existing file for reading and writing; false when refused.
    bool open(const QString& nativePath);
    bool isOpen() const { return file_ && file_->isOpen(); }
    void close();

    // Exactly `length` bytes from the first; empty optional on a short read.
    std::optional<QByteArray> readFromStart(qint64 length);

    // Writes every byte from the first, then flushes them to the disk. False
    // when fewer bytes were taken or the flush failed; the file stays open.
    bool writeFromStart(const QByteArray& data);

    // Failures a test can provoke where the file system would not fail
    // (tests run as root, where permissions do not refuse an open).
    enum class Fault { None, RefuseOpen, ShortRead, ShortWrite, FailedFlush };
    static void setFaultForTests(Fault fault);

private:
    std::unique_ptr<QFile> file_;
};

}  // namespace qor
