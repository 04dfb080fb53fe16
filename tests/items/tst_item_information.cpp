// The frame's contents for one item, gathered from the open database, the
// picture files and the chosen member.
#include <QTest>

#include <QFileInfo>

#include "items/item_description.h"
#include "items/scenario_database.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/saved_game_builder.h"
#include "support/scenario_builder.h"
#include "support/scripted_answers.h"
#include "support/temp_drives.h"

class TestItemInformation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void workedExampleFromTheDatabase();
    void withoutDatabaseOrPicture();
    void recordThatCannotBeReadWhole_data();
    void recordThatCannotBeReadWhole();
};

void TestItemInformation::init() {
    qor::ResetSettingsValues();
    qor::ResetSavedGame();
    qor::CloseScenario();
}

void TestItemInformation::cleanup() {
    qor::CloseScenario();
    qor::ResetSavedGame();
    qor::ResetSettingsValues();
}

void TestItemInformation::workedExampleFromTheDatabase() {
    TempDrives drives;
    drives.addDrive('C');
    ScenarioBuilder db;
    ItemRecordBytes r;
    r.set(22, 250, 3).set(32, 1).set(33, 4).set(40, 19).set(44, 25).set(64, 254).set(70, 3);
    r.set(50, 0x0001, 2).set(52, 0x0001, 2).set(54, 3);  // human fighters only
    r.set(61, 1);                                        // cursed
    db.setRecord(1, r.bytes());
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    const QString picture = drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\0.BMP", QByteArray("BM"));
    drives.makeFolder("C:\\SAVES");
    drives.apply();

    SavedGameBuilder game(2000, 1);
    game.setField(0, qor::record::Race, 0);
    game.setField(0, qor::record::Gender, 1);
    game.setField(0, qor::record::Profession, 3);  // not a fighter
    qor::SavedGameImage = game.bytes();
    qor::PartyStart = game.partyStart();
    qor::CharacterOffset = 0;

    qor::SavedGamePath = "C:\\SAVES\\";
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    ScriptedAnswers boxes;
    QVERIFY(qor::OpenScenario());

    const qor::ItemInformation info = qor::GatherItemInformation(0, 0, 1);
    QCOMPARE(info.caption, QStringLiteral("Close Range Weapon\rValue: 250\rDamage: 1 - 4\r"
                                          "Resists: Fire 30 %\rSpl. Attack: Poison 25%\r"
                                          "Armor Class: -2\rMode of Attack: Swing\r"
                                          "Mode of Attack: Thrust/Shoot\r"));
    QCOMPARE(QFileInfo(info.picturePath).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());
    QVERIFY(info.cursed);
    QVERIFY(info.unusable);

    // A fighter may use it.
    game.setField(0, qor::record::Profession, 0);
    qor::SavedGameImage = game.bytes();
    QVERIFY(!qor::GatherItemInformation(0, 0, 1).unusable);
}

void TestItemInformation::withoutDatabaseOrPicture() {
    TempDrives drives;
    drives.addDrive('C');
    drives.apply();
    qor::SavedGamePath = "C:\\";
    qor::GamePath = " ";
    ScriptedAnswers boxes;
    QVERIFY(!qor::OpenScenario());

    // The kind line still comes from the numbers; there is no record to describe.
    const qor::ItemInformation info = qor::GatherItemInformation(14, 124, 400);
    QCOMPARE(info.caption, QStringLiteral("Map\r"));
    QVERIFY(!info.unusable);
    QVERIFY(!info.cursed);
    QVERIFY(info.picturePath.isEmpty());
}

// A database too short for the record asked for: the kind line alone, no
// figures and no marks (blanks read as numbers gave "Value: 2105376",
// "Damage: 64 - 1056", Unusable and Cursed). A record still whole in the
// same file is described in full.
void TestItemInformation::recordThatCannotBeReadWhole_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("whole");
    QTest::newRow("last record cut short") << 42008 - 30 << 570 << false;
    QTest::newRow("one byte short of the end") << 42007 << 570 << false;
    QTest::newRow("record beyond the end") << 978 << 2 << false;
    QTest::newRow("empty file") << 0 << 1 << false;
    QTest::newRow("earlier record in the short file") << 42008 - 30 << 569 << true;
    QTest::newRow("last record of a whole file") << 42008 << 570 << true;
}

void TestItemInformation::recordThatCannotBeReadWhole() {
    QFETCH(int, length);
    QFETCH(int, item);
    QFETCH(bool, whole);
    TempDrives drives;
    drives.addDrive('C');
    ScenarioBuilder db(length);
    // Where the record is there, it is cursed and barred to everybody.
    ItemRecordBytes r;
    r.set(22, 77, 3).set(32, 1).set(33, 4).set(54, 0).set(61, 1);
    db.setRecord(item, r.bytes());
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    drives.apply();
    SavedGameBuilder game(2000, 1);
    qor::SavedGameImage = game.bytes();
    qor::PartyStart = game.partyStart();
    qor::CharacterOffset = 0;
    qor::SavedGamePath = "C:\\";
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    ScriptedAnswers boxes;  // a short database says nothing
    QVERIFY(qor::OpenScenario());

    const qor::ItemInformation info = qor::GatherItemInformation(0, 0, item);
    if (whole) {
        QCOMPARE(info.caption, QStringLiteral("Close Range Weapon\rValue: 77\rDamage: 1 - 4\r"));
        QVERIFY(info.unusable);
        QVERIFY(info.cursed);
    } else {
        QCOMPARE(info.caption, QStringLiteral("Close Range Weapon\r"));
        QVERIFY(!info.unusable);
        QVERIFY(!info.cursed);
    }
}

QTEST_APPLESS_MAIN(TestItemInformation)
#include "tst_item_information.moc"
