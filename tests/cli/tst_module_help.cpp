// voltsmith-calc CODE --help: every input a module takes, with its symbol, unit and
// meaning, and its results; an unknown symbol is answered with the valid ones.
#include "cli/calculator_cli.h"
#include "common/module_catalogue.h"
#include "common/quantity_label.h"

#include <QtTest>

namespace {

struct Answer {
    int status = -1;
    QString out;
    QString err;
};

Answer calc(const QStringList &arguments)
{
    QByteArray out;
    QByteArray err;
    Answer answer;
    answer.status = RunCalculator(arguments, out, err);
    answer.out = QString::fromUtf8(out);
    answer.err = QString::fromUtf8(err);
    return answer;
}

// The symbols of the table under `heading` in a module help text.
QStringList symbolsUnder(const QString &help, const QString &heading)
{
    QStringList symbols;
    const QStringList lines = help.split(QLatin1Char('\n'));
    qsizetype i = lines.indexOf(heading);
    if (i < 0)
        return symbols;
    for (++i; i < lines.size() && lines[i].startsWith(QLatin1String("  ")); ++i)
        symbols << lines[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return symbols;
}

} // namespace

class TestModuleHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitializeModules();
        LoadModuleCatalogue();
    }

    // The whole text for one module, as a user reads it.
    void zenerRegulatorHelp()
    {
        const Answer answer = calc({"vs08", "--help"});
        QCOMPARE(answer.status, int(ExitSuccess));
        QCOMPARE(answer.err, QString());
        QCOMPARE(answer.out, QStringLiteral("vs08  Voltage regulator with Zener-diode\n"
                                            "\n"
                                            "Usage: voltsmith-calc vs08 [SYMBOL=VALUE ...] [--json]\n"
                                            "\n"
                                            "Inputs (0 when not given):\n"
                                            "  Uinmin   V   minimal input voltage\n"
                                            "  Uinmax   V   maximal input voltage\n"
                                            "  Ioutmin  mA  minimal output current\n"
                                            "  Ioutmax  mA  maximal output current\n"
                                            "  Uz       V   Zener voltage (D1)\n"
                                            "  Izmin    mA  minimal Zener current (D1)\n"
                                            "  Izmax    mA  maximal Zener current (D1)\n"
                                            "\n"
                                            "Results:\n"
                                            "  Rbmin    kΩ  minimal ballast resistor\n"
                                            "  Rbmax    kΩ  maximal ballast resistor\n"));
    }

    // For every module, in both orders: every input the calculator takes is listed
    // and accepted, every result it prints is listed, and nothing else.
    void everyModuleListsItsInputsAndResults_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<bool>("helpFirst");
        for (int m = 0; m < ModuleCount; ++m) {
            QTest::addRow("vs%02d CODE --help", m + 1) << m << false;
            QTest::addRow("vs%02d --help CODE", m + 1) << m << true;
        }
    }

    void everyModuleListsItsInputsAndResults()
    {
        QFETCH(int, module);
        QFETCH(bool, helpFirst);
        const QString code = ModuleCatalogue.Codes[module];
        const Answer answer = calc(helpFirst ? QStringList{"--help", code} : QStringList{code, "-h"});
        QCOMPARE(answer.status, int(ExitSuccess));
        QVERIFY(answer.out.startsWith(code + "  " + ModuleCatalogue.Titles[module] + "\n"));

        const QStringList inputs = symbolsUnder(answer.out, "Inputs (0 when not given):");
        QVERIFY(!inputs.isEmpty());
        QStringList given;
        for (const QString &symbol : inputs)
            given << symbol + "=1";
        const Answer run = calc(QStringList{code} + given + QStringList{"--json"});
        QVERIFY2(run.status != int(ExitUsageError), qPrintable(run.err));

        // The results are the symbols the JSON answer carries, in its order.
        QStringList printed;
        static const QRegularExpression symbol(QStringLiteral("\"symbol\": \"([^\"]+)\""));
        for (auto match = symbol.globalMatch(run.out); match.hasNext();)
            printed << match.next().captured(1);
        QCOMPARE(symbolsUnder(answer.out, "Results:"), printed);

        // Every row of both input grids, with its unit and meaning.
        int rows = 0;
        for (const QString &label : ModuleCatalogue.InitialValueLabels[module]) {
            if (label.isEmpty())
                continue;
            ++rows;
            const QRegularExpression line("\\n  " + QRegularExpression::escape(QuantityLabelField(label, 1))
                                          + " +" + QRegularExpression::escape(QuantityLabelField(label, 2)) + " +"
                                          + QRegularExpression::escape(QuantityLabelField(label, 3)) + "\\n");
            QVERIFY2(line.match(answer.out).hasMatch(), qPrintable(label));
        }
        for (const QString &label : ModuleCatalogue.ElementParameterLabels[module]) {
            if (label.isEmpty())
                continue;
            ++rows;
            const QRegularExpression line("\\n  " + QRegularExpression::escape(PositionedLabelField(label, 2))
                                          + " +" + QRegularExpression::escape(PositionedLabelField(label, 3)) + " +"
                                          + QRegularExpression::escape(PositionedLabelField(label, 4)) + " \\("
                                          + QRegularExpression::escape(PositionedLabelField(label, 1)) + "\\)\\n");
            QVERIFY2(line.match(answer.out).hasMatch(), qPrintable(label));
        }
        QCOMPARE(inputs.size(), rows);
    }

    void unknownSymbolNamesTheValidOnes()
    {
        const Answer answer = calc({"vs09", "Uin=230", "foo=1"});
        QCOMPARE(answer.status, int(ExitUsageError));
        QCOMPARE(answer.out, QString());
        QCOMPARE(answer.err, QStringLiteral("voltsmith-calc: unknown symbol for vs09: Uin (inputs: Uinmin, Uinmax, "
                                            "Uout, Iout, Ui, Uamin, Uamax, Iamin, Iamax)\n"));
    }

    void helpWithoutOneKnownCodeIsAUsageError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown code") << QStringList{"--help", "vs99"};
        QTest::newRow("two codes") << QStringList{"--help", "vs01", "vs02"};
        QTest::newRow("help twice") << QStringList{"--help", "--help"};
    }

    void helpWithoutOneKnownCodeIsAUsageError()
    {
        QFETCH(QStringList, arguments);
        const Answer answer = calc(arguments);
        QCOMPARE(answer.status, int(ExitUsageError));
        QCOMPARE(answer.out, QString());
        QVERIFY(answer.err.startsWith("voltsmith-calc: --help takes one module code: "));
    }
};

QTEST_GUILESS_MAIN(TestModuleHelp)
#include "tst_module_help.moc"
