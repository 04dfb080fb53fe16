/*
 * Sets up a temporary drive C, a settings folder and the shared qor values for window tests, and
 * takes them down again. A test constructs the fixture, adds its games, then calls apply, because
 * the drive map has to be current before C:\SAVES can be entered. The window helpers work on the
 * application's top-level widgets, so they also see windows the fixture did not create.
 */
#include "shell_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include "platform/drives.h"
#include "platform/end_program.h"
#include "platform/gui/behaviours.h"
#include "platform/settings_store.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/saved_game_builder.h"

ShellFixture::ShellFixture() : drives_(std::make_unique<TempDrives>()) {
    // Dereferences qApp, so the QApplication must exist before the fixture is built.
    platform::InstallProgramBehaviours(*qApp);
    platform::setStoreFolder(store_.path());
    platform::setEndProgramHandler([] {});
    drives_->addDrive('C');
    drives_->makeFolder("C:\\SAVES");
    qor::ResetSettingsValues();
    qor::FilePattern = QStringLiteral("*.sgm");
    qor::NewItemQuantity = QStringLiteral("250");
    qor::PortraitsByProfession = true;
    qor::GamePath = QStringLiteral(" ");
    qor::ResetSavedGame();
    qor::LoadedFileIndex = 0;
    qor::PortraitErrorArmed = true;
    qor::ArmPortraitFailureMessage();
    qor::CharacterName.clear();
}

ShellFixture::~ShellFixture() {
    // Windows go first, while the state and folders they may use still exist; the members are
    // destroyed after this body.
    closeAll();
    qor::ResetSavedGame();
    platform::setEndProgramHandler({});
    platform::setStoreFolder(QString());
}

void ShellFixture::apply() {
    drives_->apply();
    platform::drives::changeDirectory(QStringLiteral("C:\\SAVES"));
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
}

QString ShellFixture::addGame(const QString& name, int members, int length) {
    SavedGameBuilder game(length, members);
    for (int m = 0; m < members; ++m) game.setByte(m, 569, std::uint8_t(m));   // professions with portraits
    const QString path = drives_->folderOf('C') + QStringLiteral("/SAVES/") + name;
    // An empty result tells the test that the write failed.
    return game.writeFile(path) ? path : QString();
}

QByteArray ShellFixture::fileBytes(const QString& relPath) const {
    QFile f(drives_->folderOf('C') + QLatin1Char('/') + relPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QList<QWidget*> ShellFixture::allWindows() {
    QList<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* f = qobject_cast<QorForm*>(w); f && f->isUnloading()) continue;
        open.append(w);
    }
    return open;
}

int ShellFixture::openWindowCount() { return allWindows().size(); }

void ShellFixture::closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<QorForm*>(w)) {
            if (!f->isUnloading()) f->Unload();
        } else if (w->isVisible()) {
            w->close();
        }
    }
    // Deferred deletes normally wait for an event loop; sending them here keeps dead forms out of
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
