// The catalogue's copies of the module texts and the dispatch by number.
#include "common/module_catalogue.h"

#include <QtTest>

class TestModuleCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitializeModules();
        LoadModuleCatalogue();
    }

    // Before anything failed, and after a success, LastErrorMessage stays empty.
    void successLeavesLastErrorEmpty()
    {
        QVERIFY(CalculateModule(0));
        QVERIFY(LastErrorMessage.isEmpty());
    }

    void holdsEveryModuleText()
    {
        QCOMPARE(ModuleCatalogue.Titles[0], QStringLiteral("Half wave rectifier"));
        QCOMPARE(ModuleCatalogue.Titles[10],
                 QStringLiteral("Current regulator with LM117/LM317/LM237/LM337 integrated circuit"));
        for (int m = ModuleCount; m < CatalogueModuleSlots; ++m) {
            QVERIFY(ModuleCatalogue.Titles[m].isEmpty());
            QVERIFY(ModuleCatalogue.Codes[m].isEmpty());
            for (int row = 0; row < CatalogueRows; ++row)
                QVERIFY(ModuleCatalogue.InitialValueLabels[m][row].isEmpty());
        }
        for (int m = 0; m < ModuleCount; ++m)
            QCOMPARE(ModuleCatalogue.Codes[m], QStringLiteral("vs%1").arg(m + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(ModuleCatalogue.InitialValueLabels[0][0], QStringLiteral("Uout|V|output voltage"));
        QVERIFY(ModuleCatalogue.ElementParameterLabels[0][0].isEmpty());
        QCOMPARE(ModuleCatalogue.ElementParameterLabels[7][0], QStringLiteral("D1|Uz|V|Zener voltage"));
        QCOMPARE(ModuleCatalogue.CalculatedValueLabels[7][0],
                 QStringLiteral("Rbmin|kΩ|minimal ballast resistor"));
        QCOMPARE(ModuleCatalogue.Messages[8][1], QStringLiteral("Increase the input voltage!"));
        QVERIFY(ModuleCatalogue.Messages[0][1].isEmpty());
        QCOMPARE(ModuleCatalogue.Messages[10][2], QStringLiteral("R must not be more than 120 Ω!"));
    }

    void failureSetsLastErrorUntilTheNextFailure()
    {
        // Buffered half wave with all inputs 0 divides 0 by 0.
        QVERIFY(!CalculateModule(3));
        QCOMPARE(LastErrorMessage, QStringLiteral("Calculation error, please check values!"));
        QCOMPARE(LastFailureNumber, quint8(1));

        SetModuleInitialValue(10, 0, 2000);  // R = 0.625 Ω
        QVERIFY(!CalculateModule(10));
        QCOMPARE(LastErrorMessage, QStringLiteral("R must not be less than 0.8 Ω!"));

        SetModuleInitialValue(10, 0, 100);
        QVERIFY(CalculateModule(10));
        QCOMPARE(LastErrorMessage, QStringLiteral("R must not be less than 0.8 Ω!"));
    }

    void numbersOutsideTheModulesCallNothing()
    {
        const QString before = LastErrorMessage;
        SetModuleInitialValue(11, 0, 5);
        SetModuleElementParameter(63, 0, 5);
        QVERIFY(CalculateModule(11));
        QVERIFY(CalculateModule(255));
        QCOMPARE(GetModuleCalculatedValue(11, 0), 0.0);
        QCOMPARE(LastErrorMessage, before);
    }

    void findsModulesByCode()
    {
        QCOMPARE(DispatchNumberOfCode(QStringLiteral("vs01")), 0);
        QCOMPARE(DispatchNumberOfCode(QStringLiteral("vs08")), 7);
        QCOMPARE(DispatchNumberOfCode(QStringLiteral("vs11")), 10);
        QCOMPARE(DispatchNumberOfCode(QStringLiteral("vs12")), -1);
        QCOMPARE(DispatchNumberOfCode(QStringLiteral("VS01")), -1);
    }
};

QTEST_GUILESS_MAIN(TestModuleCatalogue)
#include "tst_module_catalogue.moc"
