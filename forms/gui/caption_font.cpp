#include "forms/gui/caption_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace qor {

namespace {

// Asked once: the font database looks the family up anew on every call, and
// the fonts installed do not change while the program runs.
bool KelmscottInstalled() {
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Kelmscott"));
    return installed;
}

}  // namespace

QFont CaptionFont(int pointSize) {
    QFont font;
    if (KelmscottInstalled()) {
        font.setFamily(QStringLiteral("Kelmscott"));
    } else {
        const QStringList families = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                      QStringLiteral("Times New Roman"), QStringLiteral("serif")};
        font.setFamilies(families);
        font.setStyleHint(QFont::Serif);
    }
    font.setPointSize(pointSize);
    font.setBold(true);
    return font;
}

}  // namespace qor
