#pragma once
// The run of a window test. While it lives:
//   - the run's state is as start-up leaves it (qor::ResetRun, and the item
//     table filled);
//   - drives are folders in a temporary directory (the test adds them and
//     calls drives().apply()), the settings store is another, and the end of
//     the program is recorded instead of ending the test;
//   - the window registry has no maker but those the test installs: a window
//     that opens without one fails the test.
// When it goes, every window left open is unloaded, and all of this is put
// back.
//
//   WindowFixture f;
//   f.installWindow<Qor_choose_char>(qor::Window::CharacterChooser);   // the window under test
//   f.installStandIn(qor::Window::BaseEditor);                    // the next one, a stand-in
#include <QList>
#include <QTemporaryDir>
#include <QWidget>
#include <array>

#include "forms/gui/qor_form.h"
#include "forms/gui/window_registry.h"
#include "support/temp_drives.h"

// A window of the registry stood in for by an empty form: it records that it
// was opened, loaded and shown, and hands over like any window.
class StandInWindow : public QorForm {
    Q_OBJECT
public:
    explicit StandInWindow(qor::Window w) : window_(w) {}
    qor::Window window() const { return window_; }
    int loads() const { return loads_; }
    void Form_Load() override { ++loads_; }

private:
    qor::Window window_;
    int loads_ = 0;
};

class WindowFixture {
public:
    WindowFixture();
    virtual ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TempDrives& drives() { return drives_; }
    const TempDrives& drives() const { return drives_; }
    QString storeFolder() const { return store_.path(); }

    // The maker of `w` for as long as the fixture lives.
    void installWindow(qor::Window w, qor::WindowMaker make);
    template <class Form>
    void installWindow(qor::Window w) {
        installWindow(w, [] { return static_cast<QorForm*>(new Form); });
    }
    // A StandInWindow for `w`.
    void installStandIn(qor::Window w);

    // The top-level window of a class that is shown and not unloading, or null.
    template <class T>
    static T* openWindow() {
        for (QWidget* w : openWindows())
            if (auto* t = qobject_cast<T*>(w)) return t;
        return nullptr;
    }
    // The stand-in for `w` that is shown and not unloading, or null.
    static StandInWindow* openStandIn(qor::Window w);
    static QList<QWidget*> openWindows();
    static int openWindowCount() { return int(openWindows().size()); }
    // Unloads every window left open and lets the deferred deletes run.
    static void closeAll();

private:
    TempDrives drives_;
    QTemporaryDir store_;
    std::array<qor::WindowMaker, qor::WindowCount> savedMakers_;
};
