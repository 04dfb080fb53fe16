#pragma once
// Bitmaps by name from the program's own resources (":/bitmaps/<NAME>.png"),
// names matched without regard to case, and picture files from disk.
#include <QPixmap>
#include <QString>

namespace platform {
// Null pixmap when there is no bitmap of that name.
QPixmap LoadResPicture(const QString& name);
// A picture file by native path; null when missing or not a picture.
QPixmap LoadPictureFile(const QString& nativePath);
}  // namespace platform
