// What the base statistics editor shows of a record and writes back.
#include <QTest>

#include "support/chosen_member.h"
#include "editors/base_fields.h"
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"

// These tests call the functions behind the form with no window involved: first the conversions
// and the limit on the experience total by themselves, then a full load and save of a chosen
// member. The conversions are not all reversible, so the full test states which fields come back
// changed.
class TestBaseFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The saved game image is global, so it is cleared after each test and a later one cannot pass
    // on leftover bytes.
    void cleanup() { qor::ResetSavedGame(); }

    // Bytes from 128 up stand for the value less 256, so 200 shows as 200 - 256 = -56 and 255 as
    // -1.
    void armorClassIsASignedByte_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("largest") << 127 << 127;
        QTest::newRow("smallest") << 128 << -128;
        QTest::newRow("200") << 200 << -56;
        QTest::newRow("minus one") << 255 << -1;
    }
    void armorClassIsASignedByte() {
        QFETCH(int, byte);
        QFETCH(int, shown);
        QCOMPARE(qor::ArmorClassFromByte(byte), shown);
        QCOMPARE(qor::ArmorClassByte(QString::number(shown)), byte);
    }

    void totalRuleAcceptsUpToTwoBillion_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<bool>("within");
        // The sum is 2000000000, which is still allowed; the next row adds 11 and is refused at
        // 2000000001.
        QTest::newRow("exactly the limit") << " 1999999990"
                                           << " 10" << true;
        QTest::newRow("one past") << " 1999999990"
                                  << "11" << false;
        QTest::newRow("twenty past") << " 1999999990"
                                     << "20" << false;
        // The rule looks at the sum and not at the increase, so a stored total over the limit
        // fails even when 0 is added.
        QTest::newRow("stored above, nothing added") << " 3000000000"
                                                     << " 0" << false;
        // 1e400 is beyond the range of a double, so no usable sum comes of it and the answer must
        // be false.
        QTest::newRow("unreadable") << " 5"
                                    << "1e400" << false;
    }
    void totalRuleAcceptsUpToTwoBillion() {
        QFETCH(QString, current);
        QFETCH(QString, increase);
        QFETCH(bool, within);
        QCOMPARE(qor::TotalWithinLimit(qor::ExperienceSum(current, increase)), within);
    }

    // Done rewrites every field, whether its box changed or not.
    void loadThenSaveRewritesEveryField() {
        SavedGameBuilder game(3000, 3);
        const int m = 2;
        namespace record = qor::record;
        for (int i = 0; i < 8; ++i) game.setFieldByte(m, record::BaseStatistics, i, static_cast<std::uint8_t>(10 + i));
        game.setField(m, record::AgeInDays, 9000);  // 24 years and 240 days
        game.setField(m, record::Experience, 123456);
        game.setField(m, record::Gold, 4000000000u);
        game.setWords(m, record::HitPoints, 5, 150);
        game.setWords(m, record::Stamina, 7, 99);
        game.setField(m, record::CarryCapacity, 1237);
        game.setField(m, record::Level, 40000);  // above its box's limit
        game.setField(m, record::Life, 65535);
        game.setField(m, record::NaturalArmorClass, 200);
        chooseMember(game, m);

        QString texts[qor::BaseBoxCount];
        qor::LoadBaseTexts(texts);
        const QStringList shown(std::begin(texts), std::end(texts));
        // Shows the order of the boxes, which is not the order of the calls above: 1237 tenths
        // appear as 123, 9000 days as 24, and the last three are the experience, the increase and
        // their sum.
        QCOMPARE(shown, (QStringList{"10", "11", "12", "13", "14", "15", "16", "17", "40000", "150", "123", "99", "24",
                                     "65535", "-56", "4000000000", " 123456", " 0", "123456"}));

        qor::SaveBaseTexts(texts);
        // Starting from a copy of the original means that any byte not named below must come back
        // as it was, including the level of 40000 that exceeds its box's limit.
        SavedGameBuilder expected = game;
        // Whole years are kept and the rest is lost: 9000 / 365 gives 24, and 24 * 365 = 8760. The
        // capacity drops its last digit in the same way, from 1237 to 1230.
        expected.setField(m, record::AgeInDays, 8760);
        expected.setBothWords(m, record::HitPoints, 150);
        expected.setBothWords(m, record::Stamina, 99);
        expected.setField(m, record::CarryCapacity, 1230);
        QCOMPARE(qor::SavedGameImage, expected.bytes());
    }

    void ageAndCarryingCapacityInWholeUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("days");
        QTest::addColumn<uint>("tenths");
        QTest::newRow("twenty") << "20" << 7300u << 200u;
        // 32767 * 365 = 11959955 days fit easily, but 327670 tenths do not fit in a word, so the
        // result stops at 65530, the largest multiple of ten up to 65535.
        QTest::newRow("box limits") << "32767" << 11959955u << 65530u;
        // 11767033 * 365 = 4294967045 is the last whole year that fits in 32 bits; one more year
        // would pass 4294967295.
        QTest::newRow("stored beyond the box") << "11767033" << 4294967045u << 65530u;
    }
    void ageAndCarryingCapacityInWholeUnits() {
        QFETCH(QString, text);
        QFETCH(uint, days);
        QFETCH(uint, tenths);
        QCOMPARE(qor::DaysFromYears(text), days);
        QCOMPARE(qor::TenthsFromUnits(text), tenths);
        QCOMPARE(qor::YearsFromDays(7400), 20u);
        QCOMPARE(qor::UnitsFromTenths(1234), 123u);
    }
};

QTEST_APPLESS_MAIN(TestBaseFields)
#include "tst_base_fields.moc"
