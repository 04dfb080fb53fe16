/*
 * One filter on the application sees a key press before the line edit it is meant for, and
 * swallows it when Alt would let it type.
 */
#include "platform/gui/behaviours/alt_letters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

namespace {

class AltLetters : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(watched)) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier)) return false;
        const QString text = key->text();
        // True drops the press: Alt+F carries the text "f" and stops here, while Alt+Left carries
        // none and goes on to the box.
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

}  // namespace

void keepAltLettersOutOfTextBoxes() {
    static AltLetters* filter = nullptr;
    if (filter || !qApp) return;
    filter = new AltLetters(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace platform
