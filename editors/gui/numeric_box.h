#pragma once
// A numeric box of the attribute editors (platform::TextBox: Enter reported
// to the box's array instead of typed): right-aligned, "0" until loaded. A
// click that gives the box the focus leaves its whole text selected, as the
// box's GotFocus selects it.
#include "platform/gui/controls/text_box.h"

class NumericBox : public platform::TextBox {
    Q_OBJECT
public:
    explicit NumericBox(QWidget* parent);

protected:
    void selectAfterFocusClick() override { selectWholeText(); }
};
