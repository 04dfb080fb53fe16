#pragma once
// Answers the next real message box: once it is the active modal widget, its
// title, text, icon and buttons are recorded, the keys pressed on it, and the
// chosen button clicked if the box is still open.
#include <QList>
#include <QMessageBox>
#include <QString>
#include <memory>

#include "support/gui/show_active.h"

struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool stayedOpenAfterKeys = false;
    QWidget* parent = nullptr;   // the window it was shown over
};

class RealBoxAnswer {
public:
    explicit RealBoxAnswer(QMessageBox::StandardButton click, QList<int> keysFirst = {});
    const SeenBox& seen() const { return *seen_; }

private:
    std::shared_ptr<SeenBox> seen_;
};
