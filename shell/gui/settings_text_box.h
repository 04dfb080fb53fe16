#pragma once
// A one-line text box of the settings dialog (platform::TextBox: Enter
// reported, the selection made on the way in kept through the click that
// gave the focus). Text set by the program leaves the caret at the start;
// the dialog's GotFocus selects from the caret to the end, so after a click
// that is from where the click put the caret; entering by Tab keeps the
// caret where it was.
#include "platform/gui/controls/text_box.h"

namespace qor {

class SettingsTextBox : public platform::TextBox {
    Q_OBJECT
public:
    explicit SettingsTextBox(QWidget* parent = nullptr);

    // Text = ...: the caret goes to the start.
    void setBoxText(const QString& text);
    // Shift+End: from the caret to the end of the text.
    void selectToEnd();

protected:
    void selectAfterFocusClick() override { selectToEnd(); }
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace qor
