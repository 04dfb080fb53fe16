// The record layout: every field inside the 584 bytes, no two sharing a byte,
// and the layout of an inventory slot inside its 12 bytes.
#include <QTest>

#include "saved_game/character_record.h"

namespace record = qor::record;

namespace {
// "Name 0 to 6" for a message.
QByteArray describe(const qor::RecordField& f) {
    return QByteArray(f.name) + ' ' + QByteArray::number(f.offset) + " to " + QByteArray::number(f.end() - 1);
}

// The two fields that share a byte, or an empty text.
template <std::size_t N>
QByteArray firstOverlap(const qor::RecordField (&fields)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (fields[i].offset < fields[j].end() && fields[j].offset < fields[i].end())
                return describe(fields[i]) + " and " + describe(fields[j]);
        }
    }
    return {};
}

template <std::size_t N>
QByteArray firstOutside(const qor::RecordField (&fields)[N], int size) {
    for (const qor::RecordField& f : fields) {
        if (f.width < 1 || f.offset < 0 || f.end() > size) return describe(f);
    }
    return {};
}
}  // namespace

class TestCharacterRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldsLieInsideTheRecordAndApart();
    void slotFieldsLieInsideTheSlotAndApart();
    void repeatedPartsFillTheirField_data();
    void repeatedPartsFillTheirField();
};

void TestCharacterRecord::fieldsLieInsideTheRecordAndApart() {
    QByteArray outside = firstOutside(record::Fields, qor::CharacterRecordSize);
    QVERIFY2(outside.isEmpty(), outside.constData());
    QByteArray overlap = firstOverlap(record::Fields);
    QVERIFY2(overlap.isEmpty(), overlap.constData());
    // Listed in the order of the record, so that the list reads as its map.
    for (std::size_t i = 1; i < std::size(record::Fields); ++i)
        QVERIFY2(record::Fields[i - 1].end() <= record::Fields[i].offset, record::Fields[i].name);
}

void TestCharacterRecord::slotFieldsLieInsideTheSlotAndApart() {
    QByteArray outside = firstOutside(record::slot::Fields, record::ItemSlotSize);
    QVERIFY2(outside.isEmpty(), outside.constData());
    QByteArray overlap = firstOverlap(record::slot::Fields);
    QVERIFY2(overlap.isEmpty(), overlap.constData());
    // Together they are the whole slot: nothing of it is left undescribed.
    int covered = 0;
    for (const qor::RecordField& f : record::slot::Fields) covered += f.width;
    QCOMPARE(covered, record::ItemSlotSize);
}

// The slots, the realms' words and the equipment entries each fill their
// field exactly: the first begins it, the last ends it.
void TestCharacterRecord::repeatedPartsFillTheirField_data() {
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("lastEnd");
    QTest::addColumn<int>("fieldOffset");
    QTest::addColumn<int>("fieldEnd");
    const qor::RecordField lastSlot = record::InventorySlot(record::InventorySlotCount - 1);
    // clang-format off
    QTest::newRow("inventory slots") << record::InventorySlot(0).offset << lastSlot.end()
                                     << record::Inventory.offset << record::Inventory.end();
    const qor::RecordField lastRealm = record::SpellPointsOfRealm(record::SpellPointsRealmCount - 1);
    QTest::newRow("spell point realms") << record::SpellPointsOfRealm(0).offset << lastRealm.end()
                                        << record::SpellPoints.offset << record::SpellPoints.end();
    QTest::newRow("the two words of the last realm")
        << record::FirstWordAt(lastRealm) << record::SecondWordAt(lastRealm) + record::WordWidth
        << lastRealm.offset << lastRealm.end();
    QTest::newRow("the two words of HitPoints")
        << record::FirstWordAt(record::HitPoints) << record::SecondWordAt(record::HitPoints) + record::WordWidth
        << record::HitPoints.offset << record::HitPoints.end();
    // clang-format on
}

void TestCharacterRecord::repeatedPartsFillTheirField() {
    QFETCH(int, firstOffset);
    QFETCH(int, lastEnd);
    QFETCH(int, fieldOffset);
    QFETCH(int, fieldEnd);
    QCOMPARE(firstOffset, fieldOffset);
    QCOMPARE(lastEnd, fieldEnd);
}

QTEST_APPLESS_MAIN(TestCharacterRecord)
#include "tst_character_record.moc"
