#pragma once
// A member's Name as the character chooser shows it.
#include <QByteArray>
#include <QString>

namespace qor {

// Seven raw bytes, each shown as the character it is in the Windows Western
// code page. A zero byte ends the name for display (the record keeps it).
QString NameText(const QByteArray& nameBytes);

// The Name of member m of the loaded party, read at PartyStart + 584 m; empty
// when the image does not hold that member.
QString MemberName(int member);
// PortraitNumber and Profession of member m, -1 when the image does not hold it.
int MemberPortraitNumber(int member);
int MemberProfession(int member);

}  // namespace qor
