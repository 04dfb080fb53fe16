/*
 * Opens the program's windows and passes the run from one to the next. The outgoing window's state
 * goes into SharedWindowState before the new one opens, and the old window is unloaded last.
 * Loading a form can unload others, so the outgoing form is held in a QPointer meanwhile and
 * dropped through UnloadOnce.
 */
#include "forms/navigation.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include "editors/gui/qor_base.h"
#include "editors/gui/qor_skills.h"
#include "editors/gui/qor_spells.h"
#include "items/gui/qor_item.h"
#include "shell/gui/qor_choose_char.h"
#include "shell/gui/qor_choose_file.h"
#include "shell/gui/qor_settings.h"
#include "forms/gui/window_placement.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "settings/settings_values.h"

namespace qor {

namespace {

// Accepts null, which a QPointer gives once its form is deleted, and skips a form already
// unloading so that Unload isn't entered twice.
void UnloadOnce(QorForm* form) {
    if (form && !form->isUnloading()) form->Unload();
}

template <class Chooser>
QorForm* OpenChooser() {
    auto* chooser = new Chooser;
    chooser->Form_Load();
    CentreOnScreen(chooser);
    chooser->showInState(SharedWindowState);
    return chooser;
}

// The next window opens in the state of the one it replaces, which then goes.
void HandOver(QorForm* from, QorForm* (*open)()) {
    if (from) SharedWindowState = from->windowStateNumber();
    QPointer<QorForm> guard(from);
    open();
    UnloadOnce(guard);
}

}  // namespace

QorForm* OpenFileChooser() { return OpenChooser<Qor_choose_file>(); }

QorForm* OpenCharacterChooser() { return OpenChooser<Qor_choose_char>(); }

void ShowCharacterChooser(QorForm* from) { HandOver(from, OpenCharacterChooser); }

void ShowFileChooser(QorForm* from) { HandOver(from, OpenFileChooser); }

QorForm* OpenArea(int area, QorForm* from) {
    if (from) SharedWindowState = from->windowStateNumber();
    QPointer<QorForm> guard(from);
    QorForm* editor = nullptr;
    switch (area) {
    case 0: editor = new Qor_base; break;
    case 1: editor = new Qor_skills; break;
    case 2: editor = new Qor_spells; break;
    // Any area other than 0, 1 or 2 lands here: 3 and -1 both give the item editor.
    default: editor = new Qor_item; break;
    }
    QPointer<QorForm> opened(editor);
    editor->applyWindowState(SharedWindowState);
    editor->Form_Load();
    // A load may have handed back already (the item editor's own load
    // unloads the chooser, and could close itself on a fault).
    if (!opened) {
        UnloadOnce(guard);
        return nullptr;
    }
    // The load may already have shown the editor or begun its unloading; in either case it isn't
    // placed and shown here.
    if (!editor->isUnloading() && !editor->isVisible()) {
        CentreOnScreen(editor);
        editor->showInState(SharedWindowState);
    }
    editor->setCaption(QStringLiteral("Quorlin - Editing: ") + CharacterName);
    UnloadOnce(guard);
    return editor;
}

void OpenSettings(QorForm* caller) {
    caller->setEnabled(false);
    SettingsCaller = caller;
    auto* dialog = new Qor_settings;
    // Kept over its opener by the window manager.
    dialog->winId();
    // winId() has just forced the native window into being; without it windowHandle() could still
    // be null and no transient parent would be set.
    if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(caller->windowHandle());
    dialog->Form_Load();
}

void UnloadCharacterChooser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* chooser = qobject_cast<Qor_choose_char*>(w)) UnloadOnce(chooser);
}

}  // namespace qor
