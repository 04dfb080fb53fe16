#include "forms/gui/caption_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace qor {

QFont CaptionFont(int pointSize) {
    QFont font;
    if (QFontDatabase::hasFamily(QStringLiteral("Kelmscott"))) {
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
