#include "shell/scenario_search.h"

#include "platform/drives.h"
#include "platform/messages.h"
#include "settings/settings_values.h"

namespace qor {

namespace {

enum class Root { None, SavedGames, SavedGamesDrive, Fixed };

struct Place {
    const char* pattern;  // appended to the saved-game directory for Root::SavedGames
    const char* marker;
    Root root;              // where GamePath comes from on a hit
    const char* gamePath;   // fixed GamePath, or the folder after the drive
    const char* extension;  // nullptr: unchanged
};

// In this order: the stored place, then Wizardry Gold before Crusaders of the
// Dark Savant on the saved games' drive and on C, then both on D.
const Place kPlaces[] = {
    {"SCENARIO.*", "SCENARIO", Root::None, nullptr, nullptr},
    {"SCENARIO.gld", ".GLD", Root::SavedGames, nullptr, ".gld"},
    {"\\wizgold\\SCENARIO.gld", ".GLD", Root::SavedGamesDrive, "\\wizgold\\", ".gld"},
    {"c:\\wizgold\\SCENARIO.gld", ".GLD", Root::Fixed, "c:\\wizgold\\", ".gld"},
    {"SCENARIO.dbs", ".DBS", Root::SavedGames, nullptr, ".dbs"},
    {"\\dsavant\\SCENARIO.dbs", ".DBS", Root::SavedGamesDrive, "\\dsavant\\", ".dbs"},
    {"c:\\dsavant\\SCENARIO.dbs", ".DBS", Root::Fixed, "c:\\dsavant\\", ".dbs"},
    {"d:\\wizgold\\SCENARIO.gld", ".GLD", Root::Fixed, "d:\\wizgold\\", ".gld"},
    {"d:\\dsavant\\SCENARIO.dbs", ".DBS", Root::Fixed, "d:\\dsavant\\", ".dbs"},
};

// The drive part of the saved-game directory; a directory without one
// stands for the current drive, which is the one searched.
QString SavedGamesDrive() {
    if (SavedGamePath.size() >= 2 && SavedGamePath.at(1) == QLatin1Char(':')) return SavedGamePath.left(2);
    return QString(platform::drives::currentDrive()) + QLatin1Char(':');
}

QString PatternOf(const Place& place) {
    const QString pattern = QString::fromLatin1(place.pattern);
    switch (place.root) {
    case Root::None: return GamePath + pattern;
    case Root::SavedGames: return SavedGamePath + pattern;
    default: return pattern;
    }
}

void Apply(const Place& place) {
    switch (place.root) {
    case Root::None: return;
    case Root::SavedGames: GamePath = SavedGamePath; break;
    case Root::SavedGamesDrive: GamePath = SavedGamesDrive() + QString::fromLatin1(place.gamePath); break;
    case Root::Fixed: GamePath = QString::fromLatin1(place.gamePath); break;
    }
    ScenarioExtension = QString::fromLatin1(place.extension);
}

}  // namespace

// A folder that is not there is a miss, as for a file search on Windows;
// only a drive that cannot be read makes the search fail.
ScenarioHit ScenarioHitTest(const QString& pattern, const QString& marker) {
    QString found;
    switch (platform::drives::findFirst(pattern, &found)) {
    case platform::drives::Find::Found: return found.toUpper().contains(marker) ? ScenarioHit::Hit : ScenarioHit::Miss;
    case platform::drives::Find::NotFound: return ScenarioHit::Miss;
    case platform::drives::Find::Failed: break;
    }
    const bool hasDrive = pattern.size() >= 2 && pattern.at(1) == QLatin1Char(':');
    const QChar drive = hasDrive ? pattern.at(0) : platform::drives::currentDrive();
    return platform::drives::driveReady(drive) ? ScenarioHit::Miss : ScenarioHit::Failed;
}

QString ScenarioNotFoundMessage() {
    return QStringLiteral(
        "  Unable to find path to 'SCENARIO.GLD' or 'SCENARIO.DBS'\n"
        "  No item pictures or item information will be displayed\n");
}

// Nothing stored (a first run) is no stored place: "SCENARIO.*" alone would
// find the saved-game directory's database and keep the empty path and
// extension, naming no file.
bool ScenarioSearch() {
    for (const Place& place : kPlaces) {
        if (place.root == Root::None && GamePath.isEmpty()) continue;
        const ScenarioHit hit = ScenarioHitTest(PatternOf(place), QString::fromLatin1(place.marker));
        if (hit == ScenarioHit::Hit) {
            Apply(place);
            return true;
        }
        if (hit == ScenarioHit::Failed) break;
    }
    GamePath = QStringLiteral(" ");
    platform::MsgBox(ScenarioNotFoundMessage(), platform::StyleExclamation);
    return false;
}

bool TestGameDirectory(const QString& directory) {
    if (ScenarioHitTest(directory + QStringLiteral("SCENARIO.gld"), QStringLiteral(".GLD")) == ScenarioHit::Hit) {
        GamePath = directory;
        ScenarioExtension = QStringLiteral(".gld");
        return true;
    }
    if (ScenarioHitTest(directory + QStringLiteral("SCENARIO.dbs"), QStringLiteral(".DBS")) == ScenarioHit::Hit) {
        GamePath = directory;
        ScenarioExtension = QStringLiteral(".dbs");
        return true;
    }
    return false;
}

}  // namespace qor
