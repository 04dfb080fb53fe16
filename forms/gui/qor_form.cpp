/*
 * Gives windows a shared way to close, to hold their window state, to show a caption and to tile a
 * background. Unload sets a flag and calls close(), so closeEvent can tell the program's own
 * unload from a user's close command. The picture and the settings caller are globals, put back by
 * a reset registered with ResetRun.
 */
#include "forms/gui/qor_form.h"

#include <QCloseEvent>
#include <QPainter>

#include "forms/ask_save_on_close.h"
#include "forms/run_state.h"

namespace qor {
RunPicture BackgroundPicture;
QPointer<QWidget> SettingsCaller;

namespace {
void ResetWindowsState() {
    BackgroundPicture = QPixmap();
    SettingsCaller = nullptr;
}
// Its value is never read; initializing it is what registers the reset.
const bool resetRegistered = AddRunReset(ResetWindowsState);
}  // namespace
}  // namespace qor

namespace {
// What every window of the program has.
constexpr platform::WindowBehaviours EveryWindow = platform::WindowBehaviour::ActiveWhenShown |
                                                   platform::WindowBehaviour::GreyDisabledText |
                                                   platform::WindowBehaviour::FocusEvents;
}  // namespace

QorForm::QorForm(platform::WindowBehaviours own)
    : behaviours_(platform::InstallWindowBehaviours(this, EveryWindow | own)) {
    setAttribute(Qt::WA_DeleteOnClose);
}

QorForm::~QorForm() = default;

void QorForm::Unload() {
    // Must come before close(), which runs closeEvent, where the flag is read.
    unloading_ = true;
    close();
}

int QorForm::windowStateNumber() const {
    // Minimized is tested first, so a window both minimized and maximized counts as 1.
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
    // Qt shows a doubled mark as one literal mark: "A[*]" is set as "A[*][*]".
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
