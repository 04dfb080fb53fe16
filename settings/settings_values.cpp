/*
 * Holds the option variables of a run and passes store reads and writes on to the platform under
 * one section name. Nothing here fills the variables from the store: LoadSettings assigns them and
 * StoreSettings reads them back, with the flags going through SettingToFlag and FlagToSetting.
 */
#include "settings/settings_values.h"

#include "platform/settings_store.h"
#include "saved_game/check_number.h"

namespace qor {

QString SavedGamePath;
QString GamePath;
QString ScenarioExtension;
int SharedWindowState = 0;
QString NewItemQuantity;
bool KeepEquipped = false;
bool PortraitsByProfession = false;
bool SortAlphabetically = false;
QString FilePattern;

namespace {
const QString kSection = QStringLiteral("Startup");
}

QString ReadSetting(const QString& key, const QString& defaultText) {
    return platform::ReadStoreText(kSection, key, defaultText);
}

QList<QString> ReadSettings(const platform::StoreTexts& keysAndDefaults) {
    return platform::ReadStoreTexts(kSection, keysAndDefaults);
}

bool WriteSetting(const QString& key, const QString& text) { return platform::WriteStoreText(kSection, key, text); }

bool WriteSettings(const platform::StoreTexts& texts) { return platform::WriteStoreTexts(kSection, texts); }

// Only a text that reads as exactly 1 is false: "", "0", "2", " 1.5" and
// words are all true. A number too large to read is no 1 either.
bool SettingToFlag(const QString& text) {
    const std::optional<double> n = ReadNumber(text);
    return !(n && *n == 1.0);
}

// Undoes SettingToFlag: true gives "0", which reads back as true.
QString FlagToSetting(bool flag) { return flag ? QStringLiteral("0") : QStringLiteral("1"); }

// Not the store's defaults: with no EquipFlag stored, LoadSettings reads "0" and KeepEquipped
// becomes true.
void ResetSettingsValues() {
    SavedGamePath.clear();
    GamePath.clear();
    ScenarioExtension.clear();
    SharedWindowState = 0;
    NewItemQuantity.clear();
    KeepEquipped = false;
    PortraitsByProfession = false;
    SortAlphabetically = false;
    FilePattern.clear();
}

}  // namespace qor
