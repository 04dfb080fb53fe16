#pragma once
// The windows of the program and the hand-overs between them.
//
// A window hands over by naming the next window: the next one is made, loaded
// and shown in SharedWindowState (taken from the window being left), and then
// the window being left is unloaded, once, asking nothing. The registry knows
// no window class: app/ installs a maker for each window at start
// (InstallWindowOpeners), and a test installs those it opens, or a stand-in.
#include <QMetaType>
#include <functional>

class QorForm;
class QWidget;

namespace qor {

enum class Window {
    FileChooser,
    CharacterChooser,
    BaseEditor,
    SkillsEditor,
    SpellsEditor,
    ItemEditor,
    SettingsDialog,
};
constexpr int WindowCount = 7;

// The editor of editing area 0 to 3 of the character chooser (base
// statistics, skills, spells, items).
Window EditorOfArea(int area);
bool IsEditor(Window w);

// Makes the window in its design state; the registry runs its load.
using WindowMaker = std::function<QorForm*()>;
// Installs the maker of `w` and returns the one it replaces.
WindowMaker SetWindowMaker(Window w, WindowMaker make);

// Opens `next` in SharedWindowState as it stands, with no window left: made,
// loaded, placed in the middle of the screen and shown. An editor's caption
// becomes "Quorlin - Editing: " and CharacterName once it is shown. Null when
// the window went during its own load.
QorForm* OpenWindow(Window next);

// The hand-over from `from` to `next`: SharedWindowState becomes the window
// state of `from` (the title, no form, passes none: the file chooser takes
// the stored one), `next` opens as above, and `from` is unloaded unless it
// went already. Returns the window opened, or null.
QorForm* HandOver(QWidget* from, Window next);

// Unloads now the window that the hand-over under way is leaving, as the
// item editor's load does before it opens the scenario database; the
// hand-over does not unload it a second time. Nothing when no hand-over is
// under way.
void UnloadWindowLeft();

// The settings dialog over `caller`: the caller is disabled and recorded in
// SettingsCaller, then the dialog loads and shows itself. The dialog enables
// the caller again when it closes, by Done or in any other way.
QorForm* OpenSettings(QorForm* caller);

}  // namespace qor

Q_DECLARE_METATYPE(qor::Window)
