// The E series against the tables of IEC 60063, and the standard value chosen for
// a computed one: rounding direction across decades, the tolerance at exact
// standard values, ranges and the finer series named when a range has none.
#include "design/standard_series.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(StandardSeries)
Q_DECLARE_METATYPE(StandardRounding)

namespace {

// Marks "no standard value" in the tables below.
constexpr double None = -1;

QString listText(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value, 'g', 17);
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestStandardSeries : public QObject {
    Q_OBJECT

private slots:
    void twoDigitSeriesAreTheTables_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<QList<double>>("values");

        QTest::newRow("E3") << StandardSeries::E3 << QList<double>{1.0, 2.2, 4.7};
        QTest::newRow("E6") << StandardSeries::E6 << QList<double>{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
        QTest::newRow("E12") << StandardSeries::E12
                             << QList<double>{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
        QTest::newRow("E24") << StandardSeries::E24
                             << QList<double>{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                              3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};
    }

    void twoDigitSeriesAreTheTables()
    {
        QFETCH(StandardSeries, series);
        QFETCH(QList<double>, values);

        const QList<double> decade = SeriesDecadeValues(series);
        QVERIFY2(decade == values, qPrintable(listText(decade)));
        QCOMPARE(SeriesValuesPerDecade(series), values.size());
    }

    // The E24 table is not the formula: exactly these eight values differ from
    // 10^(i/24) rounded to two digits.
    void e24IsNotTheFormula()
    {
        const QList<double> e24 = SeriesDecadeValues(StandardSeries::E24);
        QList<double> differing;
        for (int i = 0; i < e24.size(); ++i) {
            const double formula = std::round(10 * std::pow(10.0, i / 24.0)) / 10;
            if (formula != e24[i])
                differing << e24[i];
        }
        QVERIFY2(differing == (QList<double>{2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 8.2}),
                 qPrintable(listText(differing)));
    }

    // 10^(i/n) to three digits, checked value by value. No exact value lies
    // within 0.001 of a rounding boundary, so double precision rounds it right.
    void threeDigitSeriesFollowTheFormula_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<int>("count");

        QTest::newRow("E48") << StandardSeries::E48 << 48;
        QTest::newRow("E96") << StandardSeries::E96 << 96;
        QTest::newRow("E192") << StandardSeries::E192 << 192;
    }

    void threeDigitSeriesFollowTheFormula()
    {
        QFETCH(StandardSeries, series);
        QFETCH(int, count);

        const QList<double> decade = SeriesDecadeValues(series);
        QCOMPARE(decade.size(), count);
        QCOMPARE(SeriesValuesPerDecade(series), count);
        for (int i = 0; i < count; ++i) {
            double expected = std::round(100 * std::pow(10.0, double(i) / count)) / 100;
            if (series == StandardSeries::E192 && i == 185) {
                QCOMPARE(expected, 9.19);
                expected = 9.20;  // the standard's one exception
            }
            QVERIFY2(decade[i] == expected,
                     qPrintable(QStringLiteral("value %1: %2, expected %3").arg(i).arg(decade[i]).arg(expected)));
        }
    }

    void membership_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("standard");

        QTest::newRow("E192 has 9.20") << StandardSeries::E192 << 9.20 << true;
        QTest::newRow("E192 lacks 9.19") << StandardSeries::E192 << 9.19 << false;
        QTest::newRow("E96 lacks 9.20") << StandardSeries::E96 << 9.20 << false;
        QTest::newRow("E96 has 9.09 kΩ") << StandardSeries::E96 << 9090.0 << true;
        QTest::newRow("E48 has 1.21") << StandardSeries::E48 << 1.21 << true;
        QTest::newRow("E48 lacks E24's 1.2") << StandardSeries::E48 << 1.2 << false;
        QTest::newRow("E96 has 1.02 mF") << StandardSeries::E96 << 1.02e-3 << true;
        QTest::newRow("E48 lacks E96's 1.02") << StandardSeries::E48 << 1.02 << false;
        QTest::newRow("E24 has 4.3 MΩ") << StandardSeries::E24 << 4.3e6 << true;
        QTest::newRow("E192 lacks E24's 4.3") << StandardSeries::E192 << 4.3 << false;
        QTest::newRow("E12 lacks 3.0") << StandardSeries::E12 << 3.0 << false;
        QTest::newRow("E6 has 22 pF") << StandardSeries::E6 << 22e-12 << true;
        QTest::newRow("3 x 1.1 is E24's 3.3") << StandardSeries::E24 << 3 * 1.1 << true;
        QTest::newRow("0.1 x 3 is E24's 0.3") << StandardSeries::E24 << 0.1 * 3 << true;
        QTest::newRow("4.7 + 1e-9 relative is 4.7") << StandardSeries::E3 << 4.7 * (1 + 0.9e-9) << true;
        QTest::newRow("4.7 + 2e-9 relative is not") << StandardSeries::E3 << 4.7 * (1 + 2e-9) << false;
        QTest::newRow("zero") << StandardSeries::E3 << 0.0 << false;
        QTest::newRow("negative standard magnitude") << StandardSeries::E3 << -4.7 << false;
    }

    void membership()
    {
        QFETCH(StandardSeries, series);
        QFETCH(double, value);
        QFETCH(bool, standard);

        QCOMPARE(IsStandardValue(series, value), standard);
    }

    void rounding_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<double>("value");
        QTest::addColumn<StandardRounding>("rounding");
        QTest::addColumn<double>("expected");

        const auto E3 = StandardSeries::E3;
        const auto E6 = StandardSeries::E6;
        const auto E12 = StandardSeries::E12;
        const auto E24 = StandardSeries::E24;
        const auto E96 = StandardSeries::E96;
        const auto up = StandardRounding::Up;
        const auto down = StandardRounding::Down;
        const auto nearest = StandardRounding::Nearest;

        QTest::newRow("buffer C 3333.333 uF up") << E6 << 3333.333 << up << 4700.0;
        QTest::newRow("buffer C 3333.333 uF down") << E6 << 3333.333 << down << 3300.0;
        QTest::newRow("buffer C 3333.333 uF nearest") << E6 << 3333.333 << nearest << 3300.0;
        QTest::newRow("buffer C in farads up") << E6 << 3333.333e-6 << up << 4.7e-3;
        QTest::newRow("up into the next decade") << E24 << 9.2 << up << 10.0;
        QTest::newRow("up into the next decade, mΩ") << E24 << 0.0092 << up << 0.01;
        QTest::newRow("up from just above a decade") << E3 << 1000.0001 << up << 2200.0;
        QTest::newRow("down into the decade below") << E24 << 0.99 << down << 0.91;
        QTest::newRow("down into the decade below, MΩ") << E12 << 1.05e6 << down << 1e6;
        QTest::newRow("down from just below a decade") << E3 << 0.0999999 << down << 0.047;
        QTest::newRow("nearest across a decade") << E3 << 8.0 << nearest << 10.0;
        QTest::newRow("nearest below a decade") << E24 << 1.04e-9 << nearest << 1e-9;

        // A computed value that is a standard value up to rounding is that value.
        QTest::newRow("3 x 1.1 up stays 3.3") << E24 << 3 * 1.1 << up << 3.3;
        QTest::newRow("0.1 x 3 down stays 0.3") << E24 << 0.1 * 3 << down << 0.3;
        QTest::newRow("next double above 4.7 k up") << E12 << std::nextafter(4700.0, 1e9) << up << 4700.0;
        QTest::newRow("next double below 4.7 down") << E12 << std::nextafter(4.7, 0.0) << down << 4.7;
        QTest::newRow("0.9e-9 relative above 10 up") << E6 << 10 * (1 + 0.9e-9) << up << 10.0;
        QTest::newRow("2e-9 relative above 10 up") << E6 << 10 * (1 + 2e-9) << up << 15.0;
        QTest::newRow("2e-9 relative below 10 down") << E6 << 10 * (1 - 2e-9) << down << 6.8;

        // Nearest is the smallest difference; an exact tie goes up.
        QTest::newRow("tie 1.25 between 1.0 and 1.5") << E6 << 1.25 << nearest << 1.5;
        QTest::newRow("tie 0.125 between 0.1 and 0.15") << E6 << 0.125 << nearest << 0.15;
        QTest::newRow("tie 3.15 kΩ between 3.0 k and 3.3 k") << E24 << 3150.0 << nearest << 3300.0;
        QTest::newRow("1.24 is nearer 1.0") << E6 << 1.24 << nearest << 1.0;
        QTest::newRow("1.26 is nearer 1.5") << E6 << 1.26 << nearest << 1.5;
        QTest::newRow("vs10 R2 2044 Ω in E24") << E24 << 2044.0 << nearest << 2000.0;
        QTest::newRow("vs10 R2 2044 Ω in E96") << E96 << 2044.0 << nearest << 2050.0;

        QTest::newRow("zero has none") << E24 << 0.0 << nearest << None;
        QTest::newRow("negative has none") << E24 << -4.7 << up << None;
        QTest::newRow("infinity has none") << E24 << std::numeric_limits<double>::infinity() << down << None;
        QTest::newRow("NaN has none") << E24 << std::numeric_limits<double>::quiet_NaN() << nearest << None;
        QTest::newRow("nothing above the largest double") << E3 << 1.7e308 << up << None;
        QTest::newRow("below the largest double") << E3 << 1.7e308 << down << 1e308;
        QTest::newRow("nearest to the largest double") << E3 << 1.7e308 << nearest << 1e308;
    }

    void rounding()
    {
        QFETCH(StandardSeries, series);
        QFETCH(double, value);
        QFETCH(StandardRounding, rounding);
        QFETCH(double, expected);

        const std::optional<double> standard = StandardValue(series, value, rounding);
        if (expected == None) {
            QVERIFY2(!standard, qPrintable(QString::number(standard.value_or(0), 'g', 17)));
            return;
        }
        QVERIFY(standard);
        QVERIFY2(*standard == expected, qPrintable(QString::number(*standard, 'g', 17)));

        // The named functions are the three roundings.
        switch (rounding) {
        case StandardRounding::Up:
            QCOMPARE(StandardValueAtOrAbove(series, value), standard);
            break;
        case StandardRounding::Down:
            QCOMPARE(StandardValueAtOrBelow(series, value), standard);
            break;
        case StandardRounding::Nearest:
            QCOMPARE(NearestStandardValue(series, value), standard);
            break;
        }
    }

    // Far from the decades a double holds exactly, values stay within a rounding
    // step of their decimal value and still round the right way.
    void farDecades()
    {
        const std::optional<double> tiny = StandardValueAtOrAbove(StandardSeries::E24, 4.5e-30);
        QVERIFY(tiny);
        QVERIFY(std::fabs(*tiny - 4.7e-30) <= 1e-15 * 4.7e-30);
        QCOMPARE(StandardValueAtOrAbove(StandardSeries::E24, 4.7e-30), tiny);
        QCOMPARE(StandardValueAtOrBelow(StandardSeries::E24, 4.7e-30), tiny);
        QVERIFY(IsStandardValue(StandardSeries::E24, 4.7e-30));

        const std::optional<double> huge = StandardValueAtOrBelow(StandardSeries::E96, 9.8e39);
        QVERIFY(huge);
        QVERIFY(std::fabs(*huge - 9.76e39) <= 1e-15 * 9.76e39);
    }

    void valuesInRange_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QList<double>>("values");

        const auto E3 = StandardSeries::E3;
        const auto E6 = StandardSeries::E6;
        const auto E24 = StandardSeries::E24;

        QTest::newRow("Rb .077 to .156 kΩ in E24")
            << E24 << 0.077 << 0.156 << QList<double>{0.082, 0.091, 0.1, 0.11, 0.12, 0.13, 0.15};
        QTest::newRow("Rb .077 to .156 kΩ in E6") << E6 << 0.077 << 0.156 << QList<double>{0.1, 0.15};
        QTest::newRow("bounds on standard values count") << E6 << 0.1 << 0.15 << QList<double>{0.1, 0.15};
        QTest::newRow("bounds a rounding off standard values count")
            << E6 << 0.1 * (1 + 1e-12) << 0.15 * (1 - 1e-12) << QList<double>{0.1, 0.15};
        QTest::newRow("bounds beyond the tolerance do not")
            << E6 << 0.1 * (1 + 1e-8) << 0.15 * (1 - 1e-8) << QList<double>{};
        QTest::newRow("one point on a standard value") << E3 << 4.7e3 << 4.7e3 << QList<double>{4.7e3};
        QTest::newRow("across three decades") << E3 << 0.9 << 12.0 << QList<double>{1.0, 2.2, 4.7, 10.0};
        QTest::newRow("no value between 4.8 and 5.0") << E24 << 4.8 << 5.0 << QList<double>{};
        QTest::newRow("Rbmin above Rbmax") << E24 << 0.156 << 0.077 << QList<double>{};
        QTest::newRow("zero lower bound") << E24 << 0.0 << 1.0 << QList<double>{};
        QTest::newRow("negative bounds") << E24 << -2.0 << -1.0 << QList<double>{};
        QTest::newRow("infinite upper bound")
            << E24 << 1.0 << std::numeric_limits<double>::infinity() << QList<double>{};
    }

    void valuesInRange()
    {
        QFETCH(StandardSeries, series);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QList<double>, values);

        const QList<double> inside = StandardValuesInRange(series, lo, hi);
        QVERIFY2(inside == values, qPrintable(listText(inside)));
    }

    // The whole range of a double: every decade, each value once, ascending.
    void rangeOverEveryDecade()
    {
        const QList<double> all = StandardValuesInRange(StandardSeries::E3, 1e-300, 1e300);
        QCOMPARE(all.size(), 3 * 600 + 1);
        QVERIFY(std::is_sorted(all.begin(), all.end()));
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
    }

    void finerSeries_data()
    {
        QTest::addColumn<StandardSeries>("series");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QString>("finer");  // empty: none

        QTest::newRow("E24 empty, E48 has 4.87") << StandardSeries::E24 << 4.8 << 5.0 << "E48";
        QTest::newRow("E6 empty, E12 and E24 too") << StandardSeries::E6 << 4.8e3 << 5.0e3 << "E48";
        QTest::newRow("E6 empty, E12 has 1.8 k") << StandardSeries::E6 << 1.7e3 << 1.9e3 << "E12";
        QTest::newRow("only E192 has 1.17") << StandardSeries::E24 << 1.16e-6 << 1.175e-6 << "E192";
        QTest::newRow("E192's 9.20 fits") << StandardSeries::E96 << 9.195 << 9.205 << "E192";
        QTest::newRow("no series has 9.19") << StandardSeries::E96 << 9.185 << 9.195 << "";
        QTest::newRow("the chosen series fits") << StandardSeries::E24 << 0.077 << 0.156 << "";
        QTest::newRow("E192 has nothing finer") << StandardSeries::E192 << 9.185 << 9.195 << "";
        QTest::newRow("Rbmin above Rbmax") << StandardSeries::E24 << 0.156 << 0.077 << "";
    }

    void finerSeries()
    {
        QFETCH(StandardSeries, series);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QString, finer);

        const std::optional<StandardSeries> found = FinerSeriesWithValueInRange(series, lo, hi);
        QCOMPARE(found ? SeriesName(*found) : QString(), finer);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("series");  // empty: not a series name

        for (StandardSeries series : AllStandardSeries)
            QTest::newRow(qPrintable(SeriesName(series))) << SeriesName(series) << SeriesName(series);
        QTest::newRow("lower case") << "e192" << "E192";
        QTest::newRow("leading blank") << " E24" << "";
        QTest::newRow("trailing blank") << "E24 " << "";
        QTest::newRow("leading zero") << "E024" << "";
        QTest::newRow("number only") << "24" << "";
        QTest::newRow("not a series") << "E25" << "";
        QTest::newRow("E1 is not offered") << "E1" << "";
        QTest::newRow("empty") << "" << "";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, series);

        const std::optional<StandardSeries> parsed = SeriesFromName(name);
        QCOMPARE(parsed ? SeriesName(*parsed) : QString(), series);
    }

    void namesRoundTrip()
    {
        QStringList names;
        for (StandardSeries series : AllStandardSeries) {
            names << SeriesName(series);
            QCOMPARE(SeriesFromName(SeriesName(series)), std::optional<StandardSeries>(series));
        }
        QCOMPARE(names, (QStringList{"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
    }
};

QTEST_GUILESS_MAIN(TestStandardSeries)
#include "tst_standard_series.moc"
