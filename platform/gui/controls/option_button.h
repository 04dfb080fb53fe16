#pragma once
// An option button as the forms know it: the option buttons of one container
// (the parent given at construction) form a group of which one is selected. An option becomes the selected one,
// and raises Click, when code selects it (select()) and when it receives the
// focus, be it by a click, by the arrow keys within its group or by code
// (setFocusByCode()).
//
// GotFocus follows the focus between controls of the window only: the focus
// coming back with the window's activation (after a message box, say) raises
// neither GotFocus nor Click.
#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);

    // Value = True: selected, and Click raised, also when it already was.
    void select();
    bool value() const { return isChecked(); }

    // SetFocus: false when the button cannot take the focus (hidden or
    // disabled). When its window is not active yet, the focus arrives only
    // with the activation; the button then gets the focus's effects at once.
    bool setFocusByCode();

Q_SIGNALS:
    void Click();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void receiveFocus();
};

}  // namespace platform
