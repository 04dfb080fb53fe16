#pragma once
// Item pictures are bitmap files numbered by the item's sub-group: first
// "item_<n>.bmp" in the saved-game directory (SavedGamePath), then the game's
// own "res\bits\items\<n>.bmp" under GamePath. Names are matched without
// regard to case through the drive layer.
#include <QString>

namespace qor {

// The two names tried, as path texts of the drive layer, in order.
QString SavedGamePictureName(int pictureNumber);
QString GamePictureName(int pictureNumber);

// The native path of the first of the two names that is an ordinary file,
// or an empty text when neither is (folders do not count, a drive that is
// not ready finds nothing, a negative number has no picture). Whether the
// file really holds a picture is for the caller to find out when it loads it.
QString FindItemPicture(int pictureNumber);

}  // namespace qor
