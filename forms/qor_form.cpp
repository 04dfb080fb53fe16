/*
 * Holds the behaviour shared by windows, from keyboard helpers set up at construction to closing
 * and painting. A close passes through closeEvent, which either lets an Unload through or leaves
 * the decision to QueryUnload, which a window may override.
 */
#include "forms/qor_form.h"

#include <QCloseEvent>
#include <QPainter>

#include "platform/gui/alt_letters.h"
#include "platform/gui/button_keys.h"
#include "saved_game/saved_game_image.h"

namespace qor {
RunPicture BackgroundPicture;
QPointer<QWidget> SettingsCaller;
}  // namespace qor

QorForm::QorForm(QWidget* parent) : QWidget(parent), focusRule_(new platform::FocusRule(this)) {
    // Qt deletes the window after an accepted close, so a pointer kept beyond that must be a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    new platform::ButtonKeys(this);
    platform::keepAltLettersOutOfTextBoxes();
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
    // The program's own unload passes even while the window is disabled.
    if (!unloading_ && !isEnabled()) {
        event->ignore();
        return;
    }
    // The flag is tested first, so QueryUnload and its question are skipped during an Unload.
    if (unloading_ || QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void QorForm::paintEvent(QPaintEvent* event) {
    if (paintsBackground_ && !qor::BackgroundPicture.isNull()) {
        // The painter's block ends it before the base class handles the same event.
        QPainter p(this);
        p.drawTiledPixmap(rect(), qor::BackgroundPicture.pixmap());
    }
    QWidget::paintEvent(event);
}
