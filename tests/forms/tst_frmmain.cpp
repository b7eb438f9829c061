// The main window driven as a user drives it: start-up, module selection, typed
// cells and F3, bad values, the unsaved-work marker and its question, Reset,
// closing, the Hint columns and the settings file.
#include "common/module_catalogue.h"
#include "common/named_messages.h"
#include "common/number_text.h"
#include "common/program_info.h"
#include "common/user_settings.h"
#include "forms/dialog_seam.h"
#include "forms/frmmain.h"
#include "forms/schematic_view.h"
#include "forms/value_grid.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The order expected in the module list, compared entry by entry, so adding or renaming a module
// means changing this list too. The sorting ignores case: "Buffered full" stands before "Buffered
// Graetz" and "with gas" before "with LM117", where plain character codes would put the capitals
// first.
const QStringList kSortedTitles = {
    "Buffered full wave rectifier",
    "Buffered Graetz-bridge rectifier",
    "Buffered half wave rectifier",
    "Capacitive divider for serial heater circuit (AC 50Hz)",
    "Current regulator with LM117/LM317/LM237/LM337 integrated circuit",
    "Full wave rectifier",
    "Graetz-bridge rectifier",
    "Half wave rectifier",
    "Voltage regulator with gas filled voltage stabiliser tube",
    "Voltage regulator with LM117/LM317/LM237/LM337 integrated circuit",
    "Voltage regulator with Zener-diode",
};

} // namespace

// Every test opens its own window with start(), works on it through widgets looked up by object
// name, and then compares cell texts, the marker and the recorded dialogs. No real dialog has to
// be answered: m_dialogs lists in asked what the window wanted to show, and takes its replies from
// queues that a test fills before the step that asks. The module values, UserSettings and
// ProgramFolder are global and outlive a window, which is why some tests put them back or read
// them directly.
class TestMainWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The module catalogue is set up once for the whole run, before any window is made, since
        // the window fills its list from it.
        InitializeModules();
        // A fixed separator keeps expected texts such as ".128" independent of the locale of the
        // machine running the tests.
        SetDecimalSeparator(QLatin1Char('.'));
    }

    // Qt Test calls this before each test function and again before each data row, so files
    // written by one case are not found by the next.
    void init() { newHome(); }
    void cleanup() { closeWindow(); }

    void startsWithTheFirstModuleShown()
    {
        start();
        auto *list = child<QComboBox>("ComboBox1");
        QStringList titles;
        for (int i = 0; i < list->count(); ++i)
            titles << list->itemText(i);
        QCOMPARE(titles, kSortedTitles);
        QCOMPARE(list->currentText(), QStringLiteral("Buffered full wave rectifier"));
        // The module number is not the position in the list: the first title in sorted order
        // belongs to module 4.
        QCOMPARE(m_window->activeModule(), quint8(4));
        // Row 0 of a grid holds the column titles, so a whole column read from it begins with
        // "Name [unit]" or "Value".
        QCOMPARE(column(grid("StringGrid1"), 0), (QStringList{"Name [unit]", "Uout [V]", "Iout [A]", "fin [Hz]"}));
        QCOMPARE(column(grid("StringGrid1"), 1), (QStringList{"Value", "0", "0", "0"}));
        // Eight results and the title row make 9; the element grid below has its title row alone,
        // as this module has no element parameters.
        QCOMPARE(grid("StringGrid2")->rowCount(), 9);
        QCOMPARE(grid("StringGrid3")->rowCount(), 1);
        QVERIFY(!m_window->workModified());
        QCOMPARE(marker(), QString());
        QCOMPARE(child<QLabel>("ModePanel")->text(), QStringLiteral(" On-line"));
        QVERIFY(child<QAction>("MenuItem15")->isEnabled());
        QVERIFY(!child<SchematicView>("Image1")->picture().isNull());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Voltsmith [Brasswork series]"));
        QCOMPARE(ApplicationTitle(), "Voltsmith v" + ProgramVersion);
        QCOMPARE(m_dialogs->asked, QStringList());
        // The user's folders exist afterwards; the settings file is not written.
        QVERIFY(QFileInfo(m_home->path() + "/Application data/Brasswork").isDir());
        QVERIFY(QFileInfo(m_home->path() + "/Brasswork").isDir());
        QVERIFY(!QFileInfo::exists(m_home->path() + "/Application data/Brasswork/voltsmith.ini"));
    }

    void offLineMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("offLine");

        QTest::newRow("-o") << QStringList{"voltsmith", "-o"} << QByteArray() << true;
        QTest::newRow("--offline") << QStringList{"voltsmith", "--offline"} << QByteArray() << true;
        // The switch is looked for in the place right after the program name. Here "-x" stands
        // there, so the "-o" behind it has no effect and the window starts on-line.
        QTest::newRow("only the first argument counts") << QStringList{"voltsmith", "-x", "-o"}
                                                        << QByteArray() << false;
        // The arguments hold nothing but the program name, so the off-line state can come from
        // nowhere but the file.
        QTest::newRow("from the settings file")
            << QStringList{"voltsmith"} << QByteArray("[General]\r\nOffLineMode=1\r\n") << true;
    }

    void offLineMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, settings);
        QFETCH(bool, offLine);

        start(arguments, settings);
        QCOMPARE(child<QLabel>("ModePanel")->text(), offLine ? QStringLiteral(" Off-line") : QStringLiteral(" On-line"));
        for (const char *entry : {"MenuItem15", "MenuItem33"})
            QCOMPARE(child<QAction>(entry)->isEnabled(), !offLine);
        // This entry is a submenu, and its enabled state in the parent menu is that of its
        // menuAction().
        QCOMPARE(child<QMenu>("MenuItem35")->menuAction()->isEnabled(), !offLine);
        QCOMPARE(child<QLabel>("NoticePanel")->text(), QString());
    }

    void selectingAModuleFillsItsGrids_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("module");
        QTest::addColumn<QStringList>("initialNames");
        // Counts the results without the title row; the test adds 1 when it compares the row
        // count.
        QTest::addColumn<int>("results");
        // The four cells of the first element row: element, parameter, value and description. An
        // empty list stands for a module without element parameters.
        QTest::addColumn<QStringList>("firstElementRow");

        QTest::newRow("half wave") << "Half wave rectifier" << 0
                                   << QStringList{"Name [unit]", "Uout [V]", "Iout [A]", "fin [Hz]"} << 6
                                   << QStringList{};
        QTest::newRow("Zener") << "Voltage regulator with Zener-diode" << 7
                               << QStringList{"Name [unit]", "Uinmin [V]", "Uinmax [V]", "Ioutmin [mA]", "Ioutmax [mA]"}
                               << 2 << QStringList{"D1", "Uz [V]", "0", "Zener voltage"};
        QTest::newRow("current regulator")
            << "Current regulator with LM117/LM317/LM237/LM337 integrated circuit" << 10
            << QStringList{"Name [unit]", "Iout [mA]"} << 1 << QStringList{};
    }

    void selectingAModuleFillsItsGrids()
    {
        QFETCH(QString, title);
        QFETCH(int, module);
        QFETCH(QStringList, initialNames);
        QFETCH(int, results);
        QFETCH(QStringList, firstElementRow);

        start();
        select(title);
        QCOMPARE(m_window->activeModule(), quint8(module));
        QCOMPARE(column(grid("StringGrid1"), 0), initialNames);
        QCOMPARE(grid("StringGrid2")->rowCount(), results + 1);
        // mid(1) drops the title "Value", and the list constructor repeats "0" as often as there
        // are results, six times for the half wave rectifier.
        QCOMPARE(column(grid("StringGrid2"), 1).mid(1), QStringList(results, "0"));
        if (firstElementRow.isEmpty()) {
            QCOMPARE(grid("StringGrid3")->rowCount(), 1);
        } else {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << grid("StringGrid3")->cellText(c, 1);
            QCOMPARE(row, firstElementRow);
        }
        QVERIFY(!child<SchematicView>("Image1")->picture().isNull());
    }

    void missingPictureIsNotedAndCleared()
    {
        start();
        // The pictures are found through this global, so its value is kept here and put back
        // before a picture is expected again.
        const QString programFolder = ProgramFolder;
        QTemporaryDir empty;
        // File names are appended to the folder as plain text, as with "figures" further down, so
        // the closing slash has to be part of it.
        ProgramFolder = empty.path() + "/";
        // Each step in this test selects a module other than the one shown, which makes the window
        // look for a picture anew under the current folder.
        select("Graetz-bridge rectifier");
        QVERIFY(child<SchematicView>("Image1")->picture().isNull());
        QCOMPARE(marker(), QStringLiteral(" No picture!"));
        ProgramFolder = programFolder;
        select("Half wave rectifier");
        QVERIFY(!child<SchematicView>("Image1")->picture().isNull());
        QCOMPARE(marker(), QString());

        // A picture cut short after its header is found out as it is read: the
        // same notice, once the view has taken what the reading gave.
        QTemporaryDir cut;
        // QFile does not create folders, so the one for the copies must exist before the loop
        // opens its targets.
        QVERIFY(QDir().mkpath(cut.filePath("figures")));
        for (const QFileInfo &figure : QDir(programFolder + "figures").entryInfoList({"*.png"})) {
            QFile source(figure.filePath());
            QVERIFY(source.open(QIODevice::ReadOnly));
            QFile target(cut.filePath("figures/" + figure.fileName()));
            QVERIFY(target.open(QIODevice::WriteOnly));
            // Half of the bytes keeps the start of the PNG file with its header and loses the end
            // of the image data. The target is closed, and so flushed to disk, when it goes out of
            // scope at the end of each pass, before the window reads it.
            target.write(source.read(source.size() / 2));
        }
        ProgramFolder = cut.path() + "/";
        select("Graetz-bridge rectifier");
        // The damage shows up when the image data is read, which may still be going on when
        // select() returns. Without this wait the picture and the marker could be checked too
        // early.
        child<SchematicView>("Image1")->finishLoading();
        QVERIFY(child<SchematicView>("Image1")->picture().isNull());
        QCOMPARE(marker(), QStringLiteral(" No picture!"));
        ProgramFolder = programFolder;
        select("Half wave rectifier");
        child<SchematicView>("Image1")->finishLoading();
        QVERIFY(!child<SchematicView>("Image1")->picture().isNull());
        QCOMPARE(marker(), QString());
    }

    void calculatesWhatWasTyped()
    {
        start();
        select("Voltage regulator with Zener-diode");
        ValueGrid *elements = grid("StringGrid3");
        ValueGrid *inputs = grid("StringGrid1");
        // type() takes the row first and then the column, while cellText() takes the column first.
        // The decimal comma is accepted as input and comes back as a point: "5,6" is shown as
        // "5.6" after the calculation.
        type(elements, 1, 2, "5,6");
        type(elements, 2, 2, "5");
        type(elements, 3, 2, "50");
        type(inputs, 1, 1, "9");
        type(inputs, 2, 1, "12");
        // Row 3, the smallest output current, is left at its initial 0.
        type(inputs, 4, 1, "20");
        QCOMPARE(marker(), QStringLiteral(" *"));
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        // The expected values agree with (12 - 5.6) / 50 = .128 and (9 - 5.6) / (5 + 20) = .136,
        // volts over milliamperes. Results are shown without the zero before the point.
        QCOMPARE(column(grid("StringGrid2"), 1), (QStringList{"Value", ".128", ".136"}));
        QCOMPARE(column(elements, 2), (QStringList{"Value", "5.6", "5", "50"}));
        // Calculate leaves the marker to the next editing-done event.
        QCOMPARE(marker(), QStringLiteral(" *"));
        QCOMPARE(m_dialogs->asked, QStringList());
    }

    void rewritesInputsKeepingTheirValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");

        QTest::newRow("empty cell") << "" << "0";
        QTest::newRow("minus zero") << "-0" << "0";
        QTest::newRow("exponent") << "1e3" << "1000";
        // Three decimal places would make this 12.346, a different value, so the text has to keep
        // its fourth place.
        QTest::newRow("three places") << "12.3456" << "12.3456";
        // A blank in front is accepted and dropped, whereas a blank behind the number counts as a
        // bad value in badValuesStopTheCalculation.
        QTest::newRow("leading blank") << " 12" << "12";
        QTest::newRow("point five") << "0.5" << ".5";
        // Unlike 0.5, which becomes .5, this value would not survive being written with three
        // places, and the cell keeps the text as typed.
        QTest::newRow("half a milliampere") << "0.0005" << "0.0005";
    }

    void rewritesInputsKeepingTheirValue()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);

        start();
        select("Half wave rectifier");
        type(grid("StringGrid1"), 2, 1, typed);
        // The calculation is started for its side effect of rewriting the input cells. The other
        // two inputs are still 0, and whether the results make sense is not looked at.
        child<QAction>("MenuItem41")->trigger();
        // Column 1, row 2: the same cell that type() addressed above as row 2, column 1.
        QCOMPARE(grid("StringGrid1")->cellText(1, 2), shown);
    }

    void badValuesStopTheCalculation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");

        QTest::newRow("initial value") << "Half wave rectifier" << "StringGrid1" << 2 << "Iout";
        // For row 1 of the input grid the test types "12 " instead of "abc", so this row covers a
        // number spoiled by nothing but a blank at its end.
        QTest::newRow("trailing blank") << "Half wave rectifier" << "StringGrid1" << 1 << "Uout";
        // For an element the message gives the element's name, D1, and not the parameter Uz.
        QTest::newRow("element parameter") << "Voltage regulator with Zener-diode" << "StringGrid3" << 1 << "D1";
    }

    void badValuesStopTheCalculation()
    {
        QFETCH(QString, title);
        QFETCH(QString, gridName);
        QFETCH(int, row);
        QFETCH(QString, name);

        start();
        select(title);
        ValueGrid *target = grid(gridName.toLatin1().constData());
        // The element grid has one more column in front of the value, the parameter name, which
        // moves the value from column 1 to 2.
        const int valueColumn = gridName == "StringGrid3" ? 2 : 1;
        const QString typed = row == 1 && gridName == "StringGrid1" ? "12 " : "abc";
        type(target, row, valueColumn, typed);
        // A good value in the row above the bad one shows that the check passes it and names the
        // row that is really wrong, Iout.
        if (gridName == "StringGrid1" && row == 2)
            type(target, 1, 1, "12");
        // Taken before the click, so that the comparison at the end proves a stopped calculation
        // wrote nothing into the results.
        const QStringList resultsBefore = column(grid("StringGrid2"), 1);
        child<QPushButton>("Button1")->click();
        QCOMPARE(m_dialogs->asked, QStringList{"message: Bad value, fix it: " + name});
        // The bad text stays in the cell as typed, so that the user can correct it instead of
        // entering it again.
        QCOMPARE(target->cellText(valueColumn, row), typed);
        QCOMPARE(column(grid("StringGrid2"), 1), resultsBefore);
    }

    // Input rows are handed to the module one after another, and the bad one ends this without
    // undoing the rows before it. Uout = 10 is therefore already in the module when "abc" in the
    // Iout row stops the command.
    void rowsBeforeABadValueReachTheModule()
    {
        start();
        select("Half wave rectifier");
        type(grid("StringGrid1"), 1, 1, "10");
        type(grid("StringGrid1"), 2, 1, "abc");
        child<QAction>("MenuItem41")->trigger();
        // The module is calculated directly, past the window, because the window gave up before
        // this step. Result 4 counts from 0 and gives 10 × 1.21 = 12.1.
        QVERIFY(CalculateModule(0));
        QCOMPARE(GetModuleCalculatedValue(0, 4), 12.1);  // Uh = Uout × 1.21
    }

    void failedCalculationShowsItsMessage()
    {
        start();
        select("Buffered half wave rectifier");
        // With all inputs at 0 this module cannot be calculated, while the plain half wave
        // rectifier accepts zeros, as resetAsksThenClearsEveryValue shows. The eight results keep
        // their "0".
        child<QPushButton>("Button1")->click();
        QCOMPARE(m_dialogs->asked, QStringList{"message: Calculation error, please check values!"});
        QCOMPARE(column(grid("StringGrid2"), 1).mid(1), QStringList(8, "0"));
    }

    void markerFollowsTheEdits()
    {
        start();
        type(grid("StringGrid1"), 1, 1, "12");
        QCOMPARE(marker(), QStringLiteral(" *"));
        QVERIFY(m_window->workModified());
        // Typing the initial value again takes the marker away: it depends on what the cells hold,
        // not on whether something was ever edited.
        type(grid("StringGrid1"), 1, 1, "0");
        QCOMPARE(marker(), QString());
        QVERIFY(!m_window->workModified());
    }

    void resetAsksThenClearsEveryValue()
    {
        start();
        select("Half wave rectifier");
        type(grid("StringGrid1"), 1, 1, "12");
        type(grid("StringGrid1"), 2, 1, "1");
        type(grid("StringGrid1"), 3, 1, "50");
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        // The question comes up while the key is being handled, so the answer must be waiting
        // before F2 is sent. False means not to save; the reset goes ahead all the same.
        m_dialogs->answers.enqueue(false);
        QTest::keyClick(m_window.get(), Qt::Key_F2);
        QCOMPARE(m_dialogs->asked, QStringList{"question: Do you want to save your work?"});
        QCOMPARE(column(grid("StringGrid1"), 1).mid(1), QStringList(3, "0"));
        QCOMPARE(column(grid("StringGrid2"), 1).mid(1), QStringList(6, "0"));
        QCOMPARE(marker(), QString());
        // The module's inputs are 0, its results are still the last ones.
        QCOMPARE(GetModuleCalculatedValue(0, 0), 30.636);
        // No input is handed over between the reset and this call, so a result of 0 instead of
        // 30.636 shows that the reset cleared the module's own inputs and not just the cells.
        QVERIFY(CalculateModule(0));
        QCOMPARE(GetModuleCalculatedValue(0, 0), 0.0);
    }

    void selectionAsksToSaveUnsavedWork()
    {
        start();
        select("Half wave rectifier");
        type(grid("StringGrid1"), 1, 1, "12");
        // Declining to save does not hold back the change of module: no file dialog follows, and
        // module 7 is active afterwards without unsaved work.
        m_dialogs->answers.enqueue(false);
        select("Voltage regulator with Zener-diode");
        QCOMPARE(m_dialogs->asked, QStringList{"question: Do you want to save your work?"});
        QCOMPARE(m_window->activeModule(), quint8(7));
        QVERIFY(!m_window->workModified());
        QCOMPARE(marker(), QString());
    }

    void answeringYesSavesTheShownModulesReport()
    {
        start();
        select("Half wave rectifier");
        type(grid("StringGrid1"), 1, 1, "12");
        const QString path = m_home->path() + "/report.txt";
        // Saying yes leads to a second dialog, the one for the file name, which takes its reply
        // from a separate queue. Both must be filled before the selection changes.
        m_dialogs->answers.enqueue(true);
        m_dialogs->fileNames.enqueue(path);
        select("Graetz-bridge rectifier");
        QCOMPARE(m_dialogs->asked, (QStringList{"question: Do you want to save your work?", "save: Save report to file"}));
        const FileDialogSetup setup = m_dialogs->fileSetups.first();
        QCOMPARE(setup.folder, m_home->path() + "/Brasswork/");
        QCOMPARE(setup.proposedName, QStringLiteral("result.txt"));
        QCOMPARE(setup.filters, (QStringList{"text files (*.txt)", " all files (*)"}));
        QFile report(path);
        // Opened without text mode, so that the bytes arrive unchanged and the CR LF line ends can
        // be checked on every platform.
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QByteArray bytes = report.readAll();
        // The report must describe the module the user was leaving, so it has to be written before
        // the new one takes over; module 2 is active by the time select() returns.
        QVERIFY(bytes.startsWith("Sizing report - Half wave rectifier\r\n"));
        QVERIFY(bytes.contains(" Uout:           12 V\r\n"));
        QCOMPARE(m_window->activeModule(), quint8(2));
    }

    void closingAsksOnlyWithUnsavedWork()
    {
        start();
        m_window->close();
        QCOMPARE(m_dialogs->asked, QStringList());
        QVERIFY(!m_window->isVisible());

        // A second window in the same test, this time with an edit, closed through the menu
        // instead of close(). Here, too, the answer "no" lets the window go.
        start();
        type(grid("StringGrid1"), 1, 1, "5");
        m_dialogs->answers.enqueue(false);
        child<QAction>("MenuItem9")->trigger();
        QCOMPARE(m_dialogs->asked, QStringList{"question: Do you want to save your work?"});
        QVERIFY(!m_window->isVisible());
    }

    void hintBoxesSetTheDescriptionColumn()
    {
        start();
        select("Voltage regulator with Zener-diode");
        ValueGrid *inputs = grid("StringGrid1");
        // The boxes are not numbered like their grids: CheckBox2 belongs to StringGrid1 and
        // ShowDescription1, CheckBox1 to StringGrid2 and ShowDescription2, and CheckBox3 to
        // StringGrid3 and ShowDescription3.
        auto *box = child<QCheckBox>("CheckBox2");
        QVERIFY(!box->isChecked());
        // Measured before the box is ticked. The columns must add up to this same width with and
        // without the description, so showing it takes room from the others and needs no scrolling
        // sideways.
        const int total = inputs->usableWidth();
        QVERIFY(inputs->isColumnHidden(2));
        QCOMPARE(inputs->columnWidth(0) + inputs->columnWidth(1), total);

        box->setChecked(true);
        // The setting changes together with the box, without any save command.
        QVERIFY(UserSettings.ShowDescription1);
        QVERIFY(!inputs->isColumnHidden(2));
        QCOMPARE(inputs->columnWidth(1), 100);
        QCOMPARE(inputs->columnWidth(0) + inputs->columnWidth(1) + inputs->columnWidth(2), total);

        // The second tab is hidden until shown; its value column must still fill it.
        ValueGrid *elements = grid("StringGrid3");
        child<QTabWidget>("PageControl1")->setCurrentIndex(1);
        // The grid gets its final size through events after its tab is shown, so the comparison is
        // repeated until it holds or times out. Column 3, the description, is still hidden and is
        // left out of the sum.
        QTRY_COMPARE(elements->columnWidth(0) + elements->columnWidth(1) + elements->columnWidth(2),
                     elements->usableWidth());
        QVERIFY(elements->columnWidth(2) > 40);
        child<QCheckBox>("CheckBox3")->setChecked(true);
        QVERIFY(UserSettings.ShowDescription3);
        QCOMPARE(elements->columnWidth(2), 64);
    }

    void hintBoxesFollowTheSettingsFile()
    {
        // The first setting differs from the other two, so a box tied to the wrong setting would
        // be noticed.
        start({"voltsmith"}, "[Display]\r\nShowDescription1=0\r\nShowDescription2=1\r\nShowDescription3=1\r\n");
        QVERIFY(!child<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(child<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(child<QCheckBox>("CheckBox3")->isChecked());
        QVERIFY(!grid("StringGrid2")->isColumnHidden(2));
    }

    void saveSettingsWritesWhatTheWindowHolds()
    {
        // Off-line mode comes from the command line here, and saving is expected to write it to
        // the file like a setting made in the window.
        start({"voltsmith", "-o"});
        child<QCheckBox>("CheckBox1")->setChecked(true);
        child<QAction>("MenuItem19")->trigger();
        QFile file(m_home->path() + "/Application data/Brasswork/voltsmith.ini");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The line break in front makes sure that the key begins its line and is not the tail of a
        // longer name.
        QVERIFY(bytes.contains("\r\nOffLineMode=1\r\n"));
        QVERIFY(bytes.contains("\r\nShowDescription2=1\r\n"));
        QCOMPARE(m_dialogs->asked, QStringList());

        // The next start reads it back.
        m_window.reset();
        // The record is global and would still hold the values of the first window. Set back to
        // its defaults, it can get them from nowhere but the file, which is still in the same home
        // folder.
        UserSettings = UserSettingsRecord{};
        start();
        QCOMPARE(child<QLabel>("ModePanel")->text(), QStringLiteral(" Off-line"));
        QVERIFY(child<QCheckBox>("CheckBox1")->isChecked());
    }

    void unreadableSettingsAreReported()
    {
        // A folder where the file should be cannot be read as one.
        QVERIFY(QDir().mkpath(m_home->path() + "/Application data/Brasswork/voltsmith.ini"));
        // The failure is reported, but the window still opens and remains usable, as the menu
        // command below needs it.
        start();
        QCOMPARE(m_dialogs->asked, QStringList{"message: Cannot read the users's configuration file!"});
        child<QAction>("MenuItem19")->trigger();
        // The list already holds the message from the start, so the last entry is the one to
        // compare.
        QCOMPARE(m_dialogs->asked.last(), QStringLiteral("message: Cannot write the user's configuration file!"));
        // A failed save must leave what it found at that path in place.
        QVERIFY(QFileInfo(m_home->path() + "/Application data/Brasswork/voltsmith.ini").isDir());
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_frmmain.moc"
