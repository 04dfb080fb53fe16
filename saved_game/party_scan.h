#pragma once
// Finding the party at the end of a saved game. Nothing in the file gives its
// size: 584-byte records are counted back from the end for as long as their
// seven Name bytes are all valid, and the user settles every doubtful record.
#include <QByteArray>
#include <QString>

namespace qor {

// The question asked at the first invalid Name byte of candidate record i,
// n = i - 1 being the members found so far.
QString PartyQuestion(int n);

// The party size (0 to 6) that the scan of the image finds, asking its
// questions through platform::MsgBox; -1 when a record to be tested would
// start before the first byte of the image.
int ScanParty(const QByteArray& image);

}  // namespace qor
