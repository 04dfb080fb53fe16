// Opening the scenario database and reading item records from it, with
// synthetic databases on temporary drives.
#include <QTest>

#include <QFile>

#include "items/scenario_database.h"
#include "settings/settings_values.h"
#include "support/scenario_builder.h"
#include "support/scripted_answers.h"
#include "support/temp_drives.h"

namespace {

// A read with no bytes to give returns a full 72-byte record of spaces, not an empty array.
const QByteArray Blanks(72, ' ');
const QString OpenFailure = QStringLiteral("Unable to access Scenario File");

}  // namespace

// The open database and the settings GamePath and ScenarioExtension are global, so the tests keep
// one order: make the files on TempDrives, apply() them, set both settings, then call
// OpenScenario. ReadItemRecord takes no handle and reads whichever database is open at that
// moment.
class TestScenarioDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not once per test function, so rows
    // cannot inherit settings or an open database.
    void init();
    void cleanup();

    void noGameDirectoryOpensNothing_data();
    void noGameDirectoryOpensNothing();
    void missingDatabase_data();
    void missingDatabase();
    void opensEitherEditionWithoutRegardToCase_data();
    void opensEitherEditionWithoutRegardToCase();
    void recordPositions_data();
    void recordPositions();
    void chosenBytesOfOneRecord();
    void numbersOutsideTheTableGiveBlanks_data();
    void numbersOutsideTheTableGiveBlanks();
    void shortDatabase_data();
    void shortDatabase();
    void databaseThatShrankAfterOpening();
    void closing();
};

void TestScenarioDatabase::init() {
    qor::ResetSettingsValues();
    qor::CloseScenario();
}

// Runs even when a failed QVERIFY or QCOMPARE has returned early from the test.
void TestScenarioDatabase::cleanup() {
    qor::CloseScenario();
    qor::ResetSettingsValues();
}

void TestScenarioDatabase::noGameDirectoryOpensNothing_data() {
    QTest::addColumn<QString>("gamePath");
    QTest::newRow("empty") << "";
    QTest::newRow("one blank") << " ";
    // Not greater than " ": a control character sorts before the blank.
    QTest::newRow("tab") << "\t";
}

// A blank path counts as no game directory: the open fails silently, while a real path without a
// database shows a message.
void TestScenarioDatabase::noGameDirectoryOpensNothing() {
    QFETCH(QString, gamePath);
    TempDrives drives;
    drives.addDrive('C');
    // A database that an empty path would find relative to the current directory.
    drives.makeFile("C:\\scenario.gld", ScenarioBuilder().bytes());
    drives.apply();

    ScriptedAnswers boxes;
    qor::GamePath = gamePath;
    qor::ScenarioExtension = ".gld";
    QVERIFY(!qor::OpenScenario());
    QVERIFY(!qor::ScenarioFileOpen());
    QCOMPARE(qor::ReadItemRecord(1), Blanks);
    QVERIFY(boxes.shown().isEmpty());
}

void TestScenarioDatabase::missingDatabase_data() {
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("extension");
    // clang-format off
    QTest::newRow("directory without the database") << "C:\\WIZGOLD\\" << ".gld";
    // This folder holds only SCENARIO.DBS. The open must not fall back to the other extension.
    QTest::newRow("the other edition's extension") << "C:\\DSAVANT\\" << ".gld";
    QTest::newRow("directory that is gone") << "C:\\GONE\\" << ".gld";
    // The name matches but belongs to a directory, so finding the name alone is not enough.
    QTest::newRow("a folder named like the database") << "C:\\FOLDER\\" << ".dbs";
    QTest::newRow("drive not ready") << "E:\\WIZGOLD\\" << ".gld";
    QTest::newRow("drive not mapped") << "Q:\\WIZGOLD\\" << ".gld";
    // clang-format on
}

void TestScenarioDatabase::missingDatabase() {
    QFETCH(QString, gamePath);
    QFETCH(QString, extension);
    TempDrives drives;
    drives.addDrive('C');
    drives.addMissingDrive('E');
    drives.makeFolder("C:\\WIZGOLD");
    drives.makeFile("C:\\DSAVANT\\SCENARIO.DBS", ScenarioBuilder().bytes());
    drives.makeFolder("C:\\FOLDER\\SCENARIO.DBS");
    drives.apply();

    qor::GamePath = gamePath;
    qor::ScenarioExtension = extension;
    ScriptedAnswers boxes;
    // Scripted before OpenScenario because the message comes up during that call; allShown() then
    // confirms that it did.
    boxes.expect(OpenFailure, 48);
    QVERIFY(!qor::OpenScenario());
    QVERIFY(boxes.allShown());
    QVERIFY(!qor::ScenarioFileOpen());
    QCOMPARE(qor::ReadItemRecord(1), Blanks);
}

void TestScenarioDatabase::opensEitherEditionWithoutRegardToCase_data() {
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileOnDisk");
    // clang-format off
    QTest::newRow("Crusaders") << "C:\\DSAVANT\\" << ".dbs" << "C:\\DSAVANT\\SCENARIO.DBS";
    QTest::newRow("Gold") << "C:\\wizgold\\" << ".gld" << "C:\\WizGold\\Scenario.GLD";
    QTest::newRow("other drive") << "D:\\GAMES\\WIZ7\\" << ".gld" << "D:\\games\\wiz7\\scenario.gld";
    // clang-format on
}

void TestScenarioDatabase::opensEitherEditionWithoutRegardToCase() {
    QFETCH(QString, gamePath);
    QFETCH(QString, extension);
    QFETCH(QString, fileOnDisk);
    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('D');
    ScenarioBuilder db;
    drives.makeFile(fileOnDisk, db.bytes());
    drives.apply();

    qor::GamePath = gamePath;
    qor::ScenarioExtension = extension;
    // The name is a plain concatenation, so GamePath must end in a backslash. The letter case of
    // the settings is kept even where the file on disk is spelled differently.
    QCOMPARE(qor::ScenarioFileName(), gamePath + "scenario" + extension);
    ScriptedAnswers boxes;
    QVERIFY(qor::OpenScenario());
    QVERIFY(qor::ScenarioFileOpen());
    QCOMPARE(qor::ReadItemRecord(1), db.storedRecord(1));
}

// Record n starts at 968 + (n - 1) * 72. Item 2 is at 968 + 72 = 1040, and item 570 at 968 + 569 *
// 72 = 41936, which puts the end of the table at 42008. Items 255 and 256 lie on either side of
// what one byte can count.
void TestScenarioDatabase::recordPositions_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("firstByte");  // 0-based offset in the file
    QTest::newRow("1") << 1 << 968;
    QTest::newRow("2") << 2 << 1040;
    QTest::newRow("255") << 255 << 19256;
    QTest::newRow("256") << 256 << 19328;
    QTest::newRow("569") << 569 << 41864;
    QTest::newRow("570") << 570 << 41936;
}

void TestScenarioDatabase::recordPositions() {
    QFETCH(int, item);
    QFETCH(int, firstByte);
    TempDrives drives;
    drives.addDrive('C');
    const ScenarioBuilder db;
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    drives.apply();
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    QVERIFY(qor::OpenScenario());

    const QByteArray record = qor::ReadItemRecord(item);
    QCOMPARE(record.size(), 72);
    // Compared with the raw file bytes rather than storedRecord, so the offset is checked against
    // the number in the data row and not against the builder's own arithmetic.
    QCOMPARE(record, db.bytes().mid(firstByte, 72));
    // Reading again, after other records, gives the same bytes.
    qor::ReadItemRecord(570);
    qor::ReadItemRecord(1);
    QCOMPARE(qor::ReadItemRecord(item), record);
}

void TestScenarioDatabase::chosenBytesOfOneRecord() {
    TempDrives drives;
    drives.addDrive('C');
    ScenarioBuilder db;
    // The values run from 200 to 249 and then repeat, so byte 70 holds 200 + 20 = 220. With the 0
    // and 255 set below, the record would expose a read that stops at a zero byte or converts the
    // bytes as text.
    for (int k = 0; k < 72; ++k) db.setRecordByte(300, k, static_cast<std::uint8_t>(200 + k % 50));
    db.setRecordByte(300, 0, 0);
    db.setRecordByte(300, 71, 255);
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    drives.apply();
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    QVERIFY(qor::OpenScenario());

    const QByteArray record = qor::ReadItemRecord(300);
    QCOMPARE(static_cast<unsigned char>(record.at(0)), 0);
    // QByteArray holds char, which is signed on many platforms; without the cast 201 would compare
    // as -55.
    QCOMPARE(static_cast<unsigned char>(record.at(1)), 201);
    QCOMPARE(static_cast<unsigned char>(record.at(70)), 220);
    QCOMPARE(static_cast<unsigned char>(record.at(71)), 255);
    // Its neighbours are not disturbed.
    QCOMPARE(qor::ReadItemRecord(299), db.storedRecord(299));
    QCOMPARE(qor::ReadItemRecord(301), db.storedRecord(301));
}

// Valid numbers are 1 to 570. By the position rule, item 0 would start at 896, inside the header,
// and item 571 at 42008, right after the table. Both lie within the 60000 bytes of the file, so
// their blanks must come from a range check and not from reaching the end.
void TestScenarioDatabase::numbersOutsideTheTableGiveBlanks_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("0") << 0;
    QTest::newRow("571") << 571;
    QTest::newRow("-1") << -1;
    QTest::newRow("65535") << 65535;
}

void TestScenarioDatabase::numbersOutsideTheTableGiveBlanks() {
    QFETCH(int, item);
    TempDrives drives;
    drives.addDrive('C');
    // Long enough that a record 0 or 571 would have bytes to read.
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", ScenarioBuilder(60000).bytes());
    drives.apply();
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    QVERIFY(qor::OpenScenario());
    QCOMPARE(qor::ReadItemRecord(item), Blanks);
}

// bytesRead is the file length minus the start of the record, held between 0 and 72. A length of
// 41978 leaves 41978 - 41936 = 42 bytes of item 570, and 978 leaves 978 - 968 = 10 of item 1.
void TestScenarioDatabase::shortDatabase_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("bytesRead");

    // clang-format off
    QTest::newRow("last record cut short") << 42008 - 30 << 570 << 42;
    QTest::newRow("last record whole, one byte short of the end")
        << 42007 << 570 << 71;
    QTest::newRow("an earlier record still whole") << 42008 - 30 << 569 << 72;
    QTest::newRow("first record partly there") << 978 << 1 << 10;
    QTest::newRow("second record beyond the end") << 978 << 2 << 0;
    QTest::newRow("only the header") << 968 << 1 << 0;
    QTest::newRow("empty file") << 0 << 100 << 0;
    // clang-format on
}

void TestScenarioDatabase::shortDatabase() {
    QFETCH(int, length);
    QFETCH(int, item);
    QFETCH(int, bytesRead);
    TempDrives drives;
    drives.addDrive('C');
    const ScenarioBuilder db(length);
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    drives.apply();
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    ScriptedAnswers boxes;  // a short database says nothing
    // Opening succeeds even on an empty file: the length is not a condition for opening, and a
    // shortage shows only in the records read.
    QVERIFY(qor::OpenScenario());

    const QByteArray record = qor::ReadItemRecord(item);
    QCOMPARE(record.size(), 72);
    QCOMPARE(record.left(bytesRead), db.storedRecord(item).left(bytesRead));
    // The missing tail is filled with spaces, so 42 bytes read are followed by 30 blanks. With
    // bytesRead 0 the whole record is blank.
    QCOMPARE(record.mid(bytesRead), QByteArray(72 - bytesRead, ' '));
}

void TestScenarioDatabase::databaseThatShrankAfterOpening() {
    TempDrives drives;
    drives.addDrive('C');
    const ScenarioBuilder db;
    const QString native = drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", db.bytes());
    drives.apply();
    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    QVERIFY(qor::OpenScenario());
    QCOMPARE(qor::ReadItemRecord(570), db.storedRecord(570));

    // Cuts the file while the database stays open. Of item 1, 1000 - 968 = 32 bytes remain, and of
    // item 570 nothing, so its earlier successful read must not be repeated from memory.
    QVERIFY(QFile::resize(native, 1000));
    ScriptedAnswers boxes;
    QCOMPARE(qor::ReadItemRecord(570), Blanks);
    const QByteArray first = qor::ReadItemRecord(1);
    QCOMPARE(first.left(32), db.storedRecord(1).left(32));
    QCOMPARE(first.mid(32), QByteArray(40, ' '));
}

void TestScenarioDatabase::closing() {
    TempDrives drives;
    drives.addDrive('C');
    ScenarioBuilder gold;
    ScenarioBuilder other(ScenarioBuilder::FullLength);
    // Changed in this database only, so that reading item 1 tells which of the two files is open.
    other.setRecordByte(1, 0, 0xAB);
    drives.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", gold.bytes());
    drives.makeFile("C:\\DSAVANT\\SCENARIO.DBS", other.bytes());
    drives.apply();

    qor::CloseScenario();  // nothing open: nothing happens
    QVERIFY(!qor::ScenarioFileOpen());

    qor::GamePath = "C:\\WIZGOLD\\";
    qor::ScenarioExtension = ".gld";
    QVERIFY(qor::OpenScenario());
    QCOMPARE(qor::ReadItemRecord(1), gold.storedRecord(1));

    // Opening anew (the next visit of the item editor) uses the path of now.
    qor::GamePath = "C:\\DSAVANT\\";
    qor::ScenarioExtension = ".dbs";
    // There is no CloseScenario before this call, so OpenScenario itself has to let go of the
    // first file.
    QVERIFY(qor::OpenScenario());
    QCOMPARE(qor::ReadItemRecord(1), other.storedRecord(1));

    qor::CloseScenario();
    QVERIFY(!qor::ScenarioFileOpen());
    QCOMPARE(qor::ReadItemRecord(1), Blanks);
    qor::CloseScenario();

    // A failed open leaves nothing open from before.
    QVERIFY(qor::OpenScenario());
    // The extension stays .dbs and the database opened just above is still open here, so the final
    // check shows that the failed call closed it.
    qor::GamePath = "C:\\NOWHERE\\";
    ScriptedAnswers boxes;
    boxes.expect(OpenFailure, 48);
    QVERIFY(!qor::OpenScenario());
    QVERIFY(!qor::ScenarioFileOpen());
}

QTEST_APPLESS_MAIN(TestScenarioDatabase)
#include "tst_scenario_database.moc"
