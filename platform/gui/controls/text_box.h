#pragma once
// A one-line text box as the forms' own platform has it, for forms whose
// handlers expect its ways: Enter is reported (enterPressed) instead of
// typed, and the selection that the box's GotFocus makes on the way in
// survives the click that gave the box the focus. There, keys sent from
// GotFocus act after that click; here the click would put the caret where
// it landed and drop the selection, so the box makes it again once the
// press is through (selectAfterFocusClick).
#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // Home, then Shift+End: the whole text selected, the caret at its end.
    void selectWholeText();

Q_SIGNALS:
    void enterPressed();

protected:
    // What the box's GotFocus selects, made again after the press of the
    // click that gave the box the focus.
    virtual void selectAfterFocusClick() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selectAfterPress_ = false;
};

}  // namespace platform
