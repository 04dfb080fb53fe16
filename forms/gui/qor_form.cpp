#include "forms/gui/qor_form.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPalette>

#include "platform/gui/behaviours/active_when_shown.h"
#include "platform/gui/behaviours/alt_letters.h"
#include "platform/gui/behaviours/button_keys.h"
#include "forms/ask_save_on_close.h"

namespace qor {
RunPicture BackgroundPicture;
QPointer<QWidget> SettingsCaller;
}  // namespace qor

QorForm::QorForm(QWidget* parent) : QWidget(parent), focusRule_(new platform::FocusRule(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    new platform::ButtonKeys(this);
    platform::activateWhenShown(this);
    platform::keepAltLettersOutOfTextBoxes();
    // Disabled text in the grey that Windows uses for it: the style's own
    // light grey vanishes on the grey background picture.
    QPalette pal = palette();
    const QColor grayText(0x80, 0x80, 0x80);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, grayText);
    setPalette(pal);
}

QorForm::~QorForm() = default;

void QorForm::Unload() {
    unloading_ = true;
    close();
}

int QorForm::windowStateNumber() const {
    if (windowState() & Qt::WindowMinimized) return 1;
    if (windowState() & Qt::WindowMaximized) return 2;
    return 0;
}

void QorForm::applyWindowState(int state) {
    switch (state) {
    case 1: setWindowState(Qt::WindowMinimized); break;
    case 2: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

void QorForm::showInState(int state) {
    applyWindowState(state);
    show();
}

void QorForm::setCaption(const QString& text) {
    QString escaped = text;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(escaped);
}

bool QorForm::QueryUnload() { return qor::AskSaveOnClose(); }

void QorForm::closeEvent(QCloseEvent* event) {
    if (!unloading_ && !isEnabled()) {
        event->ignore();
        return;
    }
    if (unloading_ || QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void QorForm::paintEvent(QPaintEvent* event) {
    if (paintsBackground_ && !qor::BackgroundPicture.isNull()) {
        QPainter p(this);
        p.drawTiledPixmap(rect(), qor::BackgroundPicture.pixmap());
    }
    QWidget::paintEvent(event);
}
