// The frame's contents for one item, gathered from the open database, the
// picture files and the chosen member.
#include <QtTest>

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
};

// Settings, saved game and open database are global, so both tests start from the same empty state
// whatever ran before.
void TestItemInformation::init()
{
    qor::ResetSettingsValues();
    qor::ResetSavedGame();
    qor::CloseScenario();
}

void TestItemInformation::cleanup()
{
    qor::CloseScenario();
    qor::ResetSavedGame();
    qor::ResetSettingsValues();
}

// Builds one database record and one member, then compares the whole caption, so the order of its
// lines counts as well as their text. The same item is asked for twice, with only the member's
// profession changed in between.
void TestItemInformation::workedExampleFromTheDatabase()
{
    TempDrives drives;
    drives.addDrive('C');
    ScenarioBuilder db;
    ItemRecordBytes r;
    // The caption below comes from these numbers: 250 is shown as the value, 1 and 4 as the damage
    // range, 25 as the poison percentage. 254 is read as a signed byte, 254 - 256 = -2, which
    // gives the armor class.
    r.set(22, 250, 3).set(32, 1).set(33, 4).set(40, 19).set(44, 25).set(64, 254).set(70, 3);
    r.set(50, 0x0001, 2).set(52, 0x0001, 2).set(54, 3);   // human fighters only
    r.set(61, 1);                                          // cursed
    // Stored as record 1, the number passed last to GatherItemInformation.
    db.setRecord(1, r.bytes());
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    const QString picture = drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\0.BMP", QByteArray("BM"));
    drives.makeFolder("C:\\SAVES");
    drives.apply();

    SavedGameBuilder game(2000, 1);
    game.setByte(0, qor::RaceOffset, 0);
    game.setByte(0, qor::GenderOffset, 1);
    game.setByte(0, qor::ProfessionOffset, 3);   // not a fighter
    // The image is filled straight from the builder without loading a file, so the party's start
    // and the member's offset have to be set by hand to match it.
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
    // Canonical paths are compared because the same file may be spelled in different ways.
    QCOMPARE(QFileInfo(info.picturePath).canonicalFilePath(), QFileInfo(picture).canonicalFilePath());
    QVERIFY(info.cursed);
    QVERIFY(info.unusable);

    // A fighter may use it.
    game.setByte(0, qor::ProfessionOffset, 0);
    // Changing the builder does not touch the image already handed over, so the bytes are assigned
    // again. Race and gender stay as they were, which shows that profession 3 alone made the item
    // unusable.
    qor::SavedGameImage = game.bytes();
    QVERIFY(!qor::GatherItemInformation(0, 0, 1).unusable);
}

void TestItemInformation::withoutDatabaseOrPicture()
{
    TempDrives drives;
    drives.addDrive('C');
    drives.apply();
    qor::SavedGamePath = "C:\\";
    qor::GamePath = " ";
    ScriptedAnswers boxes;
    // No database file was made, so opening has to fail and the next call works without one.
    QVERIFY(!qor::OpenScenario());

    // The kind line still comes from the numbers; the record is all blanks.
    const qor::ItemInformation info = qor::GatherItemInformation(14, 124, 400);
    // Three blanks read as one number give the value: 32 + 32 * 256 + 32 * 65536 = 2105376.
    QVERIFY(info.caption.startsWith(QStringLiteral("Map\rValue: 2105376\r")));
    QVERIFY(info.picturePath.isEmpty());
}

QTEST_APPLESS_MAIN(TestItemInformation)
#include "tst_item_information.moc"
