// Finding an item's picture: the saved-game directory first, then the
// game's own picture folder, names matched without regard to case.
#include <QTest>

#include <QDir>
#include <QFileInfo>

#include "items/item_picture.h"
#include "settings/settings_values.h"
#include "support/temp_drives.h"

// Checks the lookup of an item's picture by its number, first as plain name building, then against
// temporary folders that stand in for DOS drives. The paths under qor are globals shared by all
// the tests, so they are reset before and after each one. The table test builds the same tree for
// each row and varies only the number asked for; the last test keeps one picture and changes the
// directories instead.
class TestItemPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void names();
    void lookupOrder_data();
    void lookupOrder();
    void drivesThatAreNotReady();
};

// QtTest runs this before each test function and again before each data row, so no row sees paths
// set by an earlier one.
void TestItemPicture::init() { qor::ResetSettingsValues(); }

void TestItemPicture::cleanup() { qor::ResetSettingsValues(); }

void TestItemPicture::names() {
    // Both directories end in a backslash, since the names are expected to follow them with no
    // separator added. No drives are set up here: only the text is compared.
    qor::SavedGamePath = "C:\\SAVES\\";
    qor::GamePath = "C:\\WIZGOLD\\";
    QCOMPARE(qor::SavedGamePictureName(0), QStringLiteral("C:\\SAVES\\item_0.bmp"));
    QCOMPARE(qor::SavedGamePictureName(127), QStringLiteral("C:\\SAVES\\item_127.bmp"));
    QCOMPARE(qor::GamePictureName(5), QStringLiteral("C:\\WIZGOLD\\res\\bits\\items\\5.bmp"));
    QCOMPARE(qor::GamePictureName(255), QStringLiteral("C:\\WIZGOLD\\res\\bits\\items\\255.bmp"));
}

void TestItemPicture::lookupOrder_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("found");  // file as made on disk, or empty

    QTest::newRow("saved-game folder wins") << 5 << "C:\\SAVES\\ITEM_5.BMP";
    QTest::newRow("game folder when the saved-game folder has none") << 7 << "C:\\WIZGOLD\\RES\\BITS\\ITEMS\\7.BMP";
    QTest::newRow("neither") << 9 << "";
    QTest::newRow("a folder of that name does not count") << 11 << "C:\\WIZGOLD\\RES\\BITS\\ITEMS\\11.BMP";
    QTest::newRow("folders in both places") << 13 << "";
    QTest::newRow("picture 0") << 0 << "C:\\WIZGOLD\\RES\\BITS\\ITEMS\\0.BMP";
    QTest::newRow("no leading zeros") << 3 << "";
    QTest::newRow("mixed case") << 100 << "C:\\SAVES\\Item_100.Bmp";
    QTest::newRow("negative number, as bad digits give") << -1 << "";
}

void TestItemPicture::lookupOrder() {
    QFETCH(int, picture);
    QFETCH(QString, found);

    TempDrives drives;
    drives.addDrive('C');
    const QByteArray bmp("BM not really a picture");
    drives.makeFile("C:\\SAVES\\ITEM_5.BMP", bmp);
    drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\5.BMP", bmp);
    drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\7.BMP", bmp);
    // A folder bearing the picture's name must be passed over: 11 falls through to the game's
    // file, while 13 has folders in both places and finds nothing.
    drives.makeFolder("C:\\SAVES\\ITEM_11.BMP");
    drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\11.BMP", bmp);
    drives.makeFolder("C:\\SAVES\\ITEM_13.BMP");
    drives.makeFolder("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\13.BMP");
    drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\0.BMP", bmp);
    // Near misses for picture 3: padded numbers must not match.
    drives.makeFile("C:\\SAVES\\ITEM_003.BMP", bmp);
    drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\03.BMP", bmp);
    drives.makeFile("C:\\SAVES\\Item_100.Bmp", bmp);
    // The file exists, so the empty result for -1 comes from the number, not from a lack of files.
    drives.makeFile("C:\\SAVES\\ITEM_-1.BMP", bmp);
    drives.apply();

    qor::SavedGamePath = "C:\\saves\\";
    qor::GamePath = "C:\\wizgold\\";
    const QString path = qor::FindItemPicture(picture);
    if (found.isEmpty()) {
        QCOMPARE(path, QString());
        return;
    }
    // Drops the three characters "C:\" and puts the rest under the host folder, so
    // "C:\SAVES\ITEM_5.BMP" ends in "/SAVES/ITEM_5.BMP". The comparison is case-sensitive, so the
    // lookup must return the spelling on disk although the directories were set in lower case.
    const QString expected = QDir::cleanPath(drives.folderOf('C') + "/" + found.mid(3).replace('\\', '/'));
    QCOMPARE(QDir::cleanPath(path), expected);
    QVERIFY(QFileInfo(path).isFile());
}

void TestItemPicture::drivesThatAreNotReady() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addMissingDrive('E');
    const QString game = drives.makeFile("C:\\WIZGOLD\\RES\\BITS\\ITEMS\\5.BMP", QByteArray("BM"));
    drives.apply();

    // The saved games on a drive that is gone: the game's picture still shows.
    qor::SavedGamePath = "E:\\SAVES\\";
    qor::GamePath = "C:\\WIZGOLD\\";
    QCOMPARE(QFileInfo(qor::FindItemPicture(5)).canonicalFilePath(), QFileInfo(game).canonicalFilePath());

    // No game directory known: the marker " " finds nothing.
    qor::GamePath = " ";
    // 5.BMP is still on C, so the changed directory alone accounts for the empty result.
    QCOMPARE(qor::FindItemPicture(5), QString());
    // Unlike E, drive Q was never declared to the temporary drives.
    qor::GamePath = "Q:\\NOWHERE\\";
    QCOMPARE(qor::FindItemPicture(5), QString());
}

QTEST_APPLESS_MAIN(TestItemPicture)
#include "tst_item_picture.moc"
