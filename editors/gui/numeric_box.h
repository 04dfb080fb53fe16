#pragma once
// A numeric box of the attribute editors: right-aligned, "0" until loaded;
// Enter is reported to the box's array instead of being typed, and a click
// that gives the box the focus leaves its whole text selected.
#include <QLineEdit>

class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    NumericBox(int index, QWidget* parent);
    int index() const { return index_; }
    // Home, then Shift+End: the whole text selected, the cursor at its end.
    void selectWholeText();

Q_SIGNALS:
    void enterPressed(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int index_;
    bool selectAfterPress_ = false;
};
