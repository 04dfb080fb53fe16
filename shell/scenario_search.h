#pragma once
// Finding the game's scenario database: SCENARIO.GLD (Wizardry Gold) or
// SCENARIO.DBS (Crusaders of the Dark Savant) in a fixed list of places.
#include <QString>

namespace qor {

enum class ScenarioHit { Hit, Miss, Failed };

// The first file whose name matches the pattern (a directory part and a name
// that may hold "*"), matched without regard to case: a hit when the name
// found, in upper case, contains the marker. A folder that does not exist is
// a miss; a search on a drive that is not ready is Failed.
ScenarioHit ScenarioHitTest(const QString& pattern, const QString& marker);

// The start-up search. Sets GamePath and ScenarioExtension from the first
// place that hits; when none does, or a search fails, GamePath becomes " "
// and the user is told. Returns whether a database was found.
bool ScenarioSearch();

// The message of a search that found nothing.
QString ScenarioNotFoundMessage();

// A game directory typed by the user (ending in "\" or ":"): SCENARIO.gld
// there, then SCENARIO.dbs. On a hit GamePath becomes the directory and
// ScenarioExtension the database's extension; otherwise nothing changes.
bool TestGameDirectory(const QString& directory);

}  // namespace qor
