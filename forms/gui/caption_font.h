#pragma once
// The font of the member names and the editors' captions: "Kelmscott" where
// it is installed, else a bold serif face of the same size.
#include <QFont>

namespace qor {
QFont CaptionFont(int pointSize = 12);
}
