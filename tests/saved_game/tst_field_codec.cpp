// Reading and writing fields of the chosen member by record offset.
#include <QTest>

#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "support/chosen_member.h"
#include "support/saved_game_builder.h"

using Bytes = QList<int>;

namespace {
// Expected bytes are written as int because values such as 200 or 255 do not fit a signed char in
// a braced list. The cast keeps the low 8 bits, so 255 becomes the byte 0xFF.
QByteArray toBytes(const Bytes& values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}
}  // namespace

// The codec works on global state: the image and the offset of the chosen member. A test that
// reads or writes a field therefore builds a game, loads it through loadImage with a member
// counted from 0, and then calls the codec with offsets inside that member's record.
class TestFieldCodec : public QObject {
    Q_OBJECT

    // A party of 6 in 4,000 bytes: PartyStart 497.
    void loadImage(const SavedGameBuilder& game, int member) { chooseMember(game, member); }

private Q_SLOTS:
    // Qt Test calls this after every data row as well as after every plain test, so no image
    // carries over into the next one.
    void cleanup() { qor::ResetSavedGame(); }

    void fieldPositionIsPartyStartPlusOffsets() {
        SavedGameBuilder game(4000, 6);
        QCOMPARE(game.partyStart(), 497);
        // Member 2 starts at 497 + 2 * 584 = 1,665, and 1,665 + 368 = 2,033. setRaw takes an index
        // from 0, hence the - 1.
        game.setRaw(2033 - 1, 77);  // 1-based position 2,033
        loadImage(game, 2);
        QCOMPARE(qor::GetByte(368), 77);
        QCOMPARE(qor::GetByte(0), int('M'));  // "MEMBER2"
        QCOMPARE(qor::GetByte(6), int('2'));
    }

    void getNumber_data() {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<int>("n");
        QTest::addColumn<quint32>("expected");
        // The lowest byte comes first: 104 + 28 * 256 = 7,272.
        QTest::newRow("age 7,272 days") << Bytes{104, 28, 0, 0} << 4 << 7272u;
        QTest::newRow("word 65,535") << Bytes{255, 255} << 2 << 65535u;
        QTest::newRow("byte 200 stays unsigned") << Bytes{200} << 1 << 200u;
        QTest::newRow("three bytes") << Bytes{1, 2, 3} << 3 << 0x030201u;
        // Read as a signed 32-bit number this would be negative, so the result has to be unsigned.
        QTest::newRow("high bit of 4 bytes") << Bytes{0, 0, 0, 128} << 4 << 2147483648u;
        QTest::newRow("largest 4-byte value") << Bytes{255, 255, 255, 255} << 4 << 4294967295u;
        // 7 + 1 * 256 = 263. The two bytes of 255 lie in the image behind the field and must not
        // be added.
        QTest::newRow("bytes beyond n are left out") << Bytes{7, 1, 255, 255} << 2 << 263u;
    }
    void getNumber() {
        QFETCH(Bytes, bytes);
        QFETCH(int, n);
        QFETCH(quint32, expected);
        SavedGameBuilder game(4000, 6);
        for (int k = 0; k < bytes.size(); ++k) game.setByte(3, 36 + k, static_cast<std::uint8_t>(bytes[k]));
        loadImage(game, 3);
        QCOMPARE(qor::GetNumber(36, n), expected);
    }

    void makeBytes_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<Bytes>("expected");
        QTest::newRow("1234 in 2") << 1234u << 2 << Bytes{210, 4};
        QTest::newRow("7300 in 4") << 7300u << 4 << Bytes{132, 28, 0, 0};
        QTest::newRow("0 in 1") << 0u << 1 << Bytes{0};
        QTest::newRow("255 in 1") << 255u << 1 << Bytes{255};
        QTest::newRow("65535 in 2") << 65535u << 2 << Bytes{255, 255};
        QTest::newRow("16777215 in 3") << 16777215u << 3 << Bytes{255, 255, 255};
        // 2,000,000,000 is 0x77359400, stored from its low end as 0x00, 0x94, 0x35, 0x77.
        QTest::newRow("2,000,000,000 in 4") << 2000000000u << 4 << Bytes{0, 148, 53, 119};
        QTest::newRow("largest in 4") << 4294967295u << 4 << Bytes{255, 255, 255, 255};
        // Too wide for the field: held at the field's largest value, not cut
        // to its low bytes (70000 would otherwise be stored as 4464).
        QTest::newRow("70000 in 2 is held at 65535") << 70000u << 2 << Bytes{255, 255};
        QTest::newRow("256 in 1 is held at 255") << 256u << 1 << Bytes{255};
        // A width that is not supported gives an empty array, not a shortened or padded one.
        QTest::newRow("n outside 1 to 4") << 5u << 5 << Bytes{};
    }
    void makeBytes() {
        QFETCH(quint32, value);
        QFETCH(int, n);
        QFETCH(Bytes, expected);
        QCOMPARE(qor::MakeBytes(value, n), toBytes(expected));
    }

    void makeBytesAndGetNumberAgree_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 4; ++n) QTest::addRow("%d bytes", n) << n;
    }
    void makeBytesAndGetNumberAgree() {
        QFETCH(int, n);
        // 64 bits are needed twice: for n = 4 the shift reaches 2^32, and v has to pass top to end
        // the loop below, which a 32-bit counter could not do.
        const quint64 top = (quint64{1} << (8 * n)) - 1;
        loadImage(SavedGameBuilder(4000, 6), 0);
        // Every byte of the field takes part: steps of a prime through the
        // whole range, and its ends.
        const quint64 step = n == 1 ? 1 : top / 9973 + 1;
        // The step is 65535 / 9973 + 1 = 7 for n = 2 and 1,683 for n = 3, which keeps each width
        // below ten thousand rounds. Every round overwrites the same field, so a byte left behind
        // by the previous value would show up as a wrong number.
        for (quint64 v = 0; v <= top; v += step) {
            qor::PutBytes(qor::MakeBytes(static_cast<quint32>(v), n), 12, n);
            QCOMPARE(qor::GetNumber(12, n), static_cast<quint32>(v));
        }
        // The steps can miss the upper end: for n = 2 the last one lands on 65,534.
        qor::PutBytes(qor::MakeBytes(static_cast<quint32>(top), n), 12, n);
        QCOMPARE(qor::GetNumber(12, n), static_cast<quint32>(top));
    }

    void putBytesReplacesExactlyTheField() {
        const SavedGameBuilder game(4000, 6);
        loadImage(game, 5);
        qor::PutBytes(qor::MakeBytes(0x1234, 2), 36, 2);
        // Checked before the loop, which indexes 4,000 bytes and would run past the end of a
        // shorter image.
        QCOMPARE(qor::SavedGameImage.size(), 4000);
        // Counted from 0 this is 496 + 5 * 584 + 36 = 3,452. The low byte 0x34 belongs there and
        // 0x12 at 3,453.
        const int at = game.indexOf(5, 36);
        for (int i = 0; i < 4000; ++i) {
            if (i == at)
                QCOMPARE(quint8(qor::SavedGameImage[i]), quint8(0x34));
            else if (i == at + 1)
                QCOMPARE(quint8(qor::SavedGameImage[i]), quint8(0x12));
            else
                QCOMPARE(qor::SavedGameImage[i], game.bytes()[i]);
        }
        QVERIFY(qor::ImageChanged());
    }

    // A field outside the image (no saved game loaded, or an offset of a
    // member the party does not have) reads as 0 and is never written, so
    // the image keeps its length and its bytes.
    void fieldsOutsideTheImage_data() {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("offset");
        // Member 6 would start at 497 + 6 * 584 = 4,001, one past the last byte.
        QTest::newRow("member past the last") << 6 << 0;
        // The field starts on the last byte, 4,000, and its second byte falls outside. The half
        // that exists is neither read nor written.
        QTest::newRow("offset reaching past the end") << 5 << 583;
        QTest::newRow("before the first byte") << 0 << -4000;
    }
    void fieldsOutsideTheImage() {
        QFETCH(int, member);
        QFETCH(int, offset);
        const SavedGameBuilder game(4000, 6);
        loadImage(game, member);
        QCOMPARE(qor::GetNumber(offset, 2), 0u);
        qor::PutBytes(QByteArray(2, 'x'), offset, 2);
        QCOMPARE(qor::SavedGameImage, game.bytes());
    }

    void noImageReadsZero() {
        qor::ResetSavedGame();
        QCOMPARE(qor::GetByte(0), 0);
        QCOMPARE(qor::GetNumber(8, 4), 0u);
        // Writing to an empty image must not make it grow.
        qor::PutBytes(QByteArray(1, 'x'), 0, 1);
        QVERIFY(qor::SavedGameImage.isEmpty());
    }

    void putBytesOfTheWrongLengthChangesNothing() {
        const SavedGameBuilder game(4000, 6);
        loadImage(game, 1);
        // Putting 3 bytes in place of 2 would lengthen the image to 4,001 and shift all the bytes
        // behind the field, so the call does nothing when the byte count differs from n.
        qor::PutBytes(QByteArray(3, 'x'), 36, 2);
        QCOMPARE(qor::SavedGameImage, game.bytes());
    }

    void smallerOf_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal") << 3 << 3 << 3;
        QTest::newRow("second smaller") << 5 << 2 << 2;
        // An unsigned comparison would take -1 for the larger value.
        QTest::newRow("first smaller") << -1 << 2 << -1;
    }
    void smallerOf() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        QCOMPARE(qor::SmallerOf(a, b), expected);
    }
};

QTEST_APPLESS_MAIN(TestFieldCodec)
#include "tst_field_codec.moc"
