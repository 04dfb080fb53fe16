#include "support/gui/window_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "forms/run_state.h"
#include "items/item_table.h"
#include "platform/end_program.h"
#include "platform/gui/behaviours.h"
#include "platform/settings_store.h"

namespace {

// The table that start-up fills, filled once for the test program: it cannot
// change during a run.
void FillItemTable() {
    static bool filled = false;
    if (filled) return;
    qor::Load00Items();
    qor::load01Items();
    qor::load02Items();
    filled = true;
}

}  // namespace

WindowFixture::WindowFixture() {
    // Before any window is built: the program installs them so at its start.
    platform::InstallProgramBehaviours(*qApp);
    platform::setStoreFolder(store_.path());
    platform::setEndProgramHandler([] {});
    qor::ResetRun();
    FillItemTable();
    for (int i = 0; i < qor::WindowCount; ++i) {
        const auto w = qor::Window(i);
        savedMakers_[std::size_t(i)] = qor::SetWindowMaker(w, [w]() -> QorForm* {
            QTest::qFail(
                qPrintable(QStringLiteral("window %1 opened, but the test installed no maker for it").arg(int(w))),
                __FILE__, __LINE__);
            return new StandInWindow(w);
        });
    }
}

WindowFixture::~WindowFixture() {
    closeAll();
    qor::ResetRun();
    for (int i = 0; i < qor::WindowCount; ++i)
        qor::SetWindowMaker(qor::Window(i), std::move(savedMakers_[std::size_t(i)]));
    platform::setEndProgramHandler({});
    platform::setStoreFolder(QString());
}

void WindowFixture::installWindow(qor::Window w, qor::WindowMaker make) { qor::SetWindowMaker(w, std::move(make)); }

void WindowFixture::installStandIn(qor::Window w) {
    installWindow(w, [w]() -> QorForm* { return new StandInWindow(w); });
}

StandInWindow* WindowFixture::openStandIn(qor::Window w) {
    for (QWidget* open : openWindows())
        if (auto* s = qobject_cast<StandInWindow*>(open); s && s->window() == w) return s;
    return nullptr;
}

QList<QWidget*> WindowFixture::openWindows() {
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* f = qobject_cast<QorForm*>(w); f && f->isUnloading()) continue;
        open.append(w);
    }
    return open;
}

// Deleting one window can delete others of the list (a combo box's popup is
// a window of its own), so each is looked at only while it is still there.
void WindowFixture::closeAll() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (QWidget* w : windows) {
        if (!w) continue;
        if (auto* f = qobject_cast<QorForm*>(w)) {
            if (!f->isUnloading()) f->Unload();
        } else if (w->isVisible()) {
            w->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
