// The grids under a user's hands: an edit left open when a command runs, clicks
// and keys in quick succession, the keyboard path through the window, a bad
// value shown where it is, the fixed title row, rows that fit at the start-up
// size, tool tips that show what a narrow column cuts off, and the width a column
// needs for the texts it may hold.
#include "common/calculate_command.h"
#include "common/module_catalogue.h"
#include "common/number_text.h"
#include "forms/schematic_view.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

class TestGridEditing : public QObject, private WindowFixture {
    Q_OBJECT

    static QWidget *focused() { return QApplication::focusWidget(); }

    // Opens an editor on a Value cell by typing into it, and leaves it open.
    void typeWithoutEnter(ValueGrid *target, int row, const QString &text)
    {
        target->setFocus();
        target->setCurrentCell(row, target->editableColumn());
        typeKeys(text);
        QVERIFY(target->isEditing());
    }

    // A click where the user sees the cell: on its editor when one is open there.
    static void clickAt(ValueGrid *target, const QPoint &viewportPos)
    {
        QWidget *receiver = target->viewport()->childAt(viewportPos);
        if (receiver)
            QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(target->viewport(), viewportPos));
        else
            QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, viewportPos);
    }

    // Keys go where the user's keys go: to the widget with the focus at that moment.
    static void typeKeys(const QString &text)
    {
        for (const QChar key : text)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

    QPoint cellCentre(ValueGrid *target, int row, int column) const
    {
        return target->visualRect(target->model()->index(row, column)).center();
    }

    // Waits longer than a double click lasts, so an editor opened late by a timer
    // would show up before the test looks.
    static void outwaitDoubleClick() { QTest::qWait(QApplication::doubleClickInterval() + 100); }

private slots:
    void initTestCase()
    {
        InitializeModules();
        SetDecimalSeparator(QLatin1Char('.'));
    }

    void init() { newHome(); }
    void cleanup() { closeWindow(); }

    void openEditIsCommittedBeforeEveryCommand_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("markerAfter");
        QTest::addColumn<bool>("closes");

        const QString question = "question: Do you want to save your work?";
        QTest::newRow("F3") << "F3" << QStringList() << " *" << false;
        QTest::newRow("F2") << "F2" << QStringList{question} << "" << false;
        QTest::newRow("module change") << "module" << QStringList{question} << "" << false;
        QTest::newRow("Alt+F4") << "Alt+F4" << QStringList{question} << "" << true;
        QTest::newRow("Quit") << "Quit" << QStringList{question} << "" << true;
        QTest::newRow("Ctrl+S") << "Ctrl+S" << QStringList{"save: Save report to file"} << "" << false;
        QTest::newRow("Ctrl+Shift+S") << "Ctrl+Shift+S" << QStringList{"save: Save initial values"} << " *" << false;
        QTest::newRow("Ctrl+P") << "Ctrl+P" << QStringList{"print: Print report"} << " *" << false;
    }

    void openEditIsCommittedBeforeEveryCommand()
    {
        QFETCH(QString, trigger);
        QFETCH(QStringList, asked);
        QFETCH(QString, markerAfter);
        QFETCH(bool, closes);

        start();
        select("Half wave rectifier");
        ValueGrid *inputs = grid("StringGrid1");
        typeWithoutEnter(inputs, 1, "10");
        QCOMPARE(marker(), QString());

        m_dialogs->answers.enqueue(false);
        const QString file = m_home->path() + "/out";
        m_dialogs->fileNames.enqueue(file);
        m_dialogs->printAnswers.enqueue(true);
        m_dialogs->pdfPath = file + ".pdf";
        if (trigger == "module")
            select("Graetz-bridge rectifier");
        else if (trigger == "Quit")
            child<QAction>("MenuItem9")->trigger();
        else
            QTest::keySequence(focused(), QKeySequence(trigger));

        QCOMPARE(m_dialogs->asked, asked);
        QCOMPARE(!m_window->isVisible(), closes);
        if (closes)
            return;
        QCOMPARE(marker(), markerAfter);
        QVERIFY(!inputs->isEditing());
        // The name typed without an extension gets the file's own.
        if (trigger == "Ctrl+S")
            QVERIFY(readFile(file + ".txt").contains(" Uout:           10 V\r\n"));
        if (trigger == "Ctrl+Shift+S")
            QVERIFY(readFile(file + ".cav").contains("<value_0>10</value_0>"));
    }

    void clicksAndKeysOpenOneEditor_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("expected");

        // The cell holds "50" before each gesture. As in a spreadsheet, a click
        // selects and typing replaces; only a double click edits in place.
        QTest::newRow("click, type: replaces") << "click" << "123";
        QTest::newRow("click, click, type: replaces") << "click click" << "123";
        QTest::newRow("double click, type: edits in place") << "double" << "50123";
        QTest::newRow("click, click, click, type: replaces") << "click click click" << "123";
        QTest::newRow("arrow keys, type: replaces") << "keys" << "123";
        // The grid made the cell current as it took the focus from the click.
        QTest::newRow("click into the grid on its current cell, type: replaces") << "enter by click" << "123";
        QTest::newRow("click on a current cell the grid had kept, type: replaces") << "return by click" << "123";
    }

    void clicksAndKeysOpenOneEditor()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, expected);

        start();
        select("Half wave rectifier");
        ValueGrid *inputs = grid("StringGrid1");
        type(inputs, 2, 1, "50");
        // Another cell is current when the gesture starts.
        inputs->setCurrentCell(1, 1);
        const QPoint centre = cellCentre(inputs, 2, 1);
        if (gesture.endsWith("by click")) {
            // The focus is elsewhere; the cell clicked is the grid's current one,
            // as the first cell is when the grid is entered for the first time.
            if (gesture.startsWith("enter"))
                inputs->setCurrentIndex(QModelIndex());
            else
                inputs->setCurrentCell(2, 1);
            child<QComboBox>("ComboBox1")->setFocus();
            QCOMPARE(focused(), child<QComboBox>("ComboBox1"));
            const QPoint target = gesture.startsWith("enter") ? cellCentre(inputs, 1, 1) : centre;
            clickAt(inputs, target);
            if (gesture.startsWith("enter")) {
                QCOMPARE(inputs->currentIndex(), inputs->model()->index(1, 1));
                // The first cell takes the keys; the row under test is the first one here.
                typeKeys("123");
                outwaitDoubleClick();
                QTest::keyClick(focused(), Qt::Key_Return);
                QTRY_VERIFY(!inputs->isEditing());
                QCOMPARE(inputs->cellText(1, 1), QStringLiteral("123"));
                QCOMPARE(inputs->cellText(1, 2), QStringLiteral("50"));
                return;
            }
        } else if (gesture == "keys") {
            inputs->setFocus();
            QTest::keyClick(inputs, Qt::Key_Down);
        } else if (gesture == "double") {
            // As the window system delivers it: press, release, press, double click, release.
            QTest::mouseClick(inputs->viewport(), Qt::LeftButton, {}, centre);
            QTest::mousePress(inputs->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(inputs->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(inputs->viewport(), Qt::LeftButton, {}, centre);
        } else {
            for (int i = 0; i < gesture.count("click"); ++i)
                clickAt(inputs, centre);
        }
        // No delay between the gesture and the keys.
        typeKeys("123");
        outwaitDoubleClick();
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY(!inputs->isEditing());
        QCOMPARE(inputs->cellText(1, 2), expected);
        QCOMPARE(inputs->cellText(1, 1), QStringLiteral("0"));
    }

    void keyboardPathFromStartToResults()
    {
        start({"voltsmith", "-o"});
        QCOMPARE(focused(), child<SchematicView>("Image1"));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focused(), Qt::Key_Tab);
        ValueGrid *inputs = grid("StringGrid1");
        QCOMPARE(focused(), inputs);
        QCOMPARE(inputs->currentIndex(), inputs->model()->index(1, 1));

        typeKeys("12");
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeKeys("1");
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeKeys("50");
        QTest::keyClick(focused(), Qt::Key_F3);

        QCOMPARE(column(inputs, 1), (QStringList{"Value", "12", "1", "50"}));
        CalculationCells cells = FreshCells(4);
        cells.initialValues = QStringList{"12", "1", "50"};
        QVERIFY(RunCalculation(4, cells).success);
        QCOMPARE(column(grid("StringGrid2"), 1).mid(1), cells.calculatedValues);
        QCOMPARE(m_dialogs->asked, QStringList());
    }

    void tabWalksTheValueCellsAndLeavesTheGrid()
    {
        start({"voltsmith", "-o"});
        ValueGrid *inputs = grid("StringGrid1");
        inputs->setFocus(Qt::TabFocusReason);
        QCOMPARE(inputs->currentIndex(), inputs->model()->index(1, 1));
        QTest::keyClick(inputs, Qt::Key_Tab);
        QCOMPARE(inputs->currentIndex(), inputs->model()->index(2, 1));
        QTest::keyClick(inputs, Qt::Key_Tab);
        QTest::keyClick(inputs, Qt::Key_Tab);
        QCOMPARE(focused(), child<QCheckBox>("CheckBox2"));
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), inputs);
        QCOMPARE(inputs->currentIndex(), inputs->model()->index(3, 1));
        // After the input grid's Hint box: the results grid, its Hint box, Reset,
        // Calculate, the picture's tabs, the picture, and round to the module list.
        QTest::keyClick(focused(), Qt::Key_Tab);
        const QStringList expected = {"StringGrid2", "CheckBox1", "Button3", "Button1", "PictureTabs", "Image1",
                                      "ComboBox1", "PageControl1"};
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QWidget *widget = focused();
            // The tab widget gives its focus to its tab bar.
            while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
                widget = widget->parentWidget();
            walked << (widget ? widget->objectName() : QString());
        }
        QCOMPARE(walked, expected);
    }

    void keysOnANameCellGoToItsValue()
    {
        start({"voltsmith", "-o"});
        select("Voltage regulator with Zener-diode");
        child<QTabWidget>("PageControl1")->setCurrentIndex(1);
        ValueGrid *elements = grid("StringGrid3");
        elements->setFocus();
        elements->setCurrentCell(2, 1);  // "Izmin [mA]", read-only
        typeKeys("7");
        QTest::keyClick(focused(), Qt::Key_Return);
        QTRY_VERIFY(!elements->isEditing());
        QCOMPARE(column(elements, 2), (QStringList{"Value", "0", "7", "0"}));
        QCOMPARE(marker(), QStringLiteral(" *"));
    }

    void badValueStaysWhereTheUserCanMendIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");

        QTest::newRow("input on the first tab") << "Half wave rectifier" << "StringGrid1" << 2
                                                << "message: Bad value, fix it: Iout";
        // Five rows of the tube are named "V1", and the tab is hidden.
        QTest::newRow("fourth tube parameter on the hidden tab")
            << "Voltage regulator with gas filled voltage stabiliser tube" << "StringGrid3" << 4
            << "message: Bad value, fix it: V1";
    }

    void badValueStaysWhereTheUserCanMendIt()
    {
        QFETCH(QString, title);
        QFETCH(QString, gridName);
        QFETCH(int, row);
        QFETCH(QString, message);

        start({"voltsmith", "-o"});
        select(title);
        ValueGrid *target = grid(gridName.toLatin1().constData());
        const int valueColumn = target->editableColumn();
        auto *tabs = child<QTabWidget>("PageControl1");
        tabs->setCurrentIndex(gridName == "StringGrid3" ? 1 : 0);
        type(target, row, valueColumn, "1,2.3");
        tabs->setCurrentIndex(gridName == "StringGrid3" ? 0 : 1);
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        QCOMPARE(m_dialogs->asked, QStringList{message});
        QCOMPARE(target->cellText(valueColumn, row), QStringLiteral("1,2.3"));
        QCOMPARE(tabs->currentIndex(), gridName == "StringGrid3" ? 1 : 0);
        QCOMPARE(focused(), target);
        QCOMPARE(target->currentIndex(), target->model()->index(row, valueColumn));
    }

    void titleRowStaysOnTop()
    {
        start({"voltsmith", "-o"});
        ValueGrid *results = grid("StringGrid2");
        QHeaderView *titles = results->horizontalHeader();
        QVERIFY(titles->isVisible());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(results->horizontalHeaderItem(c)->text(), results->cellText(c, 0));
        // Drawn in the title colour with a grey line at each section's right and
        // foot, and the text in black.
        const QImage drawn = titles->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        const int right = titles->sectionViewportPosition(0) + titles->sectionSize(0) - 1;
        QCOMPARE(QColor(drawn.pixel(int((right - 2) * ratio), int(2 * ratio))), QColor(184, 191, 228));
        QCOMPARE(QColor(drawn.pixel(int(right * ratio), int(2 * ratio))), QColor(140, 140, 140));
        QCOMPARE(QColor(drawn.pixel(int((right - 2) * ratio), drawn.height() - 1)), QColor(140, 140, 140));
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < int(right * ratio); ++x)
                darkest = qMin(darkest, qGray(drawn.pixel(x, y)));
        }
        QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
        // Scrolled to the bottom of a short grid, the titles are still shown above the rows.
        results->resize(results->width(), titles->height() + 3 * results->rowHeight(1));
        results->verticalScrollBar()->setValue(results->verticalScrollBar()->maximum());
        QVERIFY(results->verticalScrollBar()->value() > 0);
        QCOMPARE(titles->geometry().top(), results->frameWidth());
        // The title row is never selected.
        results->selectAll();
        for (const QTableWidgetItem *item : results->selectedItems())
            QVERIFY(item->row() > 0);
        QVERIFY(!results->selectedItems().isEmpty());
    }

    // Rows of a grid that lie outside its viewport.
    QStringList hiddenRows(const char *name) const
    {
        ValueGrid *target = grid(name);
        const QRect shown = target->viewport()->rect();
        QStringList hidden;
        for (int row = 1; row < target->rowCount(); ++row) {
            if (!shown.contains(target->visualRect(target->model()->index(row, 1))))
                hidden << QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(row);
        }
        return hidden;
    }

    void firstModuleFitsAtTheStartUpSize()
    {
        start({"voltsmith", "-o"});
        for (const char *name : {"StringGrid1", "StringGrid2"})
            QVERIFY2(hiddenRows(name).isEmpty(), qPrintable(hiddenRows(name).join(", ")));
    }

    // The start-up split suits the first module; a module with more inputs or more
    // results than the panel then holds takes what the other panel has spare.
    // (As a window that started with a one-result module: the results panel as
    // small as it goes.)
    void moduleChangeSharesTheSplit()
    {
        start({"voltsmith", "-o"});
        auto *split = child<QSplitter>("Splitter1");
        const QList<int> sizes = split->sizes();
        split->setSizes({sizes[0] + sizes[1], 0});
        QApplication::processEvents();
        QVERIFY(!hiddenRows("StringGrid2").isEmpty());
        // The first module comes while the element tab has never been shown.
        for (const char *title : {"Buffered Graetz-bridge rectifier",
                                  "Voltage regulator with gas filled voltage stabiliser tube", "Current regulator with LM117/LM317/LM237/LM337 integrated circuit",
                                  "Buffered half wave rectifier"}) {
            select(QString::fromLatin1(title));
            auto *tabs = child<QTabWidget>("PageControl1");
            for (int tab : {1, 0}) {
                tabs->setCurrentIndex(tab);  // a hidden tab's grid has no place to look at
                QApplication::processEvents();
                for (const char *name : {tab == 0 ? "StringGrid1" : "StringGrid3", "StringGrid2"})
                    QVERIFY2(hiddenRows(name).isEmpty(),
                             qPrintable(title + QStringLiteral(": ") + hiddenRows(name).join(", ")));
            }
        }
    }

    // The window may go while a cell editor is open and holds typed text, without
    // being closed first (a session's end, a test): nothing it reports then reaches
    // a window already half taken apart.
    void windowGoesWithAnEditorOpen()
    {
        start({"voltsmith", "-o"});
        ValueGrid *inputs = grid("StringGrid1");
        typeWithoutEnter(inputs, 1, "230");
        QVERIFY(inputs->isEditing());
        m_window.reset();
        m_dialogs = nullptr;
    }

    void toolTipsShowWhatColumnsCut()
    {
        start({"voltsmith", "-o"});
        select("Half wave rectifier");
        ValueGrid *inputs = grid("StringGrid1");
        QCOMPARE(inputs->item(3, 0)->toolTip(), QStringLiteral("fin [Hz]\nfreq. of input voltage"));
        QCOMPARE(inputs->item(3, 2)->toolTip(), QStringLiteral("freq. of input voltage"));
        QCOMPARE(inputs->item(3, 1)->toolTip(), QString());
        type(inputs, 1, 1, "12");
        type(inputs, 2, 1, "1");
        type(inputs, 3, 1, "50");
        QTest::keyClick(m_window.get(), Qt::Key_F3);
        ValueGrid *results = grid("StringGrid2");
        for (int row = 1; row < results->rowCount(); ++row)
            QCOMPARE(results->item(row, 1)->toolTip(), results->cellText(1, row));
        QCOMPARE(results->item(1, 1)->toolTip(), QStringLiteral("30.636"));
    }

    // The width found for a list of texts is the one Qt gives the column when its
    // cells hold them, whichever text is the widest once laid out: kerning and
    // ligatures, accents, scripts that are shaped, lines and surrogates.
    void columnWidthForIsWhatTheCellsNeed_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << QStringList();
        QTest::newRow("duplicates") << QStringList{"Uout", "Output voltage", "Output voltage", "Uout"};
        QTest::newRow("near misses") << QStringList{"Output voltage of the regulator",
                                                     "Output voltage of the regulator.", "Output voltage of the"};
        QTest::newRow("kerning") << QStringList{"AVAVAVAVAVAVAVAVAVAV", "WWWWWWWWWWWWWWW", "To Ty Yo Vo Wa"};
        QTest::newRow("narrow letters") << QStringList{"iiiiiiiiiiiiiiiiiiiiiiiiiiiiii", "mmmmmmmmmmmmm",
                                                        "ffffffiiiiiiffffflllll"};
        QTest::newRow("accents") << QStringList{"Kimen\u0151 fesz\u00fclts\u00e9g", "Ausgangsspannung gr\u00f6\u00dfter Wert",
                                                 "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"};
        QTest::newRow("units") << QStringList{"R [\u03a9]", "C [\u00b5F]", "\u0394U [V]"};
        QTest::newRow("shaped script") << QStringList{"abc", "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"};
        QTest::newRow("lines") << QStringList{"short", "a\nsecond line that is much longer than the first"};
        QTest::newRow("surrogates") << QStringList{"ab", QString::fromUtf8("\xf0\x9d\x90\x80\xf0\x9d\x90\x81\xf0\x9d\x90\x82")};
    }

    void columnWidthForIsWhatTheCellsNeed()
    {
        QFETCH(QStringList, texts);
        ValueGrid target;
        target.setColumnCount(2);
        target.setRowCountKeepingTitle(1 + int(texts.size()));
        target.setCellText(1, 0, QStringLiteral("Description"));
        for (int row = 0; row < texts.size(); ++row)
            target.setCellText(1, row + 1, texts[row]);
        // Qt's own measure over the cells, title row included, as resizeColumnToContents takes it.
        const int cells = qMax(static_cast<QAbstractItemView &>(target).sizeHintForColumn(1), target.horizontalHeader()->sectionSizeHint(1));
        QCOMPARE(target.columnWidthFor(1, texts + QStringList{"Description"}), cells);
    }
};

QTEST_MAIN(TestGridEditing)
#include "tst_grid_editing.moc"
