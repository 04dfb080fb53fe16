#pragma once
// A synthetic saved game with a chosen member, and an editor opened on it the
// way the character chooser opens one: built, loaded, shown, active. On the
// shared window fixture; the character chooser that Done and Cancel hand
// back to is a stand-in.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "forms/gui/qor_form.h"
#include "support/gui/show_active.h"
#include "support/gui/window_fixture.h"
#include "support/saved_game_builder.h"

class EditorFixture : public WindowFixture {
public:
    EditorFixture();

    // Puts the game into the image with member `member` chosen.
    void choose(int member);

    // A field of the chosen member's record as the image holds it now: its
    // bytes, its number (1 to 4 bytes, also by offset and width), the second
    // of its two words.
    QByteArray field(const qor::RecordField& field) const;
    std::uint32_t number(int recordOffset, int n) const;
    std::uint32_t number(const qor::RecordField& field) const;
    std::uint32_t secondWord(const qor::RecordField& words) const;
    int byteOf(const qor::RecordField& field, int k = 0) const;
    // The image as it was chosen, with the given change to the member.
    QByteArray expectedWith(const std::function<void(SavedGameBuilder&)>& change) const;

    SavedGameBuilder game{3000, 3};
    int member = 1;
};

// Opens an editor as the chooser does; null (and a failed test) if it does
// not come up active.
template <class Form>
QPointer<Form> openEditor() {
    auto* form = new Form;
    form->Form_Load();
    if (!showActive(form)) {
        QTest::qFail("editor window never became active", __FILE__, __LINE__);
        return nullptr;
    }
    return QPointer<Form>(form);
}

// Whether the editor has unloaded (Done or Cancel): its deletion is deferred.
bool unloadedForm(QorForm* form, bool gone);
template <class Form>
bool unloaded(const QPointer<Form>& form) {
    return unloadedForm(form.data(), form.isNull()) || form.isNull();
}

// Closes every window left open (the chooser an editor returned to).
inline void closeAllWindows() { WindowFixture::closeAll(); }
