#include "settings/settings_load.h"

#include <cmath>

#include "platform/drives.h"
#include "platform/messages.h"
#include "saved_game/check_number.h"
#include "settings/settings_values.h"

namespace qor {

namespace {

// Only the three states a window can have; anything else stored by hand
// ("7", "-1", a word) starts the windows normal.
int WindowStateFromText(const QString& text) {
    const std::optional<double> n = ReadNumber(text);
    if (!n) return 0;
    const double r = std::round(*n);
    if (r == 1.0) return 1;
    if (r == 2.0) return 2;
    return 0;
}

bool EnterSavedGamePath() {
    const QChar drive = SavedGamePath.at(0);
    if (!platform::drives::setCurrentDrive(drive)) return false;
    return platform::drives::changeDirectory(SavedGamePath);
}

}  // namespace

void LoadSettings() {
    // Every key in one reading of the store.
    const QList<QString> stored = ReadSettings({
        {QStringLiteral("SavedGameDir"), QString()},
        {QStringLiteral("QorPath"), QString()},
        {QStringLiteral("QorExtension"), QString()},
        {QStringLiteral("WindowState"), QStringLiteral("0")},
        {QStringLiteral("ItemQuantity"), QStringLiteral("250")},
        {QStringLiteral("EquipFlag"), QStringLiteral("0")},
        {QStringLiteral("CoolPortraits"), QStringLiteral("0")},
        {QStringLiteral("ItemSortBy"), QStringLiteral("1")},
        {QStringLiteral("FileSpec"), QStringLiteral("*.sgm")},
    });
    SavedGamePath = stored.at(0);
    GamePath = stored.at(1);
    ScenarioExtension = stored.at(2);
    SharedWindowState = WindowStateFromText(stored.at(3));
    NewItemQuantity = stored.at(4);
    const QString& equip = stored.at(5);
    const QString& portraits = stored.at(6);
    const QString& sortBy = stored.at(7);
    FilePattern = stored.at(8);

    KeepEquipped = SettingToFlag(equip);
    PortraitsByProfession = SettingToFlag(portraits);
    SortAlphabetically = SettingToFlag(sortBy);

    // A first run has no saved-game directory yet: it stays where the program
    // was started, without a message, and names that place with its drive so
    // that the places found from it later do not move with the current drive.
    if (SavedGamePath.isEmpty()) {
        SavedGamePath = platform::drives::currentDirectory();
        return;
    }
    if (EnterSavedGamePath()) return;
    platform::MsgBox(QStringLiteral("Drive not ready or available"), platform::StyleExclamation);
    SavedGamePath = QStringLiteral("C:\\");
    if (platform::drives::setCurrentDrive(QLatin1Char('C'))) platform::drives::changeDirectory(SavedGamePath);
}

QString WindowStateText(int state) {
    return state >= 0 ? QLatin1Char(' ') + QString::number(state) : QString::number(state);
}

bool StoreSettings(int fileChooserWindowState, const QString& patternText) {
    return WriteSettings({
        {QStringLiteral("QorPath"), GamePath},
        {QStringLiteral("QorExtension"), ScenarioExtension},
        {QStringLiteral("WindowState"), WindowStateText(fileChooserWindowState)},
        {QStringLiteral("ItemQuantity"), NewItemQuantity},
        {QStringLiteral("EquipFlag"), FlagToSetting(KeepEquipped)},
        {QStringLiteral("CoolPortraits"), FlagToSetting(PortraitsByProfession)},
        {QStringLiteral("ItemSortBy"), FlagToSetting(SortAlphabetically)},
        {QStringLiteral("SavedGameDir"), platform::drives::currentDirectory()},
        {QStringLiteral("FileSpec"), patternText},
    });
}

}  // namespace qor
