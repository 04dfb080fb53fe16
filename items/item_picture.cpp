#include "items/item_picture.h"

#include "platform/drives.h"
#include "settings/settings_values.h"

namespace qor {

QString SavedGamePictureName(int pictureNumber) {
    return SavedGamePath + QStringLiteral("item_") + QString::number(pictureNumber) + QStringLiteral(".bmp");
}

QString GamePictureName(int pictureNumber) {
    return GamePath + QStringLiteral("res\\bits\\items\\") + QString::number(pictureNumber) + QStringLiteral(".bmp");
}

QString FindItemPicture(int pictureNumber) {
    // A slot whose digits do not read as a sub-group has no picture.
    if (pictureNumber < 0) return QString();
    // A picture the player put beside the saved games wins over the game's.
    return platform::drives::firstFile({SavedGamePictureName(pictureNumber), GamePictureName(pictureNumber)});
}

}  // namespace qor
