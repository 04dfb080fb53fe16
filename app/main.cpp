/*
 * Sets the application's identity and process-wide hooks, then creates the title window on the
 * heap, loads it and stays in the event loop until Qt quits.
 */
#include <QApplication>

#include "app/window_openers.h"
#include "platform/gui/behaviours.h"
#include "platform/gui/message_box.h"
#include "shell/launch_directory.h"
#include "shell/gui/qor_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORLIN_VERSION));
    platform::InstallProgramBehaviours(app);
    platform::installMessageBoxes();
    qor::EnterLaunchDirectory();
    // Comes before the title's Form_Load, so the makers are registered before window code runs.
    qor::InstallWindowOpeners();

    // The title window starts the run; the program ends with its last window.
    auto* title = new Qor_main;
    title->Form_Load();
    return app.exec();
}
