/*
 * Puts drive C, default settings and the shell's windows in place, then leaves the test to add
 * games and files before apply() makes the drive map current and enters C:\SAVES. Files are
 * written and read through the host folder that stands for drive C, so tests compare real bytes on
 * disk.
 */
#include "shell_fixture.h"

#include <QFile>

#include "platform/drives.h"
#include "settings/settings_values.h"
#include "shell/gui/qor_choose_char.h"
#include "shell/gui/qor_choose_file.h"
#include "shell/gui/qor_settings.h"
#include "support/saved_game_builder.h"

ShellFixture::ShellFixture() {
    drives().addDrive('C');
    drives().makeFolder("C:\\SAVES");
    qor::FilePattern = QStringLiteral("*.sgm");
    qor::NewItemQuantity = QStringLiteral("250");
    qor::PortraitsByProfession = true;
    qor::GamePath = QStringLiteral(" ");
    installWindow<Qor_choose_file>(qor::Window::FileChooser);
    installWindow<Qor_choose_char>(qor::Window::CharacterChooser);
    installWindow<Qor_settings>(qor::Window::SettingsDialog);
    for (qor::Window editor :
         {qor::Window::BaseEditor, qor::Window::SkillsEditor, qor::Window::SpellsEditor, qor::Window::ItemEditor})
        installStandIn(editor);
}

void ShellFixture::apply() {
    drives().apply();
    platform::drives::changeDirectory(QStringLiteral("C:\\SAVES"));
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
}

// Returns the host path of the new file, or an empty string when the write fails.
QString ShellFixture::addGame(const QString& name, int members, int length) {
    SavedGameBuilder game(length, members);
    for (int m = 0; m < members; ++m) game.setField(m, qor::record::Profession, std::uint8_t(m));  // with portraits
    const QString path = drives().folderOf('C') + QStringLiteral("/SAVES/") + name;
    return game.writeFile(path) ? path : QString();
}

QByteArray ShellFixture::fileBytes(const QString& relPath) const {
    QFile f(drives().folderOf('C') + QLatin1Char('/') + relPath);
    // A file that cannot be opened reads as empty, so comparing it with a loaded image fails.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
