#include "platform/gui/behaviours/program_keys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace platform {

namespace {

bool isEnter(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier);
}

// The focused command button of one of the program's windows; a button of a
// dialog of Qt's own is left to the dialog.
QPushButton* focusedCommandButton(QObject* receiver) {
    auto* button = qobject_cast<QPushButton*>(receiver);
    if (!button || !button->isEnabled() || !button->isVisible()) return nullptr;
    QWidget* window = button->window();
    if (window->focusWidget() != button || qobject_cast<QDialog*>(window)) return nullptr;
    return button;
}

// Alt+letter in a text box: the letter a line edit would type.
bool isAltLetterInTextBox(QObject* receiver, const QKeyEvent* key) {
    if (!qobject_cast<QLineEdit*>(receiver)) return false;
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier)) return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

class ProgramKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            QPushButton* button = focusedCommandButton(watched);
            if (!button) return false;
            if (!key->isAutoRepeat()) button->click();
            return true;
        }
        return isAltLetterInTextBox(watched, key);
    }
};

}  // namespace

void installProgramKeys(QApplication& app) {
    static QPointer<ProgramKeys> installed;
    if (installed && installed->parent() == &app) return;
    installed = new ProgramKeys(&app);
    app.installEventFilter(installed);
}

}  // namespace platform
