// The programs as a user runs them from a terminal: voltsmith's console switches
// and voltsmith-calc's outputs and exit codes, with values as arguments or from an
// initial-values file.
#include "common/initial_values_file.h"
#include "common/program_info.h"

#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a program in a bare environment: no display of any kind, a home folder of
// its own, English messages, and the number format of the locale given.
Run run(const QString &program, const QStringList &arguments, const QString &locale = "C.UTF-8",
        const QString &home = QString())
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_NUMERIC"), locale);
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
    return file.readAll()
        .replace("@FAMILY_SITE@", FamilySite.toUtf8())
        .replace("@PROGRAM_VERSION@", ProgramVersion.toUtf8());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An initial-values file with the given info entries and, unless told otherwise,
// three inputs for vs01.
QByteArray cavDocument(const QByteArray &infoEntries,
                       const QByteArray &groups = "<input_values><value_0>12</value_0><value_1>1</value_1>"
                                                  "<value_2>50</value_2></input_values>")
{
    return "<?xml version=\"1.0\"?>\r\n<cav>\r\n<info>" + infoEntries + "</info>\r\n" + groups
           + "\r\n</cav>\r\n";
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
        const QByteArray version = "Voltsmith v" + ProgramVersion.toUtf8() + "\n";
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

private:
    // A private X server for the rows that need one; its display (":N") or an
    // empty text when there is no Xvfb.
    static QString startXServer(QProcess &server)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return {};
        // -displayfd 1: the server picks a free display and writes its number once it listens.
        server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(30000))
            number += server.readAllStandardOutput();
        return number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
    }

private slots:
    // Qt's own options ("-platform", "-display", …) are arguments like any other:
    // the window starts on the platform the environment names and keeps running.
    void windowIgnoresQtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << "offscreen";
        QTest::newRow("-display :77") << QStringList{"-display", ":77"} << "xcb";
    }

    void windowIgnoresQtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Off-line from the settings, whatever the first argument: no version check.
        QVERIFY(QDir(home.path()).mkpath("Application data/Brasswork"));
        QVERIFY(writeFile(home.filePath("Application data/Brasswork/voltsmith.ini"),
                          "[General]\r\nOffLineMode=1\r\n"));

        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess server;
        if (platform == QLatin1String("xcb")) {
            const QString display = startXServer(server);
            if (display.isEmpty())
                QSKIP("no Xvfb to start a private X server");
            environment.insert(QStringLiteral("DISPLAY"), display);
        }

        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(VOLTSMITH_EXE), arguments);
        QVERIFY(program.waitForStarted());
        // The window prepares the document folder once it is shown.
        const QString documents = home.filePath("Brasswork");
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(documents) && program.state() == QProcess::Running && waited.elapsed() < 30000)
            program.waitForFinished(100);
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished();
        server.kill();
        server.waitForFinished();

        const QString ending = program.exitStatus() == QProcess::CrashExit
                                   ? QStringLiteral("crashed")
                                   : QStringLiteral("ended with status %1").arg(program.exitCode());
        QVERIFY2(running, qPrintable(ending + ": " + QString::fromLocal8Bit(program.readAll())));
        QVERIFY(QFileInfo::exists(documents));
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

    void fileGivesWhatTheCodeFormGives_data()
    {
        QTest::addColumn<QStringList>("activeElements");
        QTest::addColumn<QStringList>("inputValues");
        QTest::addColumn<QStringList>("codeForm");  // the same design as CODE SYMBOL=VALUE ...
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("shownLine");  // a line that shows the file's values arrived

        const QStringList zener{"vs08", "Uz=5.6", "Izmin=5", "Izmax=40", "Uinmin=9", "Uinmax=12",
                                "Ioutmin=0", "Ioutmax=20"};
        QTest::newRow("sizing report") << QStringList{"5.6", "5", "40"} << QStringList{"9", "12", "0", "20"}
                                       << zener << QStringList{} << "C.UTF-8" << 0
                                       << QByteArray(" D1 Izmax:       40 mA\r\n");
        QTest::newRow("JSON") << QStringList{"5.6", "5", "40"} << QStringList{"9", "12", "0", "20"} << zener
                              << QStringList{"--json"} << "C.UTF-8" << 0
                              << QByteArray("{\"symbol\": \"Rbmin\", \"unit\": \"k\xCE\xA9\", \"value\": 0.16}");
        QTest::newRow("decimal commas in a comma locale")
            << QStringList{"5,6", "5", "50"} << QStringList{"9", "12", "0", "20,5"}
            << QStringList{"vs08", "Uz=5,6", "Izmin=5", "Izmax=50", "Uinmin=9", "Uinmax=12", "Ioutmax=20,5"}
            << QStringList{} << "de_DE.UTF-8" << 0 << QByteArray(" Ioutmax:        20,5 mA\r\n");
        QTest::newRow("module without active elements")
            << QStringList{} << QStringList{"12", "1", "50"} << QStringList{"vs01", "Uout=12", "Iout=1", "fin=50"}
            << QStringList{} << "C.UTF-8" << 0 << QByteArray(" fin:            50 Hz\r\n");
        QTest::newRow("element values for a module without elements are ignored")
            << QStringList{"5.6"} << QStringList{"12", "1", "50"}
            << QStringList{"vs01", "Uout=12", "Iout=1", "fin=50"} << QStringList{} << "C.UTF-8" << 0
            << QByteArray("Parameters of active elements:\r\n\r\nInitial values:\r\n");
        QTest::newRow("five values into three inputs: the last two ignored")
            << QStringList{} << QStringList{"12", "1", "50", "7", "8"}
            << QStringList{"vs01", "Uout=12", "Iout=1", "fin=50"} << QStringList{} << "C.UTF-8" << 0
            << QByteArray(" fin:            50 Hz\r\n\r\n");
        QTest::newRow("two values into three inputs: the third stays 0")
            << QStringList{} << QStringList{"12", "1"} << QStringList{"vs01", "Uout=12", "Iout=1"}
            << QStringList{} << "C.UTF-8" << 0 << QByteArray(" fin:            0 Hz\r\n");
        QTest::newRow("empty cell counts as 0")
            << QStringList{} << QStringList{"12", "", "50"} << QStringList{"vs01", "Uout=12", "Iout=", "fin=50"}
            << QStringList{} << "C.UTF-8" << 0 << QByteArray(" Iout:           0 A\r\n");
        QTest::newRow("failed calculation: report, message, exit 1")
            << QStringList{} << QStringList{"0", "0", "0"} << QStringList{"vs04"} << QStringList{} << "C.UTF-8"
            << 1 << QByteArray(" C:              0 uF\r\n");
    }

    // A file and the SYMBOL=VALUE arguments for the same design give the same bytes
    // on both outputs and the same exit status.
    void fileGivesWhatTheCodeFormGives()
    {
        QFETCH(QStringList, activeElements);
        QFETCH(QStringList, inputValues);
        QFETCH(QStringList, codeForm);
        QFETCH(QStringList, options);
        QFETCH(QString, locale);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, shownLine);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.cav"));
        QVERIFY(writeFile(path, InitialValuesFileBytes(codeForm.first(), activeElements, inputValues)));

        const Run fromFile = calc(QStringList{path} + options, locale);
        const Run fromArguments = calc(codeForm + options, locale);
        QCOMPARE(fromFile.exitCode, exitCode);
        QCOMPARE(fromArguments.exitCode, exitCode);
        QVERIFY2(fromFile.out.contains(shownLine), fromFile.out.constData());
        QCOMPARE(fromFile.out, fromArguments.out);
        QCOMPARE(fromFile.err, fromArguments.err);
    }

    void fileGivesTheSavedReport()
    {
        // The saved design carries this program's version, so that no warning comes.
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("design_vs08_comma.cav"));
        QVERIFY(writeFile(design, fixture(QStringLiteral(VOLTSMITH_CLI_FIXTURES "/design_vs08_comma.cav"))));
        const Run result = calc({design}, "de_DE.UTF-8");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, fixture(QStringLiteral(VOLTSMITH_CLI_FIXTURES "/report_vs08_comma.txt")));
        QCOMPARE(result.err, QByteArray());
    }

    void fileOfAnotherVersionWarnsAndCalculates_data()
    {
        QTest::addColumn<QByteArray>("infoEntries");

        QTest::newRow("one other version")
            << QByteArray("<app_name>voltsmith</app_name><app_version>0.2.0</app_version><module_id>vs01</module_id>");
        QTest::newRow("2,000 version entries")
            << "<app_name>voltsmith</app_name>" + QByteArray("<app_version>0.1</app_version>").repeated(2000)
                   + "<module_id>vs01</module_id><app_version>0.3</app_version>";
    }

    // Another version's file is loaded after one warning, as the window does.
    void fileOfAnotherVersionWarnsAndCalculates()
    {
        QFETCH(QByteArray, infoEntries);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.cav"));
        QVERIFY(writeFile(path, cavDocument(infoEntries)));

        const Run result = calc({path});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QByteArray("Different version application has saved this file!\n"));
        QVERIFY(!result.out.isEmpty());
        QCOMPARE(result.out, calc({"vs01", "Uout=12", "Iout=1", "fin=50"}).out);
    }

    void refusesFilesItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file is written
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("errorOutput");

        const QByteArray ownInfo =
            "<app_name>voltsmith</app_name><app_version>" + ProgramVersion.toUtf8() + "</app_version>";
        QTest::newRow("missing file") << QByteArray() << QStringList{} << QByteArray("Read error!\n");
        QTest::newRow("not XML") << QByteArray("Uout=12\r\nIout=1\r\n") << QStringList{}
                                 << QByteArray("Read error!\n");
        QTest::newRow("DOCTYPE") << "<!DOCTYPE cav>" + cavDocument(ownInfo + "<module_id>vs01</module_id>")
                                 << QStringList{} << QByteArray("Read error!\n");
        QTest::newRow("another program's file")
            << cavDocument("<app_name>other</app_name><app_version>" + ProgramVersion.toUtf8()
                           + "</app_version><module_id>vs01</module_id>")
            << QStringList{} << QByteArray("This file is not owned by this application!\n");
        QTest::newRow("entries in file order: version warning, then another program")
            << cavDocument("<app_version>0.2.0</app_version><app_name>other</app_name><module_id>vs01</module_id>")
            << QStringList{}
            << QByteArray("Different version application has saved this file!\n"
                          "This file is not owned by this application!\n");
        QTest::newRow("unknown module named in the message")
            << cavDocument(ownInfo + "<module_id>vs12</module_id>") << QStringList{}
            << QByteArray("Saved data is not compatible this module!vs12\n");
        QTest::newRow("versions warned once before a refusal")
            << cavDocument(QByteArray("<app_version>0.1</app_version>").repeated(3) + "<module_id>vs12</module_id>")
            << QStringList{}
            << QByteArray("Different version application has saved this file!\n"
                          "Saved data is not compatible this module!vs12\n");
        QTest::newRow("control and bidi characters of the module named escaped")
            << cavDocument(ownInfo + "<module_id>\xC2\x9B" "2J&#9;\x7F\xE2\x80\xAE" "10sv&#10;&#13;\\</module_id>")
            << QStringList{}
            << QByteArray("Saved data is not compatible this module!\\u{009B}2J\\u{0009}\\u{007F}\\u{202E}10sv"
                          "\\u{000A}\\u{000D}\\\\\n");
        QTest::newRow("module code is case-sensitive")
            << cavDocument(ownInfo + "<module_id>VS01</module_id>") << QStringList{}
            << QByteArray("Saved data is not compatible this module!VS01\n");
        QTest::newRow("no module_id") << cavDocument(ownInfo) << QStringList{}
                                      << QByteArray("Saved data is not compatible this module!\n");
        QTest::newRow("second module_id differs")
            << cavDocument(ownInfo + "<module_id>vs01</module_id><module_id>vs02</module_id>") << QStringList{}
            << QByteArray("Saved data is not compatible this module!vs02\n");
        QTest::newRow("bad value names its row")
            << cavDocument(ownInfo + "<module_id>vs01</module_id>",
                           "<input_values><v>12</v><v>1.234,5</v><v>50</v></input_values>")
            << QStringList{} << QByteArray("Bad value, fix it: Iout\n");
        QTest::newRow("bad element value names its position")
            << cavDocument(ownInfo + "<module_id>vs08</module_id>", "<active_elements><v>abc</v></active_elements>")
            << QStringList{} << QByteArray("Bad value, fix it: D1\n");
        QTest::newRow("SYMBOL=VALUE after a file")
            << cavDocument(ownInfo + "<module_id>vs01</module_id>") << QStringList{"Uout=5"}
            << QByteArray("voltsmith-calc: only --json may follow an initial-values file: Uout=5\n");
    }

    // Exit status 2, nothing on standard output, and the window's message.
    void refusesFilesItCannotUse()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, errorOutput);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.cav"));
        if (!content.isEmpty())
            QVERIFY(writeFile(path, content));

        const Run result = calc(QStringList{path} + options);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, errorOutput);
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
        QTest::newRow("help shows the file form") << QStringList{"--help"} << 0
                                                  << QByteArray("voltsmith-calc FILE.cav [--json]\n")
                                                  << QByteArray();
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
