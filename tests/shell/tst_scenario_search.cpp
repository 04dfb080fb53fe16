// The search for the scenario database at start-up, place by place, over
// drives in temporary folders.
#include <QTest>

#include "platform/drives.h"
#include "shell/scenario_search.h"
#include "settings/settings_values.h"
#include "support/scripted_answers.h"
#include "support/temp_drives.h"

namespace {
// Filler content: the rows vary the name and place of a database, never its bytes.
const QByteArray kDatabase(2000, '\x01');
}

// Each search test builds its own drives, applies them and then sets the qor globals, since the
// search takes its input from those globals and leaves its result there. Where a message box is
// due, it is scripted before the call.
class TestScenarioSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void eachPlace_data();
    void eachPlace();
    void nothingAnywhere();
    void driveNotReadyEndsTheSearch();
    void storedPlaceOnAGoneDriveEndsTheSearch();
    void hitTest_data();
    void hitTest();
    void typedGameDirectory();
};

// QTest runs this before each test function and each data row, so a path or extension found by one
// row does not carry over to the next.
void TestScenarioSearch::init() { qor::ResetSettingsValues(); }

// Drives C, D and E (ready), the saved games in E:\SAVES\ (the current
// directory, as start-up leaves it), and one database somewhere.
void TestScenarioSearch::eachPlace_data() {
    // The first three columns are the input, the last two the globals expected afterwards. The
    // number in a row name is the position of the place in the search order.
    QTest::addColumn<QString>("stored");  // GamePath read from the settings
    QTest::addColumn<QString>("storedExt");
    QTest::addColumn<QStringList>("files");  // databases present
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("extension");

    // clang-format off
    QTest::newRow("1: the stored place") << "E:\\GAMES\\WIZGOLD\\" << ".gld"
                                         << QStringList{"E:\\GAMES\\WIZGOLD\\SCENARIO.GLD", "C:\\WIZGOLD\\SCENARIO.GLD"}
                                         << "E:\\GAMES\\WIZGOLD\\" << ".gld";
    // In the stored place a file named SCENARIO is enough, whatever its extension: SCENARIO.TXT is
    // a hit, and .dbs stays as it was stored.
    QTest::newRow("1: any SCENARIO keeps the stored extension")
        << "E:\\GAMES\\" << ".dbs" << QStringList{"E:\\GAMES\\SCENARIO.TXT"} << "E:\\GAMES\\" << ".dbs";
    QTest::newRow("first run: nothing stored is no place") << "" << "" << QStringList{"E:\\SAVES\\SCENARIO.GLD"}
                                                           << "E:\\SAVES\\" << ".gld";
    // Drive E is ready and lacks just the folder, so this is a miss and the search goes on to
    // place 4. The expected path has the search's own lower-case spelling, not that of the folder
    // on the drive.
    QTest::newRow("1: a stored place that is gone is a miss")
        << "E:\\GONE\\" << ".gld" << QStringList{"C:\\WIZGOLD\\SCENARIO.GLD"} << "c:\\wizgold\\" << ".gld";
    // A single blank as the stored path means no path is known; a failed search leaves the same
    // value behind.
    QTest::newRow("2: saved-game directory, gold") << " " << "" << QStringList{"E:\\SAVES\\scenario.gld"}
                                                   << "E:\\SAVES\\" << ".gld";
    // Both places 3 and 4 hold a database here, so the row also proves that E is tried before C.
    QTest::newRow("3: wizgold on the saved games' drive")
        << " " << "" << QStringList{"E:\\WizGold\\SCENARIO.GLD", "C:\\WIZGOLD\\SCENARIO.GLD"} << "E:\\wizgold\\"
        << ".gld";
    QTest::newRow("4: c:\\wizgold") << " " << "" << QStringList{"C:\\WIZGOLD\\SCENARIO.GLD"} << "c:\\wizgold\\"
                                    << ".gld";
    QTest::newRow("5: saved-game directory, savant") << " " << "" << QStringList{"E:\\SAVES\\SCENARIO.DBS"}
                                                     << "E:\\SAVES\\" << ".dbs";
    // Places 2 and 5 are the same directory, tried first for .gld and later for .dbs, so the gold
    // file wins.
    QTest::newRow("gold before savant in one directory")
        << " " << "" << QStringList{"E:\\SAVES\\SCENARIO.DBS", "E:\\SAVES\\SCENARIO.GLD"} << "E:\\SAVES\\" << ".gld";
    QTest::newRow("6: dsavant on the saved games' drive") << " " << "" << QStringList{"E:\\DSAVANT\\SCENARIO.DBS"}
                                                          << "E:\\dsavant\\" << ".dbs";
    QTest::newRow("7: c:\\dsavant") << " " << "" << QStringList{"C:\\DSAVANT\\SCENARIO.DBS"} << "c:\\dsavant\\"
                                    << ".dbs";
    QTest::newRow("8: d:\\wizgold") << " " << "" << QStringList{"D:\\wizgold\\Scenario.Gld"} << "d:\\wizgold\\"
                                    << ".gld";
    QTest::newRow("9: d:\\dsavant") << " " << "" << QStringList{"D:\\DSAVANT\\SCENARIO.DBS"} << "d:\\dsavant\\"
                                    << ".dbs";
    // Place 7 looks for .dbs in C:\DSAVANT and passes over the .GLD there; place 8 has no file,
    // and place 9 gives the hit.
    QTest::newRow("a gold name on a savant place is no hit")
        << " " << "" << QStringList{"C:\\DSAVANT\\SCENARIO.GLD", "D:\\DSAVANT\\SCENARIO.DBS"} << "d:\\dsavant\\"
        << ".dbs";
    // clang-format on
}

void TestScenarioSearch::eachPlace() {
    QFETCH(QString, stored);
    QFETCH(QString, storedExt);
    QFETCH(QStringList, files);
    QFETCH(QString, gamePath);
    QFETCH(QString, extension);

    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('D');
    drives.addDrive('E');
    drives.makeFolder("E:\\SAVES");
    // Checks that the file was made, so that a setup failure is not taken for a search result.
    for (const QString& f : files) QVERIFY(!drives.makeFile(f, kDatabase).isEmpty());
    drives.apply();
    // Drive and directory can be selected once apply has put the map in force.
    QVERIFY(platform::drives::setCurrentDrive('E'));
    QVERIFY(platform::drives::changeDirectory("E:\\SAVES"));

    // Names the same folder as the current directory, so the saved games' place is the same by
    // either route.
    qor::SavedGamePath = QStringLiteral("E:\\SAVES\\");
    qor::GamePath = stored;
    qor::ScenarioExtension = storedExt;
    QVERIFY(qor::ScenarioSearch());
    QCOMPARE(qor::GamePath, gamePath);
    QCOMPARE(qor::ScenarioExtension, extension);
}

void TestScenarioSearch::nothingAnywhere() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('D');
    drives.makeFolder("C:\\SAVES");
    // A saved game in the folder must not count as a database.
    drives.makeFile("C:\\SAVES\\GAME1.SGM", QByteArray(100, 0));
    drives.apply();
    QVERIFY(platform::drives::changeDirectory("C:\\SAVES"));
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QString();  // a first run
    // SCENARIO with another extension is accepted in the stored place, but not here in the
    // saved-game directory.
    drives.makeFile("C:\\SAVES\\SCENARIO.TXT", "not a database");
    qor::ScenarioExtension = QStringLiteral(".gld");
    ScriptedAnswers boxes;
    // Queued before the search, because the box comes up during the call.
    boxes.expect(
        "  Unable to find path to 'SCENARIO.GLD' or 'SCENARIO.DBS'\n"
        "  No item pictures or item information will be displayed\n",
        48);
    QVERIFY(!qor::ScenarioSearch());
    // The failed search replaces the path with a single blank but leaves the extension alone.
    QCOMPARE(qor::GamePath, QStringLiteral(" "));
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".gld"));
}

// Drive D has no disc: its search fails, and that ends the search, even
// though the stored place would not have been tried again.
void TestScenarioSearch::driveNotReadyEndsTheSearch() {
    TempDrives drives;
    drives.addDrive('C');
    // The places on C, up to the seventh, all miss; the eighth, d:\wizgold, is the first to touch
    // the drive that is not ready. The outcome is the same as when nothing is found: the message,
    // false and a blank path.
    drives.addMissingDrive('D');
    drives.makeFolder("C:\\SAVES");
    drives.apply();
    QVERIFY(platform::drives::changeDirectory("C:\\SAVES"));
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral(" ");
    ScriptedAnswers boxes;
    boxes.expect(qor::ScenarioNotFoundMessage(), 48);
    QVERIFY(!qor::ScenarioSearch());
    QCOMPARE(qor::GamePath, QStringLiteral(" "));
}

void TestScenarioSearch::storedPlaceOnAGoneDriveEndsTheSearch() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFolder("C:\\SAVES");
    // This file would be a hit at place 2. It shows that the search stops at the stored path on Q,
    // which is not mapped, instead of moving on as it does for a folder missing from a ready
    // drive.
    drives.makeFile("C:\\SAVES\\SCENARIO.GLD", kDatabase);
    drives.apply();
    QVERIFY(platform::drives::changeDirectory("C:\\SAVES"));
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral("Q:\\WIZGOLD\\");
    ScriptedAnswers boxes;
    boxes.expect(qor::ScenarioNotFoundMessage(), 48);
    QVERIFY(!qor::ScenarioSearch());
    QCOMPARE(qor::GamePath, QStringLiteral(" "));
}

void TestScenarioSearch::hitTest_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("marker");
    // Held as int, so the table and QCOMPARE need no support for the enum type.
    QTest::addColumn<int>("hit");
    // clang-format off
    QTest::newRow("found, marker in the name") << "c:\\wizgold\\SCENARIO.gld" << ".GLD" << int(qor::ScenarioHit::Hit);
    // The pattern finds Scenario.GLD, and the marker is then matched against that name without
    // regard to case.
    QTest::newRow("wildcard") << "C:\\WIZGOLD\\scen*.*" << "SCENARIO" << int(qor::ScenarioHit::Hit);
    // The pattern does find readme.txt, but a found file counts as a hit only if its name contains
    // the marker.
    QTest::newRow("found, marker not in the name") << "C:\\WIZGOLD\\*.txt" << "SCENARIO"
                                                   << int(qor::ScenarioHit::Miss);
    QTest::newRow("nothing there") << "C:\\WIZGOLD\\SCENARIO.dbs" << ".DBS" << int(qor::ScenarioHit::Miss);
    // A missing folder on a ready drive is a Miss; the next two rows give Failed because the drive
    // itself cannot be read. That difference decides whether the search continues.
    QTest::newRow("folder missing") << "C:\\NOWHERE\\SCENARIO.gld" << ".GLD" << int(qor::ScenarioHit::Miss);
    QTest::newRow("drive not ready") << "D:\\WIZGOLD\\SCENARIO.gld" << ".GLD" << int(qor::ScenarioHit::Failed);
    QTest::newRow("drive not mapped") << "Q:\\SCENARIO.gld" << ".GLD" << int(qor::ScenarioHit::Failed);
    // clang-format on
}

void TestScenarioSearch::hitTest() {
    QFETCH(QString, pattern);
    QFETCH(QString, marker);
    QFETCH(int, hit);
    TempDrives drives;
    drives.addDrive('C');
    drives.addMissingDrive('D');
    drives.makeFile("C:\\WizGold\\Scenario.GLD", kDatabase);
    drives.makeFile("C:\\WizGold\\readme.txt", "x");
    drives.apply();
    QCOMPARE(int(qor::ScenarioHitTest(pattern, marker)), hit);
}

void TestScenarioSearch::typedGameDirectory() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("C:\\BOTH\\SCENARIO.DBS", kDatabase);
    drives.makeFile("C:\\BOTH\\SCENARIO.GLD", kDatabase);
    drives.makeFile("C:\\SAVANT\\scenario.dbs", kDatabase);
    drives.makeFolder("C:\\EMPTY");
    drives.apply();
    // Start values that differ from the later results, so a change or the lack of one shows.
    qor::GamePath = QStringLiteral("C:\\OLD\\");
    qor::ScenarioExtension = QStringLiteral(".gld");
    // An empty folder and an unmapped drive are both refused, and neither may disturb the path
    // already set.
    QVERIFY(!qor::TestGameDirectory("C:\\EMPTY\\"));
    QVERIFY(!qor::TestGameDirectory("Q:\\"));
    QCOMPARE(qor::GamePath, QStringLiteral("C:\\OLD\\"));
    // The path is kept as typed, in lower case, and the extension changes from .gld to .dbs to
    // match the file found.
    QVERIFY(qor::TestGameDirectory("c:\\savant\\"));
    QCOMPARE(qor::GamePath, QStringLiteral("c:\\savant\\"));
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".dbs"));
    // With both databases present gold is preferred, so the extension goes back from .dbs to .gld.
    QVERIFY(qor::TestGameDirectory("C:\\BOTH\\"));
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".gld"));
}

QTEST_APPLESS_MAIN(TestScenarioSearch)
#include "tst_scenario_search.moc"
