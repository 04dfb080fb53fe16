/*
 * Maps the process's working folder to a drive path, then makes that drive and then that directory
 * current.
 */
#include "shell/launch_directory.h"

#include <QDir>

#include "platform/drives.h"

namespace qor {

void EnterLaunchDirectory() {
    const QString here = platform::drives::fromNative(QDir::currentPath());
    // Text shorter than "C:" names no drive.
    if (here.size() < 2) return;
    if (!platform::drives::setCurrentDrive(here.at(0))) return;
    platform::drives::changeDirectory(here);
}

}  // namespace qor
