#include "editors/gui/numeric_box.h"

// Enter is not typed into the box: a box that lost the focus to Enter keeps
// the text it was checked with.
NumericBox::NumericBox(QWidget* parent) : platform::TextBox(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(9);
    setFont(f);
}
