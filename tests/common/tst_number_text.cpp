// The cell rules: ParseValue reads what the user typed, FormatValue writes the
// three-place display, InputCellText rewrites an input without changing its value.
#include "common/number_text.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void parsesCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");

        QTest::newRow("empty cell is 0") << "" << true << 0.0;
        QTest::newRow("integer") << "5" << true << 5.0;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("leading and trailing zeros") << "05.50" << true << 5.5;
        QTest::newRow("decimal comma") << "1,5" << true << 1.5;
        QTest::newRow("decimal point") << "1.5" << true << 1.5;
        QTest::newRow("negative fraction") << "-.5" << true << -0.5;
        QTest::newRow("plus sign") << "+5" << true << 5.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("signed capital exponent") << "25E-3" << true << 0.025;
        QTest::newRow("comma and exponent") << "2,5e2" << true << 250.0;
        QTest::newRow("leading blank") << " 12" << true << 12.0;
        QTest::newRow("leading tab") << "\t12" << true << 12.0;
        QTest::newRow("10^18") << "1e18" << true << 1e18;
        QTest::newRow("too small is 0") << "1e-400" << true << 0.0;
        QTest::newRow("cut to 255 characters")
            << "1" + QString(300, QLatin1Char('0')) << true << 1e254;

        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("blank only") << " " << false << 0.0;
        QTest::newRow("trailing blank") << "12 " << false << 0.0;
        QTest::newRow("thousands separator") << "1.234,5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("unit after number") << "5V" << false << 0.0;
        QTest::newRow("two signs") << "--5" << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << false << 0.0;
        QTest::newRow("exponent sign without digits") << "1e+" << false << 0.0;
        QTest::newRow("exponent alone") << "e5" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("full-width digit") << QString(QChar(0xFF11)) << false << 0.0;
        QTest::newRow("too large for a double") << "1e400" << false << 0.0;
        QTest::newRow("huge exponent") << "1e99999999999999999999" << false << 0.0;
    }

    void parsesCells()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);

        double parsed = -1;
        QCOMPARE(ParseValue(text, parsed), valid);
        QVERIFY2(sameBits(parsed, value), qPrintable(QString::number(parsed, 'g', 17)));
    }

    void minusZeroIsZero()
    {
        double parsed = 1;
        QVERIFY(ParseValue(QStringLiteral("-0"), parsed));
        QCOMPARE(parsed, 0.0);
        QCOMPARE(InputCellText(parsed), QStringLiteral("0"));
        QCOMPARE(FormatValue(parsed), QString());
    }

    void formatsForDisplay_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero is empty") << 0.0 << "." << "";
        QTest::newRow("no leading zero") << 0.5 << "." << ".5";
        QTest::newRow("decimal comma") << 0.5 << "," << ",5";
        QTest::newRow("trailing zero dropped") << 2.5 << "." << "2.5";
        QTest::newRow("integer without separator") << 230.0 << "." << "230";
        QTest::newRow("negative integer") << -5.0 << "." << "-5";
        QTest::newRow("rounded at the third place") << 12.3456 << "." << "12.346";
        QTest::newRow("rounded with comma") << 12.3456 << "," << "12,346";
        QTest::newRow("exact binary value below the half") << 0.38849999999999996 << "." << ".388";
        QTest::newRow("exact binary tie goes away from zero") << 0.0625 << "." << ".063";
        QTest::newRow("negative tie away from zero") << -0.0625 << "." << "-.063";
        QTest::newRow("binary value just below 1.0005") << 1.0005 << "." << "1";
        QTest::newRow("binary value just below 2.675 still shows 2.675") << 2.675 << "." << "2.675";
        QTest::newRow("carry into the integer part") << 999.9996 << "." << "1000";
        QTest::newRow("0.0005 rounds up") << 0.0005 << "." << ".001";
        QTest::newRow("0.0004 comes to zero") << 0.0004 << "." << "";
        QTest::newRow("tiny negative comes to zero, no sign") << -0.0004 << "." << "";
        QTest::newRow("just below 10^18 in full") << 999999999999999872.0 << "." << "999999999999999872";
        QTest::newRow("10^18 in general format") << 1e18 << "." << "1E18";
        QTest::newRow("general format, 15 digits") << 1.2345678901234567e23 << "."
                                                   << "1.23456789012346E23";
        QTest::newRow("general format with comma") << -1.5e20 << "," << "-1,5E20";
        QTest::newRow("largest double shows a text that reads back")
            << std::numeric_limits<double>::max() << "." << "1.79769313486231E308";
        QTest::newRow("lowest double with comma") << std::numeric_limits<double>::lowest() << ","
                                                  << "-1,79769313486231E308";
        QTest::newRow("smallest double that would round past the range")
            << 1.7976931348623151e308 << "." << "1.79769313486231E308";
        QTest::newRow("the double below it rounds as any other")
            << 1.797693134862315e308 << "." << "1.79769313486231E308";
    }

    void formatsForDisplay()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);

        SetDecimalSeparator(separator.front());
        QCOMPARE(FormatValue(value), text);
    }

    // An input cell is rewritten without changing the number it stands for.
    void rewritesInputsWithoutChangingThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << 0.0 << "." << "0";
        QTest::newRow("display form reads back") << 1.5 << "." << "1.5";
        QTest::newRow("display form with comma") << 1.5 << "," << "1,5";
        QTest::newRow("one tenth") << 0.1 << "." << ".1";
        QTest::newRow("1e3 shows 1000") << 1000.0 << "." << "1000";
        QTest::newRow("0.0005 A is kept") << 0.0005 << "." << "0.0005";
        QTest::newRow("0.0004 A is kept") << 0.0004 << "," << "0,0004";
        QTest::newRow("four places kept") << 12.3456 << "." << "12.3456";
        QTest::newRow("tiny value in exponent form") << 1e-7 << "." << "1e-07";
        QTest::newRow("a third in full") << 1.0 / 3 << "." << "0.3333333333333333";
        QTest::newRow("huge value") << 1e20 << "." << "1E20";
    }

    void rewritesInputsWithoutChangingThem()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);

        SetDecimalSeparator(separator.front());
        QCOMPARE(InputCellText(value), text);
        double readBack = 0;
        QVERIFY(ParseValue(text, readBack));
        QVERIFY(sameBits(readBack, value));
    }

    void rewrittenInputsReadBackExactly()
    {
        QRandomGenerator random(20261216);
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            SetDecimalSeparator(separator);
            for (int i = 0; i < 20000; ++i) {
                const double mantissa = random.generateDouble() * 2 - 1;
                const double value = std::ldexp(mantissa, random.bounded(-80, 80));
                const QString text = InputCellText(value);
                double readBack = 0;
                QVERIFY2(ParseValue(text, readBack) && sameBits(readBack, value),
                         qPrintable(text));
            }
        }
    }

    void displayedValuesReadBackWithinHalfAThousandth()
    {
        QRandomGenerator random(7);
        SetDecimalSeparator(QLatin1Char(','));
        for (int i = 0; i < 20000; ++i) {
            const double value = (random.generateDouble() * 2 - 1) * 1e6;
            const QString text = FormatValue(value);
            double readBack = 0;
            QVERIFY2(ParseValue(text, readBack), qPrintable(text));
            QVERIFY2(std::fabs(readBack - value) <= 0.0005 + 1e-9, qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
