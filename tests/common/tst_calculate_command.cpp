// The Calculate command on cell texts, without a window: what it does to the
// input cells, what it sends to the module, what it reports, and which result
// texts it gives back after a success, a failure that zeroes the results and a
// failure that leaves the last ones standing.
#include "common/calculate_command.h"
#include "common/module_catalogue.h"
#include "common/number_text.h"

#include <QtTest>

class TestCalculateCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitializeModules();
        LoadModuleCatalogue();
        SetDecimalSeparator(QLatin1Char('.'));
    }

    void runsTheCommandOnCellTexts_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QStringList>("before");     // cells of an earlier run, or empty for none
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("inputsAfter");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");      // bad value or failure message
        QTest::addColumn<QStringList>("results");

        QTest::newRow("success rewrites inputs, keeps values")
            << 0 << QStringList() << QStringList{"12,0", "1e0", " 50"} << QStringList()
            << QStringList{"12", "1", "50"} << true << 0 << QString()
            << QStringList{"30.636", "1.57", "43.326", "1", "14.52", "50"};
        QTest::newRow("bad value keeps its text and stops before the module")
            << 0 << QStringList() << QStringList{"12", "1,2.3", "50"} << QStringList()
            << QStringList{"12", "1,2.3", "50"} << false << 0 << QString("Bad value, fix it: Iout")
            << QStringList{"0", "0", "0", "0", "0", "0"};
        QTest::newRow("bad element parameter names its position")
            << 7 << QStringList() << QStringList{"9", "12", "0", "20"} << QStringList{"5.6", "x", "50"}
            << QStringList{"9", "12", "0", "20"} << false << 0 << QString("Bad value, fix it: D1")
            << QStringList{"0", "0"};
        QTest::newRow("calculation error zeroes the results")
            << 3 << QStringList() << QStringList{"0", "0", "0"} << QStringList()
            << QStringList{"0", "0", "0"} << false << 1 << QString("Calculation error, please check values!")
            << QStringList(8, "0");
        QTest::newRow("range failure keeps the last results")
            << 10 << QStringList{"100"} << QStringList{"2000"} << QStringList()
            << QStringList{"2000"} << false << 2 << QString("R must not be less than 0.8 Ω!")
            << QStringList{"12.5"};
    }

    void runsTheCommandOnCellTexts()
    {
        QFETCH(int, module);
        QFETCH(QStringList, before);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, elements);
        QFETCH(QStringList, inputsAfter);
        QFETCH(bool, success);
        QFETCH(int, failure);
        QFETCH(QString, message);
        QFETCH(QStringList, results);

        const quint8 m = quint8(module);
        // Every row starts from a module at rest.
        ResetInputs(m);
        if (!before.isEmpty()) {
            CalculationCells earlier = FreshCells(m);
            earlier.initialValues = before;
            QVERIFY(RunCalculation(m, earlier).success);
        }

        CalculationCells cells = FreshCells(m);
        cells.initialValues = inputs;
        if (!elements.isEmpty())
            cells.elementParameters = elements;
        const CalculationOutcome outcome = RunCalculation(m, cells);

        QCOMPARE(cells.initialValues, inputsAfter);
        QCOMPARE(outcome.success, success);
        if (outcome.badValue) {
            QCOMPARE(outcome.badValueMessage, message);
            // Results are left as the cells held them.
            QCOMPARE(cells.calculatedValues, FreshCells(m).calculatedValues);
        } else {
            QCOMPARE(int(outcome.failureNumber), failure);
            QCOMPARE(outcome.failureMessage, message);
            QCOMPARE(cells.calculatedValues, results);
        }
        QCOMPARE(outcome.badValue, !success && failure == 0);
    }

    void rowsBeforeABadValueReachTheModule()
    {
        ResetInputs(0);
        CalculationCells cells = FreshCells(0);
        cells.initialValues = QStringList{"10", "abc", "50"};
        const CalculationOutcome outcome = RunCalculation(0, cells);
        QVERIFY(outcome.badValue);
        QVERIFY(!outcome.badValueIsElement);
        QCOMPARE(outcome.badValueIndex, 1);
        QVERIFY(CalculateModule(0));
        QCOMPARE(GetModuleCalculatedValue(0, 4), 12.1);  // Uh = Uout × 1.21; Iout and fin were never sent
    }

    void resetZeroesEveryShownInput()
    {
        CalculationCells cells = FreshCells(0);
        cells.initialValues = QStringList{"12", "1", "50"};
        QVERIFY(RunCalculation(0, cells).success);
        ResetInputs(0);
        QVERIFY(CalculateModule(0));
        for (quint8 row = 0; row < 6; ++row)
            QCOMPARE(GetModuleCalculatedValue(0, row), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestCalculateCommand)
#include "tst_calculate_command.moc"
