#include "platform/gui/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/gui/behaviours/never_minimized.h"
#include "platform/messages.h"

namespace platform {
namespace {

// A Yes/No question has no way out but its two buttons, as on Windows:
// Escape and the close box do nothing.
class QuorlinBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool mustAnswer = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (mustAnswer && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (mustAnswer && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton escape;  // NoButton: the box must be answered
};

ButtonSet buttonsOf(int style) {
    switch (style & 7) {
    case 1: return {{QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel};
    case 3: return {{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel};
    case 4: return {{QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoButton};
    default: return {{QMessageBox::Ok}, QMessageBox::Ok};
    }
}

Answer answerOf(QMessageBox::StandardButton b, const ButtonSet& set) {
    switch (b) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default:
        // Closed some other way (the application quitting): the safe answer.
        if (set.escape == QMessageBox::Ok) return Answer::Ok;
        if (set.escape == QMessageBox::Cancel) return Answer::Cancel;
        return Answer::No;
    }
}

// The window whose activation a closed box gave back last.
QPointer<QWidget>& windowGivenBack() {
    static QPointer<QWidget> window;
    return window;
}

// The window a box is shown over: the active one. From Qt 6.5 on giving a
// window its activation back is a request that the window system answers
// through the event loop, so right after a box closes no window is active
// yet: a second box in one handler (a question after a message) is shown
// over the window the first one gave back, else it would stand on its own
// and give nothing back when it closes.
QWidget* windowUnderBox() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* window = windowGivenBack();
    return window && window->isVisible() ? window : nullptr;
}

// Without a window manager (offscreen, a bare X server) nothing activates the
// window under a closed box again, and its focus is then lost for good. The
// focus control is the window's own at once; it has the keyboard once the
// window is active.
void giveBackFocus(const QPointer<QWidget>& window, const QPointer<QWidget>& focus) {
    if (!window || !window->isVisible()) return;
    windowGivenBack() = window;
    window->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#endif
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

Answer showBox(const QString& text, int style) {
    QPointer<QWidget> window = windowUnderBox();
    QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    const ButtonSet set = buttonsOf(style);
    QMessageBox::StandardButton clicked = QMessageBox::NoButton;
    // On the heap and guarded: the window it is shown over owns it and could
    // go while the box waits.
    QPointer<QuorlinBox> box =
        new QuorlinBox(iconOf(style), QStringLiteral("Quorlin"), text, QMessageBox::NoButton, window);
    // The text is shown as written, never read as markup ("<" in a file name).
    box->setTextFormat(Qt::PlainText);
    keepFromMinimizing(box);
    QList<QPushButton*> added;
    for (QMessageBox::StandardButton b : set.buttons) added.append(box->addButton(b));
    const int defaultIndex = (style >> 8) & 3;
    box->setDefaultButton(added.value(defaultIndex, added.first()));
    if (set.escape != QMessageBox::NoButton)
        box->setEscapeButton(box->button(set.escape));
    else
        box->mustAnswer = true;
    box->exec();
    if (box) {
        if (QAbstractButton* b = box->clickedButton()) clicked = box->standardButton(b);
        delete box;
    }
    giveBackFocus(window, focus);
    return answerOf(clicked, set);
}

}  // namespace

void installMessageBoxes() { setAnswerer(showBox); }

}  // namespace platform
