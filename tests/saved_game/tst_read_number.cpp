// Reading the leading number of a typed text.
#include <QTest>
#include <cfloat>
#include <optional>

#include "saved_game/check_number.h"

// Lets a column hold the optional result. It has to come before the table functions that use the
// type.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {
// No value means a number beyond the range of a double. Text without any number is a different
// case and reads as 0.
const std::optional<double> TooLarge = std::nullopt;
}

// ReadNumber takes what it can from the front of the text and ignores the rest. The first rows
// settle where reading stops, the later ones what happens at the limits of a double.
class TestReadNumber : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");

        QTest::newRow("empty") << "" << std::optional<double>(0);
        QTest::newRow("letters only") << "abc" << std::optional<double>(0);
        QTest::newRow("whole") << "42" << std::optional<double>(42);
        QTest::newRow("followed by letters") << "42abc" << std::optional<double>(42);
        QTest::newRow("leading blanks") << "   17" << std::optional<double>(17);
        // Blanks are skipped between digits too, so they do not part one number from the next.
        QTest::newRow("blanks between digits") << "1 2 3" << std::optional<double>(123);
        QTest::newRow("tabs and line feeds") << "\t1\n2\t3\n" << std::optional<double>(123);
        QTest::newRow("blank after the sign") << "- 5" << std::optional<double>(-5);
        // Unlike a tab or a line feed, a carriage return is not skipped, so the reading ends
        // before the 7.
        QTest::newRow("carriage return ends it") << "\r\n7" << std::optional<double>(0);
        QTest::newRow("decimal") << "12.9" << std::optional<double>(12.9);
        QTest::newRow("point first") << ".5" << std::optional<double>(0.5);
        QTest::newRow("point only") << "." << std::optional<double>(0);
        QTest::newRow("second point ends it") << "1.2.3" << std::optional<double>(1.2);
        QTest::newRow("comma ends it") << "12,5" << std::optional<double>(12);
        QTest::newRow("minus") << "-0.5" << std::optional<double>(-0.5);
        QTest::newRow("plus") << "+7" << std::optional<double>(7);
        QTest::newRow("sign only") << "-" << std::optional<double>(0);
        // The second minus is not a digit, so the reading ends with nothing collected.
        QTest::newRow("two signs") << "--5" << std::optional<double>(0);
        QTest::newRow("exponent E") << "1E3" << std::optional<double>(1000);
        // The letter d introduces an exponent just as e does: 25 * 10^-2 = 0.25.
        QTest::newRow("exponent d, negative") << "25d-2" << std::optional<double>(0.25);
        QTest::newRow("exponent with plus") << "2e+2" << std::optional<double>(200);
        // An exponent letter counts when digits follow it; otherwise the mantissa stands as read.
        QTest::newRow("letter without exponent digits") << "12E" << std::optional<double>(12);
        QTest::newRow("exponent sign without digits") << "12e-x" << std::optional<double>(12);
        QTest::newRow("exponent without mantissa") << "e5" << std::optional<double>(0);
        QTest::newRow("hexadecimal") << "&H1F" << std::optional<double>(31);
        QTest::newRow("hexadecimal, small letters") << "&hff" << std::optional<double>(255);
        QTest::newRow("hexadecimal, blanks inside") << " & H 1 F" << std::optional<double>(31);
        QTest::newRow("hexadecimal stops at a non-digit") << "&H1G2" << std::optional<double>(1);
        // 16^8 is one more than the largest 32-bit value. Summing the digits in 32 bits would wrap
        // round to 0.
        QTest::newRow("hexadecimal beyond 32 bits") << "&H100000000" << std::optional<double>(4294967296.0);
        QTest::newRow("octal") << "&O17" << std::optional<double>(15);
        QTest::newRow("octal stops at 8") << "&o78" << std::optional<double>(7);
        QTest::newRow("prefix without digits") << "&H" << std::optional<double>(0);
        // Without H or O behind the ampersand the digits are not read either, so the result is 0
        // and not 12.
        QTest::newRow("ampersand alone") << "&12" << std::optional<double>(0);
        QTest::newRow("prefix not at the start") << "1&H1F" << std::optional<double>(1);
        // U+0663 is a decimal digit in Unicode and QChar::isDigit accepts it, but here it ends the
        // reading as a letter would.
        QTest::newRow("digits of another script") << QString::fromUtf8("\u0663") << std::optional<double>(0);

        // The edges of a double.
        QTest::newRow("1e400") << "1e400" << TooLarge;
        // The negative side is reported in the same way; the result is not minus infinity.
        QTest::newRow("-1e400") << "-1e400" << TooLarge;
        QTest::newRow("largest double") << "1.7976931348623157e308" << std::optional<double>(DBL_MAX);
        QTest::newRow("just beyond the largest") << "1.8e308" << TooLarge;
        QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << TooLarge;
        // This value is within range, so the length of the text alone does not make a number too
        // large.
        QTest::newRow("300 digits") << QStringLiteral("1") + QString(300, QLatin1Char('0'))
                                    << std::optional<double>(1e300);
        // A value below the smallest double becomes 0 and is not reported as a failure.
        QTest::newRow("tiny reads as 0") << "1e-400" << std::optional<double>(0);
        // The exponent itself is beyond a 64-bit integer, so collecting its digits must not
        // overflow.
        QTest::newRow("exponent of many digits") << "1e99999999999999999999" << TooLarge;
        QTest::newRow("negative exponent of many digits") << "1e-99999999999999999999" << std::optional<double>(0);
        // Zero stays zero under any exponent, so a huge exponent alone does not mean too large.
        QTest::newRow("zero with a huge exponent") << "0e999999999" << std::optional<double>(0);
        QTest::newRow("many leading zeros") << QString(5000, QLatin1Char('0')) + "1" << std::optional<double>(1);
        // The digits alone make 10^400, which overflows, yet 10^400 * 10^-400 = 1. Digits and
        // exponent have to be combined before the range is judged.
        QTest::newRow("long mantissa, exponent brings it back")
            << QStringLiteral("1") + QString(400, QLatin1Char('0')) + "e-400" << std::optional<double>(1);
        // The 1 stands at decimal place 401, so the value is 10^-401 * 10^400 = 0.1. Evaluated on
        // its own, the fraction would already have shrunk to 0.
        QTest::newRow("long fraction, exponent brings it back")
            << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1e400" << std::optional<double>(0.1);
        // 300 digits of F come to almost 16^300 = 2^1200, while a double ends just below 2^1024.
        QTest::newRow("hexadecimal beyond a double") << "&H" + QString(300, QLatin1Char('F')) << TooLarge;
    }
    void readNumber() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        const std::optional<double> read = qor::ReadNumber(text);
        // Compared first because reading *read from an empty optional is undefined; on a mismatch
        // QCOMPARE leaves the function here.
        QCOMPARE(read.has_value(), expected.has_value());
        // QCOMPARE allows two doubles a tiny relative difference, but against 0 it accepts nothing
        // except 0.
        if (expected) QCOMPARE(*read, *expected);
    }
};

QTEST_APPLESS_MAIN(TestReadNumber)
#include "tst_read_number.moc"
