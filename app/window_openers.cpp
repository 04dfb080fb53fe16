/*
 * Fills the window registry with one maker function for each Window value listed below, so that
 * code holding only such a value can have the form created.
 */
#include "app/window_openers.h"

#include "editors/gui/qor_base.h"
#include "editors/gui/qor_skills.h"
#include "editors/gui/qor_spells.h"
#include "forms/gui/window_registry.h"
#include "items/gui/qor_item.h"
#include "shell/gui/qor_choose_char.h"
#include "shell/gui/qor_choose_file.h"
#include "shell/gui/qor_settings.h"

namespace qor {

namespace {
// Each instantiation is a plain function with the same signature, returning a new form as its base
// QorForm.
template <class Form>
QorForm* Make() {
    return new Form;
}
}  // namespace

void InstallWindowOpeners() {
    SetWindowMaker(Window::FileChooser, Make<Qor_choose_file>);
    SetWindowMaker(Window::CharacterChooser, Make<Qor_choose_char>);
    SetWindowMaker(Window::BaseEditor, Make<Qor_base>);
    SetWindowMaker(Window::SkillsEditor, Make<Qor_skills>);
    SetWindowMaker(Window::SpellsEditor, Make<Qor_spells>);
    SetWindowMaker(Window::ItemEditor, Make<Qor_item>);
    SetWindowMaker(Window::SettingsDialog, Make<Qor_settings>);
}

}  // namespace qor
