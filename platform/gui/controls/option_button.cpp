#include "platform/gui/controls/option_button.h"

#include <QButtonGroup>
#include <QFocusEvent>

namespace platform {

namespace {

// The group of the option buttons of one container. Qt's own exclusivity
// among siblings also reaches the buttons of frames inside the container,
// so each container gets an explicit group.
QButtonGroup* groupOf(QWidget* container) {
    static const char* const name = "platform::OptionButton group";
    for (QButtonGroup* g : container->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (g->objectName() == QLatin1String(name)) return g;
    }
    auto* group = new QButtonGroup(container);
    group->setObjectName(QLatin1String(name));
    group->setExclusive(true);
    return group;
}

}  // namespace

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    if (parent) groupOf(parent)->addButton(this);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on) return;
        // The Tab key reaches a group at its selected option only; Qt sets
        // this up only once a button of the group has had the focus.
        if (QButtonGroup* g = group()) {
            for (QAbstractButton* b : g->buttons()) {
                const int policy = b->focusPolicy();
                b->setFocusPolicy(
                    static_cast<Qt::FocusPolicy>(b == this ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
            }
        }
        Q_EMIT Click();
    });
}

void OptionButton::select() {
    if (isChecked()) {
        Q_EMIT Click();
    } else {
        setChecked(true);
    }
}

bool OptionButton::setFocusByCode() {
    if (!isVisibleTo(window()) || !isEnabled() || !window()->isVisible()) return false;
    // The window's focus control keeps the focus while the window is inactive.
    const bool had = window()->focusWidget() == this;
    setFocus(Qt::OtherFocusReason);
    if (!had && !hasFocus()) receiveFocus();
    return true;
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    receiveFocus();
}

void OptionButton::receiveFocus() {
    if (!isChecked()) setChecked(true);
    Q_EMIT GotFocus();
}

}  // namespace platform
