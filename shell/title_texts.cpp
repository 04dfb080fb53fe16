/*
 * Supplies the title screen's wording: one message joined from lines, and a table that pairs hot
 * spots with a text and the label's place. The table is built on the first call and then shared,
 * so the pointers HiddenTextOf gives out stay valid between calls. Spots are matched by name
 * alone, without the index that the layout table uses.
 */
#include "shell/title_texts.h"

#include <cstring>

namespace qor {

namespace {
// The label wraps at blanks, so a run of blanks is how these texts start a
// new line or indent one.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }
}  // namespace

QString AboutMessage() {
    // An empty entry becomes a blank line, because the loop below ends each entry with a line
    // feed.
    const QStringList lines = {
        QStringLiteral("Quorlin Version ") + QStringLiteral(QUORLIN_VERSION) +
            QStringLiteral(" for Wizardry(r) 7 saved games"),
        QStringLiteral("Copyright (c) 2026 the Quorlin developers"),
        QString(),
        QStringLiteral("For more information send email to:"),
        QString(),
        QStringLiteral("(no address here - the README file that comes with Quorlin tells more)"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Wizardry(r) 7 refers to either the Wizardry(r) Gold or"),
        QStringLiteral("Crusaders of the Dark Savant(c) versions of the Wizardry(r) series"),
        QString(),
        QStringLiteral("Wizardry(r) is a registered trademark of Sir-Tech Software, Inc."),
        QStringLiteral("Wizardry(r) Gold is copyright Sir-Tech Software, Inc."),
        QStringLiteral("Crusaders of the Dark Savant(c) is copyright Sir-Tech"),
        QStringLiteral("Software, Inc."),
    };
    QString text;
    for (const QString& line : lines) text += line + QLatin1Char('\n');
    return text + QLatin1Char('\n');
}

const QList<HiddenText>& HiddenTexts() {
    // The numbers are top, left, height, width, in that order. The knight's texts set a height of
    // 735 and keep the width; Cane and Eyes set a width and keep the height. The runs of blanks
    // are tuned to the label's width, so a change of width or font moves the line breaks.
    static const QList<HiddenText> texts = {
        {"Seven", QStringLiteral("There are seven 'Easter Eggs'.  Well, actually eight - if you count this one."), 1320,
         8888, 0, 0},
        {"KnightHead", QStringLiteral("Bring us a shrubbery!  Ni! Ni! Ni!"), 2280, 2280, 735, 0},
        {"KnightBody", QStringLiteral("Get that useless thing away from me."), 2280, 2280, 735, 0},
        {"Ring", QStringLiteral("Looking for those items you just can't get in Wizardry(r) 7?"), 5160, 3360, 0, 0},
        {"Sword",
         QStringLiteral("Aren't you tired of opening Gorror's Chests looking for") + Blanks(5) +
             QStringLiteral("an Excaliber?") + Blanks(2) + QStringLiteral("Or") + Blanks(5) +
             QStringLiteral("just want a spare one?"),
         720, 5280, 0, 0},
        {"Cane",
         QStringLiteral("Now any character can wield the mighty Cane of Corpus") + Blanks(35) +
             QStringLiteral("(or at least appear to)"),
         4920, 360, 0, 2775},
        {"Lodestone",
         Blanks(7) + QStringLiteral("Paluke's latest") + Blanks(13) + QStringLiteral("advertisement:") + Blanks(57) +
             QStringLiteral("A Free") + Blanks(24) + QStringLiteral("LodeStone") + Blanks(20) +
             QStringLiteral("with every") + Blanks(22) + QStringLiteral("purchase!"),
         4920, 1560, 0, 0},
        {"Eyes",
         QStringLiteral("Looking for more help, or have an idea to share?") + Blanks(24) +
             QStringLiteral("Read the README file that comes with Quorlin.") + Blanks(24) +
             QStringLiteral("It tells where to look."),
         6120, 8400, 0, 3495},
    };
    return texts;
}

// Compares the characters, not the pointers. Both parts of Sword share one text, and a spot
// without one, such as AboutImg, gives null, which the caller has to check.
const HiddenText* HiddenTextOf(const char* spot) {
    for (const HiddenText& t : HiddenTexts())
        if (std::strcmp(t.spot, spot) == 0) return &t;
    return nullptr;
}

}  // namespace qor
