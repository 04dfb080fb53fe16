// The check of every typed number against its limit pair.
#include <QLocale>
#include <QTest>

#include "saved_game/check_number.h"
#include "support/scripted_answers.h"

namespace {
const QString CantHandle = QStringLiteral("I can't handle that number - please try something a little more reasonable");
// The limit comes in as finished text, because the upper one is shown with separators and the
// lower one without.
QString upperMessage(const QString& limit) { return QStringLiteral("The upper limit for this field is ") + limit; }
QString lowerMessage(const QString& limit) { return QStringLiteral("The lower limit for this field is ") + limit; }
}  // namespace

// Feeds typed texts to CheckNumber() and compares the text it returns, the focus request, the
// global EntryAccepted and the message box. ScriptedAnswers stands in for the boxes, so each
// expected message is queued before the call. Limits are passed by their number in the tables, not
// by value: upper 5 with lower 1 means 1 to 255.
class TestCheckNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and data row. The expected messages have commas in them, and
    // upperLimitInTheUsersLocale() leaves another default locale behind.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void limitTables() {
        const QList<long long> upper{2000000000, 32767, 32766, 3276, 255, 250, 127};
        // Limits are numbered from 1 and the list from 0, so UpperLimit(4) is compared with
        // upper[3], 3276.
        for (int i = 1; i <= 7; ++i) QCOMPARE(qor::UpperLimit(i), upper[i - 1]);
        QCOMPARE(qor::LowerLimit(1), 1);
        QCOMPARE(qor::LowerLimit(2), 0);
        QCOMPARE(qor::LowerLimit(3), -128);
    }

    void checkNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("oldValue");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("message");  // empty: no box
        // The limit messages go with 64, the one for numbers that cannot be handled with 48.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("accepted");

        // Refused: the message, the old value back, the focus back.
        QTest::newRow("above 255") << "300" << 17.0 << 5 << 1 << upperMessage("255") << 64 << "17" << false;
        QTest::newRow("below 1") << "0" << 17.0 << 5 << 1 << lowerMessage("1") << 64 << "17" << false;
        QTest::newRow("above 2,000,000,000")
            << "2000000001" << 5.0 << 1 << 2 << upperMessage("2,000,000,000") << 64 << "5" << false;
        QTest::newRow("above 32,767") << "32768" << 1.0 << 2 << 1 << upperMessage("32,767") << 64 << "1" << false;
        QTest::newRow("32,767 above 32,766")
            << "32767" << 1.0 << 3 << 1 << upperMessage("32,766") << 64 << "1" << false;
        QTest::newRow("above 3,276") << "3277" << 1.0 << 4 << 1 << upperMessage("3,276") << 64 << "1" << false;
        QTest::newRow("above 250") << "251" << 1.0 << 6 << 1 << upperMessage("250") << 64 << "1" << false;
        QTest::newRow("below -128") << "-129" << -3.0 << 7 << 3 << lowerMessage("-128") << 64 << "-3" << false;
        QTest::newRow("negative below 0") << "-1" << 0.0 << 1 << 2 << lowerMessage("0") << 64 << "0" << false;
        // Text without a number counts as 0, which is below 1. The same text is accepted further
        // down, where the lower limit is 0.
        QTest::newRow("letters only against 1") << "abc" << 9.0 << 5 << 1 << lowerMessage("1") << 64 << "9" << false;
        // The old value comes back as it was: rounding down applies to what is typed, not to 12.5.
        QTest::newRow("old value with a fraction")
            << "999" << 12.5 << 5 << 1 << upperMessage("255") << 64 << "12.5" << false;
        // Far beyond any integer type: compared as they are.
        QTest::newRow("1e300 above") << "1e300" << 1.0 << 1 << 2 << upperMessage("2,000,000,000") << 64 << "1" << false;
        QTest::newRow("-1e300 below") << "-1e300" << 1.0 << 7 << 3 << lowerMessage("-128") << 64 << "1" << false;
        // This is 2 to the power of 64. Cut to 64 bits it would become 0 and pass the lower limit
        // of 0.
        QTest::newRow("beyond 64 bits") << "18446744073709551616" << 1.0 << 1 << 2 << upperMessage("2,000,000,000")
                                        << 64 << "1" << false;
        // &H100 is 256, one above the limit, so hexadecimal input is held to the same range.
        QTest::newRow("hexadecimal above") << "&H100" << 1.0 << 5 << 2 << upperMessage("255") << 64 << "1" << false;

        // Beyond a double: the box is left empty.
        QTest::newRow("1e400") << "1e400" << 7.0 << 5 << 1 << CantHandle << 48 << "" << false;
        // Plain digits can also pass the largest double, about 1.8e308, without any exponent.
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << 7.0 << 1 << 2 << CantHandle << 48 << ""
                                   << false;

        // Accepted: the whole number, rounded down.
        QTest::newRow("2,000,000,000 exactly") << "2000000000" << 5.0 << 1 << 2 << "" << 0 << "2000000000" << true;
        // Down means toward minus infinity, not toward zero: -0.5 gives -1, while 12.9 gives 12.
        QTest::newRow("-0.5 becomes -1") << "-0.5" << 3.0 << 7 << 3 << "" << 0 << "-1" << true;
        QTest::newRow("-128 exactly") << "-128" << 3.0 << 7 << 3 << "" << 0 << "-128" << true;
        // The minus sign must not survive into the text.
        QTest::newRow("-0 is 0") << "-0" << 3.0 << 2 << 2 << "" << 0 << "0" << true;
        QTest::newRow("12.9 becomes 12") << "12.9" << 3.0 << 5 << 1 << "" << 0 << "12" << true;
        // The typed value is above 32767, yet it is accepted: the limit applies to the number
        // after rounding down.
        QTest::newRow("32767.9 becomes 32767") << "32767.9" << 3.0 << 2 << 1 << "" << 0 << "32767" << true;
        QTest::newRow("letters only against 0") << "abc" << 3.0 << 2 << 2 << "" << 0 << "0" << true;
        QTest::newRow("empty against 0") << "" << 3.0 << 2 << 2 << "" << 0 << "0" << true;
        // Blanks inside the number are dropped and do not end it, so this is 123 and not 1.
        QTest::newRow("blanks between digits") << "1 2 3" << 3.0 << 5 << 1 << "" << 0 << "123" << true;
        QTest::newRow("leading blanks") << "   42" << 3.0 << 5 << 1 << "" << 0 << "42" << true;
        // Reading stops at the first character that cannot belong to the number; the rest is
        // ignored without a message.
        QTest::newRow("followed by letters") << "42abc" << 3.0 << 5 << 1 << "" << 0 << "42" << true;
        QTest::newRow("hexadecimal") << "&H1F" << 3.0 << 5 << 1 << "" << 0 << "31" << true;
        QTest::newRow("exponent") << "2.5e2" << 3.0 << 5 << 1 << "" << 0 << "250" << true;
        // Too small for a double, it becomes 0 and is accepted, unlike 1e400, which is too large
        // and refused.
        QTest::newRow("tiny positive is 0") << "1e-400" << 3.0 << 2 << 2 << "" << 0 << "0" << true;
    }
    void checkNumber() {
        QFETCH(QString, text);
        QFETCH(double, oldValue);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(QString, result);
        QFETCH(bool, accepted);

        ScriptedAnswers boxes;
        // Rows without a message queue nothing, since no box is due for an accepted number.
        if (!message.isEmpty()) boxes.expect(message, style);
        // Starts as the opposite of what is expected, so a CheckNumber() that forgot to set the
        // flag would fail in either case.
        qor::EntryAccepted = !accepted;
        const qor::CheckResult r = qor::CheckNumber(oldValue, text, upper, lower);
        // Catches the box that was expected but never came.
        QVERIFY(boxes.allShown());
        QCOMPARE(r.text, result);
        QCOMPARE(r.refocus, !accepted);
        QCOMPARE(qor::EntryAccepted, accepted);
    }

    // The upper limit is grouped by the user's own thousands separator,
    // always in threes; the lower limit stays in plain digits.
    void upperLimitInTheUsersLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "2.000.000.000";
        // The separator is asked of QLocale and not written out, so the row holds whichever
        // character the library uses.
        QTest::newRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland)
                                      << QStringList{"2", "000", "000", "000"}.join(
                                             QLocale(QLocale::German, QLocale::Switzerland).groupSeparator());
        // Grouped in the Indian way the number would read 2,00,00,00,000.
        QTest::newRow("Indian English, still in threes")
            << QLocale(QLocale::English, QLocale::India) << "2,000,000,000";
    }
    void upperLimitInTheUsersLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        // Replaces the locale that init() set, for this row only.
        QLocale::setDefault(locale);
        ScriptedAnswers boxes;
        boxes.expect(upperMessage(shown), 64);
        boxes.expect(lowerMessage("-128"), 64);
        qor::CheckNumber(1, "3000000000", 1, 2);
        // -1000 is below lower limit 3, which is -128. Only the messages matter here, so both
        // results are dropped.
        qor::CheckNumber(1, "-1000", 7, 3);
    }
};

QTEST_APPLESS_MAIN(TestCheckNumber)
#include "tst_check_number.moc"
