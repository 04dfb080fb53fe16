// The settings: defaults, the round trip of every key through the store, the
// inverted flags, the move to the saved-game directory at start-up.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/drives.h"
#include "platform/settings_store.h"
#include "shell/launch_directory.h"
#include "settings/settings_load.h"
#include "settings/settings_values.h"
#include "support/scripted_answers.h"
#include "support/temp_drives.h"

// Checks how the settings travel between three places: texts in the store, the global values in
// qor, and the current directory of the drives. Before each test the store file is removed and the
// globals are reset, since these outlive a single test. Tests that load first build their drives
// with TempDrives and call apply(), then write keys directly or through StoreSettings, call
// LoadSettings and compare. Loading fills the globals and also moves the current directory;
// storing takes the directory from the drives, so the order of moves, loads and stores decides the
// results.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void defaultsOfAFirstRun();
    void flagFromText_data();
    void flagFromText();
    void flagToText();
    void everyKeyRoundTrips();
    void windowStateText_data();
    void windowStateText();
    void strangeWindowStateStartsNormal_data();
    void strangeWindowStateStartsNormal();
    void storedDirectoryBecomesCurrent();
    void missingDirectoryFallsBackToC();
    void exitStoresTheDirectoryMovedTo();
    void startsInTheLaunchFolder();

private:
    // One temporary folder serves the whole run and is deleted with the test object; init()
    // empties it of the store file between tests.
    QTemporaryDir store_;
};

// QTest calls this before each test function and again before each data row, so no row sees a key
// written by the row before. The store is pointed at the temporary folder before storeFile() is
// asked for its path, so that the removal is aimed there.
void TestSettings::init() {
    QVERIFY(store_.isValid());
    platform::setStoreFolder(store_.path());
    QFile::remove(platform::storeFile());
    qor::ResetSettingsValues();
}

void TestSettings::cleanup() { platform::setStoreFolder(QString()); }

void TestSettings::defaultsOfAFirstRun() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFolder("C:\\Start");
    drives.apply();
    QVERIFY(platform::drives::changeDirectory("C:\\Start"));
    qor::LoadSettings();  // no box: a first run is no failure
    QCOMPARE(qor::GamePath, QString());
    QCOMPARE(qor::ScenarioExtension, QString());
    QCOMPARE(qor::SharedWindowState, 0);
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("250"));
    QCOMPARE(qor::KeepEquipped, true);
    QCOMPARE(qor::PortraitsByProfession, true);
    QCOMPARE(qor::SortAlphabetically, false);
    QCOMPARE(qor::FilePattern, QStringLiteral("*.sgm"));
    // The directory the program started in, named with its drive.
    QCOMPARE(qor::SavedGamePath, QStringLiteral("C:\\Start"));
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\Start"));
}

// The flags are stored inverted: a text whose leading number equals 1 gives false, and everything
// else gives true. " 1", "1abc" and "1.0" all read as 1, while " 1.5" does not, so the number is
// neither cut nor rounded to a whole one. Text with no number, or one too large such as 1e400,
// counts as not 1 and gives true.
void TestSettings::flagFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flag");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("blank 1") << " 1" << false;
    QTest::newRow("1 with letters") << "1abc" << false;
    QTest::newRow("1.0") << "1.0" << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("2") << "2" << true;
    QTest::newRow("1.5") << " 1.5" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("word") << "yes" << true;
    QTest::newRow("too large to read") << "1e400" << true;
}

void TestSettings::flagFromText() {
    QFETCH(QString, text);
    QFETCH(bool, flag);
    QCOMPARE(qor::SettingToFlag(text), flag);
}

void TestSettings::flagToText() {
    QCOMPARE(qor::FlagToSetting(true), QStringLiteral("0"));
    QCOMPARE(qor::FlagToSetting(false), QStringLiteral("1"));
}

// Everything the exit stores comes back as it was at the next start,
// leading blanks included.
void TestSettings::everyKeyRoundTrips() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('E');
    drives.makeFolder("E:\\Games\\Saves");
    drives.apply();
    QVERIFY(platform::drives::setCurrentDrive('E'));
    QVERIFY(platform::drives::changeDirectory("E:\\Games\\Saves"));

    // Each value set from here on differs from its first-run default, for instance "0" against
    // "250" for the quantity, so a key that was lost on the way would show up as the default after
    // the load.
    qor::GamePath = QStringLiteral(" ");
    qor::ScenarioExtension = QStringLiteral(".dbs");
    qor::NewItemQuantity = QStringLiteral("0");
    qor::KeepEquipped = false;
    qor::PortraitsByProfession = false;
    qor::SortAlphabetically = true;
    qor::StoreSettings(2, QStringLiteral(" *.SG?;*.bak"));

    // The "x" is a text that none of these keys is given, so an answer of "x" for a key that was
    // not written fails the comparison.
    QCOMPARE(qor::ReadSetting("WindowState", "x"), QStringLiteral(" 2"));
    QCOMPARE(qor::ReadSetting("QorPath", "x"), QStringLiteral(" "));
    QCOMPARE(qor::ReadSetting("SavedGameDir", "x"), QStringLiteral("E:\\Games\\Saves"));
    QCOMPARE(qor::ReadSetting("EquipFlag", "x"), QStringLiteral("1"));

    qor::ResetSettingsValues();
    // Together with the reset above this stands in for a new start: the drives lose the directory
    // chosen earlier, so the E: folder checked below has to come from the stored SavedGameDir.
    platform::drives::reloadDriveMap();
    qor::LoadSettings();
    QCOMPARE(qor::GamePath, QStringLiteral(" "));
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".dbs"));
    QCOMPARE(qor::SharedWindowState, 2);
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("0"));
    QCOMPARE(qor::KeepEquipped, false);
    QCOMPARE(qor::PortraitsByProfession, false);
    QCOMPARE(qor::SortAlphabetically, true);
    QCOMPARE(qor::FilePattern, QStringLiteral(" *.SG?;*.bak"));
    QCOMPARE(qor::SavedGamePath, QStringLiteral("E:\\Games\\Saves"));
    QCOMPARE(platform::drives::currentDrive(), QChar('E'));
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("E:\\Games\\Saves"));
}

// A state of zero or more gets a leading blank where a minus sign would stand: 2 becomes " 2", but
// -1 stays "-1".
void TestSettings::windowStateText_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("normal") << 0 << " 0";
    QTest::newRow("minimized") << 1 << " 1";
    QTest::newRow("maximized") << 2 << " 2";
    QTest::newRow("negative") << -1 << "-1";
}

void TestSettings::windowStateText() {
    QFETCH(int, state);
    QFETCH(QString, text);
    QCOMPARE(qor::WindowStateText(state), text);
}

// The leading number is read from the text and kept if it is a known state, so "1x" gives 1.
// Numbers outside 0 to 2, such as 7 and -2, and text that gives no usable number end as 0, the
// normal state, without a message box.
void TestSettings::strangeWindowStateStartsNormal_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("state");
    QTest::newRow("blank 2") << " 2" << 2;
    QTest::newRow("1 with letters") << "1x" << 1;
    QTest::newRow("7") << "7" << 0;
    QTest::newRow("-2") << "-2" << 0;
    QTest::newRow("word") << "max" << 0;
    QTest::newRow("huge") << "1e400" << 0;
}

void TestSettings::strangeWindowStateStartsNormal() {
    QFETCH(QString, stored);
    QFETCH(int, state);
    TempDrives drives;
    drives.addDrive('C');
    drives.apply();
    qor::WriteSetting("WindowState", stored);
    qor::LoadSettings();
    QCOMPARE(qor::SharedWindowState, state);
}

void TestSettings::storedDirectoryBecomesCurrent() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('D');
    drives.makeFolder("D:\\WizGold\\Saves");
    drives.apply();
    // Stored in another spelling than on disk.
    qor::WriteSetting("SavedGameDir", "d:\\wizgold\\saves\\");
    qor::LoadSettings();
    QCOMPARE(platform::drives::currentDrive(), QChar('D'));
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("D:\\WizGold\\Saves"));
    // The setting keeps the stored spelling, trailing backslash included, while the drives report
    // the folder as it is spelled on disk. Code that compares the two has to allow for that.
    QCOMPARE(qor::SavedGamePath, QStringLiteral("d:\\wizgold\\saves\\"));
}

void TestSettings::missingDirectoryFallsBackToC() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addMissingDrive('D');
    const QString e = drives.addDrive('E');
    drives.apply();
    // Links that lead nowhere are no folders either.
    QVERIFY(QFile::link(e + "/NOSUCH", e + "/DANGLING"));
    // LOOP1 is made while its target LOOP2 does not exist yet; the next line closes the circle.
    QVERIFY(QFile::link(e + "/LOOP2", e + "/LOOP1"));
    QVERIFY(QFile::link(e + "/LOOP1", e + "/LOOP2"));
    // Each entry fails in its own way: a drive that is not ready, a folder missing on a good
    // drive, a path without a drive letter, a letter with no drive, a dangling link and a link
    // loop.
    const QStringList stored = {"D:\\SAVES\\", "E:\\GONE\\", "\\SAVES\\", "Q:\\", "E:\\DANGLING\\", "E:\\LOOP1\\"};
    for (const QString& dir : stored) {
        // The round before ended in C:\, so the drives are set back to keep one round from
        // influencing the next.
        platform::drives::reloadDriveMap();
        qor::WriteSetting("SavedGameDir", dir);
        {
            ScriptedAnswers boxes;
            boxes.expect("Drive not ready or available", 48);
            qor::LoadSettings();
        }
        QCOMPARE(qor::SavedGamePath, QStringLiteral("C:\\"));
        QCOMPARE(platform::drives::currentDrive(), QChar('C'));
        QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\"));
    }
}

void TestSettings::exitStoresTheDirectoryMovedTo() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFolder("C:\\OLD");
    drives.makeFolder("C:\\NEW");
    drives.apply();
    qor::WriteSetting("SavedGameDir", "C:\\OLD\\");
    qor::LoadSettings();
    QVERIFY(platform::drives::changeDirectory("C:\\NEW"));
    // The window state and file pattern are passed in, while the directory is taken from the
    // drives: C:\NEW is stored although the load had set C:\OLD\.
    qor::StoreSettings(0, qor::FilePattern);
    QCOMPARE(qor::ReadSetting("SavedGameDir", "x"), QStringLiteral("C:\\NEW"));
    QCOMPARE(qor::ReadSetting("WindowState", "x"), QStringLiteral(" 0"));
    QCOMPARE(qor::ReadSetting("FileSpec", "x"), QStringLiteral("*.sgm"));
    // Inverted flags at their defaults: sorting alphabetically is false and is stored as "1",
    // portraits by profession is true and is stored as "0".
    QCOMPARE(qor::ReadSetting("ItemSortBy", "x"), QStringLiteral("1"));
    QCOMPARE(qor::ReadSetting("CoolPortraits", "x"), QStringLiteral("0"));
}

// Started from a folder on a drive, the first run shows that folder.
void TestSettings::startsInTheLaunchFolder() {
    TempDrives drives;
    drives.addDrive('C');
    const QString games = drives.makeFolder("C:\\Games\\Saves");
    drives.apply();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(games));
    qor::EnterLaunchDirectory();
    // The working directory belongs to the whole process, so it is put back before the
    // comparisons, which leave the function when they fail.
    QDir::setCurrent(before);
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\Games\\Saves"));
    // No SavedGameDir is stored here, so the load takes the current directory;
    // EnterLaunchDirectory therefore has to run before it.
    qor::LoadSettings();
    QCOMPARE(qor::SavedGamePath, QStringLiteral("C:\\Games\\Saves"));
    // A folder on no drive leaves the drives as they are.
    platform::drives::reloadDriveMap();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    qor::EnterLaunchDirectory();
    QDir::setCurrent(before);
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\"));
}

// Runs the tests without creating an application object, so nothing here may depend on one or on
// its event loop.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
