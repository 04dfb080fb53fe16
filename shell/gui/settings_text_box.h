#pragma once
// A one-line text box of the settings dialog, behaving as the dialog's
// handlers expect of a text box: text set by the program leaves the caret at
// the start; Enter is reported instead of typed; and the selection made on
// the way in ("from the caret to the end") follows the caret a click puts
// down, as keys sent from GotFocus act after the click that gave the focus.
#include <QLineEdit>

namespace qor {

class SettingsTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit SettingsTextBox(QWidget* parent = nullptr);

    // Text = ...: the caret goes to the start.
    void setBoxText(const QString& text);
    // Shift+End: from the caret to the end of the text.
    void selectToEnd();
    // Home, then Shift+End: the whole text.
    void selectWholeText();

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selectAfterPress_ = false;
};

}  // namespace qor
