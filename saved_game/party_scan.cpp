#include "saved_game/party_scan.h"

#include <QString>

#include "platform/messages.h"
#include "saved_game/saved_game_image.h"

namespace qor {
namespace {

// The valid Name bytes: the game's own character set of capitals, digits and
// a few signs, and three bytes above 127 that it uses for special letters.
constexpr bool validNameByte(unsigned b) {
    return b == 0 || b == 32 || b == 35 || (b >= 41 && b <= 43) || b == 45 || (b >= 47 && b <= 59) || b == 61 ||
           (b >= 63 && b <= 95) || b == 158 || b == 183 || b == 252;
}

bool allNameBytesValid(const QByteArray& image, qint64 start) {
    for (int k = 0; k < record::Name.width; ++k)
        if (!NameByteTest(static_cast<unsigned char>(image.at(start + record::Name.at(k))))) return false;
    return true;
}

}  // namespace

bool NameByteTest(unsigned char b) { return validNameByte(b); }

QString PartyQuestion(int n) {
    return QStringLiteral(" It appears you only have %1 character(s) - Is this correct?").arg(n);
}

int ScanParty(const QByteArray& image) {
    const qint64 length = image.size();
    for (int i = 1; i <= MaxPartySize; ++i) {
        const qint64 start = length - qint64{CharacterRecordSize} * i;  // 0-based
        if (start < 0) return -1;
        if (allNameBytesValid(image, start)) continue;
        if (platform::MsgBox(PartyQuestion(i - 1), platform::StyleYesNo) == platform::Answer::Yes) return i - 1;
    }
    return MaxPartySize;
}

}  // namespace qor
