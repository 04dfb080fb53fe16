#pragma once
// The game's scenario database (SCENARIO.GLD of Wizardry Gold, SCENARIO.DBS
// of Crusaders of the Dark Savant), read only for its item records.
//
// The file is GamePath & "scenario" & ScenarioExtension, matched without
// regard to case through the drive layer. Record n (1 to 570) is 72 bytes at
// the 1-based byte position 72 * n + 897: record 1 at 0-based offset 968,
// record 570 at 41936. Nothing else of the file is read.
//
// The file stays open while the item editor is shown: OpenScenario at its
// Load, CloseScenario at its Done and Cancel.
#include <QByteArray>
#include <QString>
#include <optional>

namespace qor {

constexpr int ScenarioRecordSize = 72;
constexpr int ScenarioRecordCount = 570;

// The name the database is opened by: GamePath & "scenario" & ScenarioExtension.
QString ScenarioFileName();

// Opens the database for reading and returns whether it is open (the item
// editor keeps the result as its ScenarioOpen). A GamePath that is empty or
// the one-blank "no database" marker opens nothing and says nothing. A file
// that cannot be opened shows "Unable to access Scenario File" (48) once.
// A database already open is closed first.
bool OpenScenario();

// True while the database is open.
bool ScenarioFileOpen();

// Closes the database; does nothing when it is not open.
void CloseScenario();

// Always exactly 72 bytes. Item numbers outside 1 to 570, or no open
// database: 72 blanks, the file untouched. A record that lies wholly or
// partly beyond the end of a short database, or a read that fails: the bytes
// that could be read, the rest blanks. Never shows a message.
QByteArray ReadItemRecord(int itemNumber);

// The record of an item only when all 72 of its bytes could be read; none
// when the database is not open, the number is outside 1 to 570, or the
// record lies wholly or partly beyond the end of a short file. Blanks put in
// for missing bytes would read as figures and marks the item does not have.
std::optional<QByteArray> ReadWholeItemRecord(int itemNumber);

}  // namespace qor
