#include "forms/gui/window_registry.h"

#include <QPointer>
#include <QWindow>
#include <array>

#include "forms/gui/qor_form.h"
#include "forms/gui/window_placement.h"
#include "forms/run_state.h"
#include "settings/settings_values.h"

namespace qor {

namespace {

std::array<WindowMaker, WindowCount>& makers() {
    static std::array<WindowMaker, WindowCount> m;
    return m;
}

// The window that the hand-over under way is leaving.
QPointer<QWidget>& windowLeft() {
    static QPointer<QWidget> left;
    return left;
}

QorForm* make(Window w) {
    const WindowMaker& maker = makers()[std::size_t(w)];
    return maker ? maker() : nullptr;
}

void UnloadOnce(QWidget* window) {
    if (!window) return;
    if (auto* form = qobject_cast<QorForm*>(window)) {
        if (!form->isUnloading()) form->Unload();
    } else {
        window->close();
    }
}

// A chooser loads, then takes its place and state when it is shown.
QorForm* OpenChooser(Window w) {
    QorForm* chooser = make(w);
    if (!chooser) return nullptr;
    QPointer<QorForm> opened(chooser);
    chooser->Form_Load();
    if (!opened) return nullptr;
    CentreOnScreen(chooser);
    chooser->showInState(SharedWindowState);
    return chooser;
}

// An editor takes its window state before its load, and its caption once it
// is shown. Its load may show it (the item editor's does), or close it on a
// fault.
QorForm* OpenEditor(Window w) {
    QorForm* editor = make(w);
    if (!editor) return nullptr;
    QPointer<QorForm> opened(editor);
    editor->applyWindowState(SharedWindowState);
    editor->Form_Load();
    if (!opened) return nullptr;
    if (!editor->isUnloading() && !editor->isVisible()) {
        CentreOnScreen(editor);
        editor->showInState(SharedWindowState);
    }
    editor->setCaption(QStringLiteral("Quorlin - Editing: ") + CharacterName);
    return editor;
}

}  // namespace

Window EditorOfArea(int area) {
    switch (area) {
    case 0: return Window::BaseEditor;
    case 1: return Window::SkillsEditor;
    case 2: return Window::SpellsEditor;
    default: return Window::ItemEditor;
    }
}

bool IsEditor(Window w) { return w >= Window::BaseEditor && w <= Window::ItemEditor; }

WindowMaker SetWindowMaker(Window w, WindowMaker make) {
    WindowMaker old = std::move(makers()[std::size_t(w)]);
    makers()[std::size_t(w)] = std::move(make);
    return old;
}

QorForm* OpenWindow(Window next) {
    if (next == Window::SettingsDialog) return nullptr;  // only over a caller
    return IsEditor(next) ? OpenEditor(next) : OpenChooser(next);
}

QorForm* HandOver(QWidget* from, Window next) {
    if (auto* form = qobject_cast<QorForm*>(from)) SharedWindowState = form->windowStateNumber();
    QPointer<QWidget> outer = windowLeft();
    windowLeft() = from;
    QorForm* opened = OpenWindow(next);
    QPointer<QWidget> left = windowLeft();
    windowLeft() = outer;
    UnloadOnce(left);
    return opened;
}

void UnloadWindowLeft() {
    QPointer<QWidget> left = windowLeft();
    windowLeft() = nullptr;
    UnloadOnce(left);
}

QorForm* OpenSettings(QorForm* caller) {
    caller->setEnabled(false);
    SettingsCaller = caller;
    QorForm* dialog = make(Window::SettingsDialog);
    if (!dialog) return nullptr;
    // Kept over its opener by the window manager.
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(caller->windowHandle());
    dialog->Form_Load();
    return dialog;
}

}  // namespace qor
