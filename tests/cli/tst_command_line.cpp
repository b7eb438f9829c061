// The programs as a user runs them from a terminal: voltsmith's console switches
// and voltsmith-calc's outputs and exit codes.
#include "common/program_info.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program in a bare environment: no display of any kind, a home folder of
// its own, and the locale given.
Run run(const QString &program, const QStringList &arguments, const QString &locale = "C.UTF-8",
        const QString &home = QString())
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    if (!home.isEmpty())
        environment.insert(QStringLiteral("HOME"), home);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

Run calc(const QStringList &arguments, const QString &locale = "C.UTF-8")
{
    return run(QStringLiteral(VOLTSMITH_CALC_EXE), arguments, locale);
}

QByteArray fixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("@FAMILY_SITE@", FamilySite.toUtf8());
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void consoleSwitches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");

        const QByteArray usage = "Useable parameters:\n"
                                 "\t\"-o\" or \"--offline\"\tfull off-line mode;\n"
                                 "\t\"-v\" or \"--version\"\tversion information.\n";
        const QByteArray version = "Voltsmith v0.2.1\n";
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        QTest::newRow("--help with a second argument") << QStringList{"--help", "-v"} << usage;
        QTest::newRow("-v") << QStringList{"-v"} << version;
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("only the first argument counts") << QStringList{"-v", "-h"} << version;
    }

    // No display, no settings: the console life needs neither and leaves the
    // home folder untouched.
    void consoleSwitches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);

        QTemporaryDir home;
        const Run result = run(QStringLiteral(VOLTSMITH_EXE), arguments, "C.UTF-8", home.path());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, output);
        QCOMPARE(result.err, QByteArray());
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void listsModulesInDispatchOrder()
    {
        const Run result = calc({"--list"});
        QCOMPARE(result.exitCode, 0);
        const QList<QByteArray> lines = result.out.split('\n');
        QCOMPARE(lines.size(), 12);  // eleven lines and the final line break
        QCOMPARE(lines[0], QByteArray("vs01\tHalf wave rectifier"));
        QCOMPARE(lines[7], QByteArray("vs08\tVoltage regulator with Zener-diode"));
        QCOMPARE(lines[10],
                 QByteArray("vs11\tCurrent regulator with LM117/LM317/LM237/LM337 integrated circuit"));
    }

    void printsTheSizingReport_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("uz");

        QTest::newRow("decimal comma locale, point typed") << "de_DE.UTF-8" << "5.6";
        QTest::newRow("decimal comma locale, comma typed") << "de_DE.UTF-8" << "5,6";
    }

    void printsTheSizingReport()
    {
        QFETCH(QString, locale);
        QFETCH(QString, uz);

        const Run result = calc({"vs08", "Uz=" + uz, "Izmin=5", "Izmax=50", "Uinmin=9",
                                 "Uinmax=12", "Ioutmax=20"},
                                locale);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, fixture(QStringLiteral(VOLTSMITH_CLI_FIXTURES "/report_vs08_comma.txt")));
        QCOMPARE(result.err, QByteArray());
    }

    void reportRewritesInputsWithoutLoss()
    {
        const Run result = calc({"vs01", "Uout=12.3456", "Iout=0.0004", "fin=50"});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains(" Uout:           12.3456 V\r\n"));
        QVERIFY(result.out.contains(" Iout:           0.0004 A\r\n"));
        // Results keep the three-place display; a result of 0 shows "0".
        QVERIFY(result.out.contains(" Us:             31.518 V\r\n"));
        QVERIFY(result.out.contains(" If:             0 A\r\n"));
    }

    void printsExactJson()
    {
        const Run result = calc({"vs01", "Uout=12", "Iout=1", "fin=50", "--json"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out,
                 QByteArray("{\"module\": \"vs01\", \"title\": \"Half wave rectifier\", \"status\": 0, "
                            "\"message\": \"\", \"results\": ["
                            "{\"symbol\": \"Us\", \"unit\": \"V\", \"value\": 30.636}, "
                            "{\"symbol\": \"Is\", \"unit\": \"A\", \"value\": 1.57}, "
                            "{\"symbol\": \"Ur\", \"unit\": \"V\", \"value\": 43.325846696862136}, "
                            "{\"symbol\": \"If\", \"unit\": \"A\", \"value\": 1}, "
                            "{\"symbol\": \"Uh\", \"unit\": \"V\", \"value\": 14.52}, "
                            "{\"symbol\": \"fh\", \"unit\": \"Hz\", \"value\": 50}]}\n"));
    }

    void reportsFailures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("stdoutContains");
        QTest::addColumn<QByteArray>("stderrContains");

        QTest::newRow("calculation error")
            << QStringList{"vs04", "--json"} << 1
            << QByteArray("\"status\": 1, \"message\": \"Calculation error, please check values!\"")
            << QByteArray("Calculation error, please check values!\n");
        QTest::newRow("range failure keeps the report")
            << QStringList{"vs11", "Iout=2000"} << 1 << QByteArray(" R:              0 Ω\r\n")
            << QByteArray("R must not be less than 0.8 Ω!\n");
        QTest::newRow("tube would not ignite")
            << QStringList{"vs09", "--json", "Ui=180", "Uamin=145", "Uamax=155", "Iamin=5",
                           "Iamax=30", "Uinmin=250", "Uinmax=300", "Uout=150", "Iout=20"}
            << 1 << QByteArray("\"status\": 2, \"message\": \"Increase the input voltage!\"")
            << QByteArray("Increase the input voltage!");
        QTest::newRow("no arguments") << QStringList{} << 2 << QByteArray()
                                      << QByteArray("missing module code");
        QTest::newRow("unknown module") << QStringList{"vs12"} << 2 << QByteArray()
                                        << QByteArray("unknown module: vs12");
        QTest::newRow("unknown symbol names it") << QStringList{"vs01", "Uz=5"} << 2 << QByteArray()
                                                 << QByteArray("unknown symbol for vs01: Uz");
        QTest::newRow("symbols are case-sensitive") << QStringList{"vs01", "uout=5"} << 2
                                                    << QByteArray() << QByteArray(": uout");
        QTest::newRow("bad value names the argument")
            << QStringList{"vs01", "Uout=1.234,5"} << 2 << QByteArray()
            << QByteArray("bad value: Uout=1.234,5");
        QTest::newRow("not an assignment") << QStringList{"vs01", "Uout"} << 2 << QByteArray()
                                           << QByteArray("SYMBOL=VALUE");
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("--json") << QByteArray();
    }

    void reportsFailures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, stdoutContains);
        QFETCH(QByteArray, stderrContains);

        const Run result = calc(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.contains(stdoutContains), result.out.constData());
        QVERIFY2(result.err.contains(stderrContains), result.err.constData());
        if (exitCode == 2) {
            QVERIFY(result.out.isEmpty());
            QCOMPARE(result.err.count('\n'), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
