// The rating picked for each part's need: the next rating up, a need that is a
// rating up to rounding, the margins of each rule, and no rating beyond the top.
#include "design/ratings.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks "no rating" in the table below.
constexpr double None = -1;

std::optional<double> ratingFor(const QString &part, double need)
{
    if (part == QLatin1String("resistor"))
        return ResistorPowerRating(need);
    if (part == QLatin1String("zener"))
        return ZenerPowerRating(need);
    if (part == QLatin1String("electrolytic"))
        return ElectrolyticVoltageRating(need);
    if (part == QLatin1String("x2"))
        return X2VoltageRating(need);
    if (part == QLatin1String("transformer"))
        return TransformerPowerRating(need);
    qFatal("unknown part %s", qPrintable(part));
}

} // namespace

class TestRatings : public QObject {
    Q_OBJECT

private slots:
    void ratingForNeed_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<double>("need");
        QTest::addColumn<double>("rating");

        const double nan = std::numeric_limits<double>::quiet_NaN();

        // Worst-case dissipation in W; rated at least twice that.
        QTest::newRow("resistor 0.05 W") << "resistor" << 0.05 << 0.125;
        QTest::newRow("resistor 1/16 W is exactly 1/8 W doubled") << "resistor" << 0.0625 << 0.125;
        QTest::newRow("resistor 0.26 W") << "resistor" << 0.26 << 0.6;
        QTest::newRow("resistor 0.3 W is exactly 0.6 W halved") << "resistor" << 0.3 << 0.6;
        QTest::newRow("resistor 0.1 + 0.2 W is 0.3 W") << "resistor" << 0.1 + 0.2 << 0.6;
        QTest::newRow("resistor 0.31 W") << "resistor" << 0.31 << 1.0;
        QTest::newRow("resistor 1.2 W") << "resistor" << 1.2 << 3.0;
        QTest::newRow("resistor 5 W, the top") << "resistor" << 5.0 << 10.0;
        QTest::newRow("resistor 5.01 W beyond the top") << "resistor" << 5.01 << None;
        QTest::newRow("resistor 0 W") << "resistor" << 0.0 << 0.125;
        QTest::newRow("resistor NaN") << "resistor" << nan << None;

        // Worst-case dissipation in W, compared as it stands.
        QTest::newRow("Zener 0.4 W") << "zener" << 0.4 << 0.5;
        QTest::newRow("Zener 0.5 W") << "zener" << 0.5 << 0.5;
        QTest::newRow("Zener 0.51 W") << "zener" << 0.51 << 1.3;
        QTest::newRow("Zener 1.3 W") << "zener" << 1.3 << 1.3;
        QTest::newRow("Zener 4.9 W") << "zener" << 4.9 << 5.0;
        QTest::newRow("Zener 5.1 W beyond the top") << "zener" << 5.1 << None;

        // No-load peak in V at nominal mains; rated at or above peak x 1.1 x 1.2.
        QTest::newRow("electrolytic, 12 V winding") << "electrolytic" << 16.97 << 25.0;
        QTest::newRow("electrolytic, 24 V winding") << "electrolytic" << 35.0 << 50.0;
        QTest::newRow("electrolytic just over 63 V") << "electrolytic" << 47.8 << 100.0;
        // A peak of 25 / 1.32 V needs 25.000000000000004 V after rounding: that is 25 V.
        QTest::newRow("electrolytic on a rating up to rounding")
            << "electrolytic" << 25 / 1.1 / 1.2 << 25.0;
        QTest::newRow("electrolytic, negative supply") << "electrolytic" << -16.97 << 25.0;
        QTest::newRow("electrolytic, 230 V rectified") << "electrolytic" << 325.27 << 450.0;
        QTest::newRow("electrolytic, 240 V rectified") << "electrolytic" << 339.41 << 450.0;
        QTest::newRow("electrolytic 345 V beyond the top") << "electrolytic" << 345.0 << None;

        // Nominal mains in V AC; 275 V AC at 230 V, in proportion elsewhere.
        QTest::newRow("X2 on 230 V mains") << "x2" << 230.0 << 275.0;
        QTest::newRow("X2 on 120 V mains") << "x2" << 120.0 << 275.0;
        QTest::newRow("X2 on 220 V mains") << "x2" << 220.0 << 275.0;
        QTest::newRow("X2 on 240 V mains") << "x2" << 240.0 << 300.0;
        QTest::newRow("X2 on 255 V mains") << "x2" << 255.0 << 305.0;
        QTest::newRow("X2 on 259 V mains") << "x2" << 259.0 << 310.0;
        QTest::newRow("X2 on 260 V mains beyond the top") << "x2" << 260.0 << None;

        // Us x Is(rms) in VA.
        QTest::newRow("transformer 1 VA") << "transformer" << 1.0 << 1.5;
        QTest::newRow("transformer 12.5 VA") << "transformer" << 12.5 << 15.0;
        QTest::newRow("transformer 81 VA") << "transformer" << 81.0 << 100.0;
        QTest::newRow("transformer 500 VA, the top") << "transformer" << 500.0 << 500.0;
        QTest::newRow("transformer 501 VA beyond the top") << "transformer" << 501.0 << None;
        QTest::newRow("transformer infinite") << "transformer" << std::numeric_limits<double>::infinity()
                                              << None;
    }

    void ratingForNeed()
    {
        QFETCH(QString, part);
        QFETCH(double, need);
        QFETCH(double, rating);

        const std::optional<double> found = ratingFor(part, need);
        if (rating == None) {
            QVERIFY2(!found, qPrintable(QString::number(found.value_or(0), 'g', 17)));
            return;
        }
        QVERIFY(found);
        QVERIFY2(*found == rating, qPrintable(QString::number(*found, 'g', 17)));
    }

    // RatingAtOrAbove takes the first rating that covers the need: each ladder
    // must rise strictly.
    void laddersRise()
    {
        for (const QList<double> *ladder : {&ResistorPowerRatings(), &ZenerPowerRatings(),
                                            &ElectrolyticVoltageRatings(), &X2VoltageRatings(),
                                            &TransformerPowerRatings()}) {
            QVERIFY(!ladder->isEmpty());
            QVERIFY(ladder->front() > 0);
            QVERIFY(std::adjacent_find(ladder->begin(), ladder->end(), std::greater_equal<double>())
                    == ladder->end());
        }
    }
};

QTEST_GUILESS_MAIN(TestRatings)
#include "tst_ratings.moc"
