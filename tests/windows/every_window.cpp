/*
 * Prepares a synthetic saved game for the window tests and brings up one chosen window through the
 * program's own openers. The file chooser and character chooser open directly; the settings dialog
 * and the editors are reached through one of them. Call install before open, since it sets up both
 * the world and the openers.
 */
#include "every_window.h"

#include <QApplication>
#include <QPushButton>

#include "forms/gui/window_registry.h"
#include "app/window_openers.h"
#include "forms/gui/qor_form.h"
#include "platform/drives.h"
#include "support/gui/show_active.h"

namespace every_window {

// The names must match the Qt meta-object class names, because open finds the settings dialog by
// passing them to inherits().
const char* className(Window w) {
    switch (w) {
    case FileChooser: return "Qor_choose_file";
    case CharacterChooser: return "Qor_choose_char";
    case BaseEditor: return "Qor_base";
    case SkillsEditor: return "Qor_skills";
    case SpellsEditor: return "Qor_spells";
    case ItemEditor: return "Qor_item";
    case SettingsDialog: return "Qor_settings";
    }
    return "";
}

void install(EditorWorld& world) {
    // Each member's number doubles as its profession, so member 1 gets profession 1.
    for (int m = 0; m < world.game.members(); ++m) world.game.setField(m, qor::record::Profession, std::uint8_t(m));
    // Spell points within the boxes' limits, so that leaving a box asks nothing.
    for (int r = 0; r < qor::record::SpellPointsRealmCount; ++r)
        world.game.setBothWords(EditorWorld::Member, qor::record::SpellPointsOfRealm(r), 10);
    world.install();
    // The real program, window after window.
    qor::InstallWindowOpeners();
}

QorForm* open(Window w) {
    QorForm* form = nullptr;
    if (w == FileChooser || w == SettingsDialog) {
        platform::drives::changeDirectory(QStringLiteral("C:\\SAVES"));
        form = qor::OpenWindow(qor::Window::FileChooser);
        if (form && w == SettingsDialog) {
            if (!QTest::qWaitForWindowExposed(form)) return nullptr;
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Settings")), Qt::LeftButton);
            // Cleared so that a dialog that never appears gives null, not the file chooser beneath
            // it.
            form = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->inherits(className(w))) form = qobject_cast<QorForm*>(top);
        }
    } else {
        form = qor::OpenWindow(qor::Window::CharacterChooser);
        if (form && w != CharacterChooser) form = qor::HandOver(form, w);
    }
    if (!form || !QTest::qWaitForWindowExposed(form)) return nullptr;
    if (!showActive(form)) {
        QTest::qFail(qPrintable(QStringLiteral("%1 did not become active").arg(QLatin1String(className(w)))), __FILE__,
                     __LINE__);
        return nullptr;
    }
    return form;
}

QWidget* onlyOpenWindow() {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // A form being unloaded may still be visible; counting it after a hand-over would make two
        // windows and return null.
        if (auto* f = qobject_cast<QorForm*>(w); f && f->isUnloading()) continue;
        if (found) return nullptr;
        found = w;
    }
    return found;
}

}  // namespace every_window
