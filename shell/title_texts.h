#pragma once
// The texts of the title screen: the About message and the hidden texts
// behind parts of the picture.
#include <QList>
#include <QString>

namespace qor {

// Sixteen lines, each followed by a line feed, and one more line feed.
QString AboutMessage();

struct HiddenText {
    const char* spot;  // the hot spot that shows it
    QString text;
    int top, left;      // design twips of the label
    int height, width;  // design twips, 0 where the click leaves the size as it is
};

const QList<HiddenText>& HiddenTexts();
const HiddenText* HiddenTextOf(const char* spot);

}  // namespace qor
