#pragma once
// The options kept between runs, read once at start-up and stored only when
// the user leaves through Exit or Save & Exit. Flags are stored inverted:
// "0" means true, "1" false.
#include <QString>

#include "platform/settings_store.h"

namespace qor {

extern QString SavedGamePath;      // saved-game directory
extern QString GamePath;           // game directory ending in "\", or " " when none was found
extern QString ScenarioExtension;  // ".gld" or ".dbs"
extern int SharedWindowState;      // 0 normal, 1 minimized, 2 maximized
extern QString NewItemQuantity;    // "250", "0" (unlimited) or "1" to "250"
extern bool KeepEquipped;
extern bool PortraitsByProfession;
extern bool SortAlphabetically;
extern QString FilePattern;

QString ReadSetting(const QString& key, const QString& defaultText);  // section "Startup"
// Several keys, each with its default, in one reading of the store.
QList<QString> ReadSettings(const platform::StoreTexts& keysAndDefaults);
bool WriteSetting(const QString& key, const QString& text);  // false: not stored
bool WriteSettings(const platform::StoreTexts& texts);       // in one go; false: not stored
bool SettingToFlag(const QString& text);
QString FlagToSetting(bool flag);

// Initial values of a run, before the settings are read (empty texts, 0, false).
void ResetSettingsValues();

}  // namespace qor
