#pragma once
// How a desktop knows the program's windows: the icon that every window
// carries in its title bar and task bar (message boxes too), and the name of
// the desktop entry, quorlin.desktop, that desktops match the windows to.
// Set once for the whole run, before the first window is shown.
#include <QIcon>
#include <QString>

namespace qor {

// The desktop entry's name, without ".desktop"; also the icon's name there.
QString DesktopEntryName();
// The program's icon at the sizes that title bars and task bars take, from
// the program's own resources; read on the first call.
const QIcon& ProgramIcon();

void SetProgramIdentity();

}  // namespace qor
