/*
 * Tests the conversion between an item's 36 digits and its 12 slot bytes, and the functions that
 * read single fields from the digits. Byte k is written as three decimal digits at characters 3 *
 * k to 3 * k + 2, and a full entry carries a 27-character name after the digits. Well-formed
 * entries are converted both ways and must come back unchanged. Malformed text must give the
 * failure value of the function that reads it: an empty array for the bytes, 0 for the item
 * number, -1 for a group.
 */
#include <QTest>

#include "items/item_slot.h"

using namespace qor;

// QtTest runs the private slots as tests; a slot ending in _data supplies the rows for the test of
// the same name.
class TstItemSlot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteValueRoundTripsInEveryPosition();
    void partsOfAnEntry_data();
    void partsOfAnEntry();
    void malformedDigits_data();
    void malformedDigits();
    void slotOfWrongLengthGivesNoDigits_data();
    void slotOfWrongLengthGivesNoDigits();
    void nameOfShortOrEmptyEntryIsPadded();
};

void TstItemSlot::everyByteValueRoundTripsInEveryPosition() {
    for (int k = 0; k < ItemSlotSize; ++k) {
        for (int value = 0; value <= 255; ++value) {
            // The other eleven bytes hold 90, so a value written to or read from the wrong
            // position shows up as 090 instead of the value under test.
            QByteArray slot(ItemSlotSize, char(0x5a));
            slot[k] = static_cast<char>(value);
            const QString digits = SlotBytesToDigits(slot);
            QCOMPARE(digits.size(), ItemDigitsLength);
            QCOMPARE(digits.mid(3 * k, 3), QString::asprintf("%03d", value));
            QCOMPARE(DigitGroupValue(digits, k), value);
            QCOMPARE(DigitsToSlotBytes(digits), slot);
        }
    }
}

void TstItemSlot::partsOfAnEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("subGroup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("slot");

    // clang-format off
    QTest::newRow("low byte only")
        << "001000010000000000000132000000000000DAGGER                     " << 1 << 0 << 0
        << "DAGGER                     "
        << QByteArray::fromHex("01000a0000000084 00000000");
    // The number is stored low byte first: 008 and 001 give 8 + 256 * 1 = 264. Group and sub-group
    // are the fifth and sixth digit groups, here 003 and 114. fromHex skips the blank in the hex
    // text.
    QTest::newRow("number above 255 keeps its low byte first")
        << "008001060000003114000164000000000000MUSKET                     " << 264 << 3 << 114
        << "MUSKET                     "
        << QByteArray::fromHex("08013c00037200a4 00000000");
    QTest::newRow("highest number, high byte 2")
        << "058002005000014033000192000000000000PARCHMENT #3               " << 570 << 14 << 33
        << "PARCHMENT #3               "
        << QByteArray::fromHex("3a0205000e2100c000000000");
    // The last group, 252, is the byte 0xfc, which is -4 when read as signed; the digits hold the
    // unsigned value.
    QTest::newRow("signed extra byte stored as 252")
        << "194000005000006064000128161000000252CAP OF WILES               " << 194 << 6 << 64
        << "CAP OF WILES               "
        << QByteArray::fromHex("c20005000640 0080a10000fc");
    QTest::newRow("digits alone, without a name")
        << "255255255255255255255255255255255255" << 65535 << 255 << 255
        << QString(27, QLatin1Char(' '))
        << QByteArray(12, char(0xff));
    // clang-format on
}

void TstItemSlot::partsOfAnEntry() {
    QFETCH(QString, entry);
    QFETCH(int, number);
    QFETCH(int, group);
    QFETCH(int, subGroup);
    QFETCH(QString, name);
    QFETCH(QByteArray, slot);

    QCOMPARE(ItemNumber(entry), number);
    QCOMPARE(ItemGroup(entry), group);
    QCOMPARE(ItemSubGroup(entry), subGroup);
    QCOMPARE(ItemName(entry), name);
    QCOMPARE(ItemDigits(entry), entry.left(36));
    QVERIFY(IsItemDigits(entry));
    QCOMPARE(DigitsToSlotBytes(entry), slot);
    QCOMPARE(SlotBytesToDigits(slot), entry.left(36));
}

void TstItemSlot::malformedDigits_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("badGroup");  // first group that does not read; -1: only the length

    const QString good = QStringLiteral("001000010000000000000132000000000000");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("35 digits") << good.left(35) << 11;
    QTest::newRow("group above 255") << QString(good).replace(21, 3, QStringLiteral("256")) << 7;
    QTest::newRow("999 in the item number") << QString(good).replace(0, 3, QStringLiteral("999")) << 0;
    // QString::toInt would accept this leading blank, and the sign in the next row, so these rows
    // require a stricter check of three plain digits.
    QTest::newRow("blank inside a group") << QString(good).replace(12, 3, QStringLiteral(" 14")) << 4;
    QTest::newRow("sign in a group") << QString(good).replace(15, 3, QStringLiteral("-01")) << 5;
    QTest::newRow("letter in the high byte") << QString(good).replace(3, 3, QStringLiteral("00A")) << 1;
    // U+0661 counts as a digit for QChar::isDigit, but only 0 to 9 may pass here.
    QTest::newRow("non-Latin digit") << QString(good).replace(33, 1, QChar(0x0661)) << 11;
}

void TstItemSlot::malformedDigits() {
    QFETCH(QString, digits);
    QFETCH(int, badGroup);

    QVERIFY(!IsItemDigits(digits));
    QVERIFY(DigitsToSlotBytes(digits).isEmpty());
    QCOMPARE(DigitGroupValue(digits, badGroup), -1);
    // The groups before the bad one must still read, so a fault further on does not spoil them.
    // With 35 digits, groups 0 to 10 read and group 11 has just two characters.
    for (int k = 0; k < badGroup; ++k) QVERIFY(DigitGroupValue(digits, k) >= 0);
    // The item number needs groups 0 and 1, so a fault in either gives 0, a number that no item
    // has.
    if (badGroup <= 1) QCOMPARE(ItemNumber(digits), 0);
    if (badGroup == 4) QCOMPARE(ItemGroup(digits), -1);
    if (badGroup == 5) QCOMPARE(ItemSubGroup(digits), -1);
}

void TstItemSlot::slotOfWrongLengthGivesNoDigits_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0;
    QTest::newRow("11 bytes") << 11;
    QTest::newRow("13 bytes") << 13;
}

void TstItemSlot::slotOfWrongLengthGivesNoDigits() {
    QFETCH(int, length);
    QVERIFY(SlotBytesToDigits(QByteArray(length, char(1))).isEmpty());
}

void TstItemSlot::nameOfShortOrEmptyEntryIsPadded() {
    QCOMPARE(ItemName(QString()), QString(27, QLatin1Char(' ')));
    QCOMPARE(ItemName(QStringLiteral("001000010000000000000132000000000000DAGGER")),
             QStringLiteral("DAGGER                     "));
    QCOMPARE(ItemNumber(QString()), 0);
    QCOMPARE(DigitGroupValue(QStringLiteral("001"), -1), -1);
    // Characters 36 to 38 are digits here, yet group 12 is refused because the last valid index is
    // 11.
    QCOMPARE(DigitGroupValue(QString(39, QLatin1Char('0')), 12), -1);
}

QTEST_APPLESS_MAIN(TstItemSlot)
#include "tst_item_slot.moc"
