#include "forms/gui/program_identity.h"

#include <QApplication>

namespace qor {

namespace {
// A title bar's icon is 16 pixels (24 or 32 on a scaled screen), a task
// bar's 32 or 48. The window system is handed every size the icon holds, for
// every window, so the larger ones drawn for the desktop's menu stay out.
constexpr int kIconSides[] = {16, 24, 32, 48};
}  // namespace

QString DesktopEntryName() { return QStringLiteral("quorlin"); }

const QIcon& ProgramIcon() {
    // Read once: Qt decodes each picture as it is added. Kept to the end of
    // the process, as pictures may not outlive the application object.
    static const QIcon* const icon = [] {
        auto* made = new QIcon;
        for (int side : kIconSides)
            made->addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(side).arg(DesktopEntryName()),
                          QSize(side, side));
        return made;
    }();
    return *icon;
}

void SetProgramIdentity() {
    QGuiApplication::setDesktopFileName(DesktopEntryName());
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace qor
