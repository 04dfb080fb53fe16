/*
 * Puts the program-wide key handling on the application once, then gives each window the
 * behaviours its flags ask for. The two steps meet in installedOn(), which remembers the
 * application already served: a window set up before that, or under another application, ends the
 * program. The focus rule and the press guard are handed back, since the caller has to register
 * controls with them.
 */
#include "platform/gui/behaviours.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "platform/gui/behaviours/active_when_shown.h"
#include "platform/gui/behaviours/disabled_text.h"
#include "platform/gui/behaviours/never_minimized.h"
#include "platform/gui/behaviours/program_keys.h"

namespace platform {

namespace {
// A QPointer turns null when the application is destroyed, so a later one, even at the same
// address, is served anew.
QPointer<QApplication>& installedOn() {
    static QPointer<QApplication> app;
    return app;
}
}  // namespace

void InstallProgramBehaviours(QApplication& app) {
    if (installedOn() == &app) return;
    installProgramKeys(app);
    installedOn() = &app;
}

WindowBehaviourParts InstallWindowBehaviours(QWidget* window, WindowBehaviours behaviours) {
    if (!installedOn() || installedOn() != qApp)
        qFatal("A window was built before platform::InstallProgramBehaviours ran");
    WindowBehaviourParts parts;
    if (behaviours & WindowBehaviour::ActiveWhenShown) activateWhenShown(window);
    if (behaviours & WindowBehaviour::GreyDisabledText) greyDisabledText(window);
    if (behaviours & WindowBehaviour::FocusEvents) parts.focusRule = new FocusRule(window);
    if (behaviours & WindowBehaviour::NeverMinimized) keepFromMinimizing(window);
    if (behaviours & (WindowBehaviour::PressesGiveFocusFirst | WindowBehaviour::DoubleClicksGiveFocusFirst)) {
        // Either flag makes the one guard; with both set, double clicks are guarded too.
        const bool doubleClicks = behaviours.testFlag(WindowBehaviour::DoubleClicksGiveFocusFirst);
        parts.presses =
            new PressGuard(window, doubleClicks ? PressGuard::DoubleClicks::Guard : PressGuard::DoubleClicks::Pass);
    }
    return parts;
}

}  // namespace platform
