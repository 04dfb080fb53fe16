#pragma once
// Every window of the program, opened as the program opens it, on one
// synthetic saved game whose member 1 is chosen and a game folder with a
// scenario database (the item editor's world).
#include <QString>
#include <QTest>

#include "forms/gui/window_registry.h"
#include "items/gui/editor_world.h"

class QorForm;

namespace every_window {

// The windows of the registry. The settings dialog opens over the file
// chooser, by its Settings button.
using Window = qor::Window;
constexpr Window FileChooser = Window::FileChooser;
constexpr Window CharacterChooser = Window::CharacterChooser;
constexpr Window BaseEditor = Window::BaseEditor;
constexpr Window SkillsEditor = Window::SkillsEditor;
constexpr Window SpellsEditor = Window::SpellsEditor;
constexpr Window ItemEditor = Window::ItemEditor;
constexpr Window SettingsDialog = Window::SettingsDialog;

// The class names of the windows, for test tables and messages.
const char* className(Window w);

// Installs the world, every member with a portrait by profession and the
// chosen one with spell points that the spells editor accepts.
void install(EditorWorld& world);

// Opens `w` in an installed world, shown, exposed and active; null when it
// did not open or did not become so (and the running test fails).
QorForm* open(Window w);

// The one window of the program that is open and not unloading, or null
// when there is none (or more than one).
QWidget* onlyOpenWindow();

}  // namespace every_window
