#pragma once
// Folders that take no new file, made for real, each undone when its object
// goes, so that a failing test leaves nothing behind for the next one.
//
//   OrdinaryUser user;                 // as root: the ids of an unprivileged user
//   QVERIFY2(user.isValid(), qPrintable(user.whyNot()));
//   ... files given to OrdinaryUser::uid(), a folder of mode 555 ...
//   user.enter();                      // the code under test runs as that user
//   ... save ...
//   user.leave();                      // back to root (also on destruction)
//
// Permission bits do not stop root, so a test run as root (as in CI) takes
// the ids of an unprivileged user for the part that permission bits must
// decide. The real and effective ids change, the saved ones stay root's, so
// that the process can come back. Run as any other user, OrdinaryUser is
// that user and enter() and leave() change nothing.
//
// ImmutableFolder marks a folder unchangeable (chattr +i; root on a file
// system that has the mark) and ReadOnlyMount mounts a folder again, read
// only, in a mount namespace of this process alone (root with the right to
// mount). Where the system refuses, isValid() is false and whyNot() says why:
// the test skips.
#include <QString>

class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool isValid() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }
    // Whether the test runs as root and so switches ids.
    static bool switches();
    // The ids of the ordinary user: what a file must have to be that user's.
    static unsigned uid();
    static unsigned gid();
    // Gives a file or folder to the ordinary user (as root; a no-op otherwise).
    static bool give(const QString& path);
    // The same for a folder and everything in it.
    static bool giveTree(const QString& folder);
    // Gives it to another owner than the ordinary user (root, and the
    // ordinary user's group when `shareGroup`). Only as root.
    static bool giveAway(const QString& path, bool shareGroup);

    bool enter();
    bool leave();

private:
    QString whyNot_;
    bool entered_ = false;
};

class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool isValid() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }

private:
    QString folder_;
    QString whyNot_;
};

class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& folder);
    ~ReadOnlyMount();
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
    bool isValid() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }

private:
    QString folder_;
    QString whyNot_;
    bool mounted_ = false;
};
