/*
 * Checks how a quantity setting stored as text becomes a number from 0 to 250: each row passes one
 * text through QuantityByte, covering rounding, both limits and unreadable input.
 */
#include <QTest>

#include "items/slot_quantity.h"

// The quantity byte a placed item gets from the stored new-item quantity.
class TstSlotQuantity : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quantityByte_data();
    void quantityByte();
};

void TstSlotQuantity::quantityByte_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("byte");
    QTest::newRow("largest") << "250" << 250;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("within") << "37" << 37;
    QTest::newRow("leading blanks") << "  37" << 37;
    QTest::newRow("fraction rounds down") << "12.4" << 12;
    QTest::newRow("fraction rounds up") << "12.6" << 13;
    QTest::newRow("above the range") << "300" << 250;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // Four hundred nines exceed the range of a double, yet the result must be the upper limit, not
    // the 0 that unreadable text gives.
    QTest::newRow("too large to read") << QString(400, QLatin1Char('9')) << 250;
}

void TstSlotQuantity::quantityByte() {
    QFETCH(QString, setting);
    QFETCH(int, byte);
    QCOMPARE(qor::QuantityByte(setting), byte);
}

QTEST_APPLESS_MAIN(TstSlotQuantity)
#include "tst_slot_quantity.moc"
