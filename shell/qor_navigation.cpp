/*
 * Hands over between windows by recording the state of the form being left, then either unloading
 * it or opening an editor in that same state.
 */
#include "shell/qor_navigation.h"

#include "editors/qor_base.h"
#include "editors/qor_skills.h"
#include "editors/qor_spells.h"
#include "items/qor_item.h"
#include "shell/qor_form.h"
#include "shell/settings_values.h"

namespace qor {

// Until the choosers exist these only close the editor.
void ShowCharacterChooser(QorForm* from) {
    SharedWindowState = from->windowStateNumber();
    from->Unload();
}

void ShowFileChooser(QorForm* from) {
    SharedWindowState = from->windowStateNumber();
    from->Unload();
}

// Leaves `from` loaded and returns the editor already shown. The state is applied before Form_Load
// and show().
QorForm* OpenArea(int area, QorForm* from) {
    SharedWindowState = from->windowStateNumber();
    QorForm* editor = nullptr;
    switch (area) {
    case 0: editor = new Qor_base; break;
    case 1: editor = new Qor_skills; break;
    case 2: editor = new Qor_spells; break;
    // Area 3 lands here, and so does a number out of range.
    default: editor = new Qor_item; break;
    }
    editor->applyWindowState(SharedWindowState);
    editor->Form_Load();
    editor->show();
    return editor;
}

}  // namespace qor
