// The item editor's write rule on Done, without a window: which slots are
// written, their Quantity byte, and the equipment entries that go.
#include <QTest>
#include <array>

#include "items/item_slot.h"
#include "items/slot_writer.h"
#include "saved_game/character_record.h"
#include "saved_game/saved_game_image.h"
#include "support/chosen_member.h"
#include "support/saved_game_builder.h"

namespace record = qor::record;

namespace {

constexpr int Member = 1;
using Tags = std::array<QString, record::InventorySlotCount>;

const QString BiteDagger = QStringLiteral("027000010000002000100132000000000000");  // Quantity digits 100
const QString Musket = QStringLiteral("008001060000003114000164000000000000");

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

// A party of 2 with member 1 chosen: every slot holds an item, and the
// EquipTable names slot 3 three times, slots 12 and 8 (which it never
// should), slot 0 and slot 7.
SavedGameBuilder makeGame() {
    SavedGameBuilder game(3000, 2);
    for (int i = 0; i < record::InventorySlotCount; ++i) game.setSlot(Member, i, 10 + i, i);
    const QByteArray equip = bytes({3, 3, 12, 0, 8, 3, 12, 7});
    for (int j = 0; j < record::EquipTable.width; ++j)
        game.setFieldByte(Member, record::EquipTable, j, static_cast<std::uint8_t>(equip[j]));
    return game;
}

// The tags of a visit in which nothing was placed: the stored numbers, and
// the tags that are no item's digits although a slot can hold them (a row
// the load did not reach, the grouped tree's "A", 36 characters that are
// not twelve bytes).
Tags visitWithoutPlacing() {
    Tags tags;
    for (int i = 0; i < record::InventorySlotCount; ++i) tags[i] = QString::number(10 + i);
    tags[5] = QString();
    tags[6] = QStringLiteral("A");
    tags[9] = QStringLiteral("256") + BiteDagger.mid(3);
    tags[10] = BiteDagger.left(35) + QLatin1Char('x');
    return tags;
}

}  // namespace

class TstSlotWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qor::ResetSavedGame(); }
    void writesReplacedSlotsOnly_data();
    void writesReplacedSlotsOnly();
    void placedItemAsTheFileHoldsIt();
    void replacedSlotTags_data();
    void replacedSlotTags();
};

void TstSlotWriter::writesReplacedSlotsOnly_data() {
    QTest::addColumn<QList<int>>("replaced");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("keepEquipped");
    QTest::addColumn<QByteArray>("equipAfter");
    const QByteArray before = bytes({3, 3, 12, 0, 8, 3, 12, 7});
    QTest::newRow("nothing placed") << QList<int>{} << 250 << false << before;
    QTest::newRow("slot 3, named three times, all cleared")
        << QList<int>{3} << 250 << false << bytes({255, 255, 12, 0, 8, 255, 12, 7});
    QTest::newRow("slot 3, kept equipped") << QList<int>{3} << 250 << true << before;
    QTest::newRow("slot 12 is never looked up") << QList<int>{12} << 250 << false << before;
    QTest::newRow("slots 0 and 7, the ends of the equippable ones")
        << QList<int>{0, 7} << 17 << false << bytes({3, 3, 12, 255, 8, 3, 12, 255});
    QTest::newRow("slot 8, the first that cannot be equipped") << QList<int>{8} << 1 << false << before;
    QTest::newRow("slot 2, equipped nowhere, quantity 0") << QList<int>{2} << 0 << false << before;
    QTest::newRow("several, kept equipped") << QList<int>{0, 3, 7, 19} << 99 << true << before;
    QTest::newRow("the last slot") << QList<int>{19} << 250 << false << before;
}

void TstSlotWriter::writesReplacedSlotsOnly() {
    QFETCH(QList<int>, replaced);
    QFETCH(int, quantity);
    QFETCH(bool, keepEquipped);
    QFETCH(QByteArray, equipAfter);
    const SavedGameBuilder game = makeGame();
    chooseMember(game, Member);
    Tags tags = visitWithoutPlacing();
    QByteArray expected = game.bytes();
    for (int k = 0; k < replaced.size(); ++k) {
        const int i = replaced[k];
        tags[i] = k % 2 == 0 ? BiteDagger : Musket;
        QByteArray slot = qor::DigitsToSlotBytes(tags[i]);
        slot[record::slot::Quantity.offset] = static_cast<char>(quantity);
        expected.replace(game.indexOf(Member, record::InventorySlot(i)), record::ItemSlotSize, slot);
    }
    expected.replace(game.indexOf(Member, record::EquipTable), record::EquipTable.width, equipAfter);

    qor::WriteReplacedSlots(tags, quantity, keepEquipped);
    QCOMPARE(game.fieldIn(qor::SavedGameImage, Member, record::EquipTable), equipAfter);
    // The replaced slots hold their items, and no other byte moved.
    QCOMPARE(qor::SavedGameImage, expected);
}

// Placing BITE DAGGER into slot 2 with the quantity 250: the twelve bytes at
// record offset 88, the table's own quantity 100 replaced.
void TstSlotWriter::placedItemAsTheFileHoldsIt() {
    const SavedGameBuilder game = makeGame();
    chooseMember(game, Member);
    Tags tags = visitWithoutPlacing();
    tags[2] = BiteDagger;
    qor::WriteReplacedSlots(tags, 250, false);
    QCOMPARE(qor::SavedGameImage.mid(game.indexOf(Member, 88), 12), bytes({27, 0, 10, 0, 2, 0, 250, 132, 0, 0, 0, 0}));
}

void TstSlotWriter::replacedSlotTags_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("item digits") << BiteDagger << true;
    QTest::newRow("a stored number") << "176" << false;
    QTest::newRow("an empty slot") << "0" << false;
    QTest::newRow("a row never read") << "" << false;
    QTest::newRow("a group node") << "A" << false;
    QTest::newRow("a byte above 255") << QStringLiteral("256") + BiteDagger.mid(3) << false;
    QTest::newRow("one digit more") << BiteDagger + QLatin1Char('0') << false;
}

void TstSlotWriter::replacedSlotTags() {
    QFETCH(QString, tag);
    QFETCH(bool, replaced);
    QCOMPARE(qor::IsReplacedSlotTag(tag), replaced);
}

QTEST_APPLESS_MAIN(TstSlotWriter)
#include "tst_slot_writer.moc"
