#include "forms/frmmain.h"

#include "ui_frmmain.h"

#include "common/calculation_cycle.h"
#include "common/file_filter.h"
#include "common/initial_values_file.h"
#include "common/module_catalogue.h"
#include "common/named_messages.h"
#include "common/program_info.h"
#include "common/quantity_label.h"
#include "common/sizing_report.h"
#include "common/user_settings.h"
#include "common/whole_file.h"
#include "common/launcher.h"
#include "online/version_check.h"
#include "forms/dialog_seam.h"
#include "forms/frmabout.h"
#include "forms/frmpref.h"
#include "forms/report_printer.h"
#include "forms/value_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QScreen>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>

namespace {

// Rows 0 to 7 of a module are shown; row 0 of a grid is its title row.
constexpr int kShownRows = 8;

// "Value" widths in pixels when the description column is shown.
constexpr int kValueWidth = 100;
constexpr int kElementValueWidth = 64;
constexpr int kPositionWidth = 32;

QString message(const char *id)
{
    return NamedMessage(QLatin1String(id));
}

QString panelText(const QString &text)
{
    return text.isEmpty() ? QString() : QLatin1Char(' ') + text;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , m_dialogs(std::make_unique<QtDialogSeam>())
    , m_versionSite(AuthorSite)
    , m_commandLine(QCoreApplication::arguments())
{
    // The icons live in this library; a program linking it statically must ask
    // for them by name, or the linker leaves them out.
    Q_INIT_RESOURCE(icons);
    ui->setupUi(this);
    // The left column is 320 pixels wide, or as wide as its two tabs need where a
    // larger font or a translation would otherwise cut their captions.
    const int tabsWidth = ui->PageControl1->tabBar()->sizeHint().width() + 8;
    ui->Splitter1->setFixedWidth(qMax(320, tabsWidth));
    setUpStatusBar();
    setUpGrids();
    // The About box and the Preferences dialog live as long as the window.
    m_form2 = new TForm2(this);
    m_form4 = new TForm4(this);
    m_form2->setDialogSeam(m_dialogs.get());
    m_form4->setDialogSeam(m_dialogs.get());
    connectHandlers();

    // The window opens in the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        QRect frame(QPoint(), size());
        frame.moveCenter(available.center());
        // A window larger than the screen keeps its top-left corner (and menu) on it.
        move(qMax(frame.left(), available.left()), qMax(frame.top(), available.top()));
    }
}

TForm1::~TForm1() = default;

void TForm1::setCommandLine(const QStringList &arguments)
{
    m_commandLine = arguments;
}

void TForm1::setDialogSeam(std::unique_ptr<DialogSeam> dialogs)
{
    m_dialogs = std::move(dialogs);
    m_form2->setDialogSeam(m_dialogs.get());
    m_form4->setDialogSeam(m_dialogs.get());
}

DialogSeam &TForm1::dialogs()
{
    return *m_dialogs;
}

void TForm1::setUpStatusBar()
{
    // Three panels, each as wide as its longest text so that nothing is cut off.
    auto addPanel = [this](const QString &name, const QStringList &texts) {
        auto *panel = new QLabel(this);
        panel->setObjectName(name);
        int width = 0;
        for (const QString &text : texts)
            width = qMax(width, panel->fontMetrics().horizontalAdvance(panelText(text)));
        panel->setMinimumWidth(width + 12);
        ui->StatusBar1->addWidget(panel);
        return panel;
    };
    m_modePanel = addPanel(QStringLiteral("ModePanel"),
                           {message("frmmain.message03"), message("frmmain.message04"),
                            message("frmpref.message05"), message("frmpref.message06")});
    m_markerPanel = addPanel(QStringLiteral("MarkerPanel"), {QStringLiteral("*"), message("frmmain.message13")});
    m_noticePanel = addPanel(QStringLiteral("NoticePanel"), {message("frmmain.message05")});
}

void TForm1::setUpGrids()
{
    const QString name = QCoreApplication::translate("TForm1", "Name [unit]");
    const QString value = QCoreApplication::translate("TForm1", "Value");
    const QString description = QCoreApplication::translate("TForm1", "Description");
    const QString position = QCoreApplication::translate("TForm1", "Pos.");

    auto setUp = [](ValueGrid *grid, const QStringList &titles, int editableColumn) {
        grid->setColumnCount(int(titles.size()));
        grid->setEditableColumn(editableColumn);
        grid->setRowCountKeepingTitle(1);
        for (int column = 0; column < titles.size(); ++column)
            grid->setCellText(column, 0, titles[column]);
    };
    setUp(ui->StringGrid1, {name, value, description}, 1);
    setUp(ui->StringGrid2, {name, value, description}, -1);
    setUp(ui->StringGrid3, {position, name, value, description}, 2);
    ui->StringGrid3->setColumnWidth(0, kPositionWidth);
}

bool TForm1::focusNextPrevChild(bool next)
{
    // Tab goes top to bottom as the user reads the window: module list, tabs, the
    // shown input grid and its Hint box, the results and theirs, Reset, Calculate,
    // and the picture closes the circle. Qt's own chain would follow the order in
    // which the widgets were made, and the grids' inner widgets with it.
    const QList<QWidget *> order = {ui->ComboBox1, ui->PageControl1, ui->StringGrid1, ui->CheckBox2,
                                    ui->StringGrid3, ui->CheckBox3, ui->StringGrid2, ui->CheckBox1,
                                    ui->Button3, ui->Button1, ui->Image1};
    const QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    // The innermost widget that holds the focus (the tabs hold the input grids).
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i] == focus || order[i]->isAncestorOf(focus))
            at = i;
    }
    if (at < 0)
        return QMainWindow::focusNextPrevChild(next);
    const qsizetype count = order.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget *candidate = order[(at + (next ? step : count - step)) % count];
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TForm1::connectHandlers()
{
    connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { SelectModule(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Change(); });
    connect(ui->CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Change(); });
    connect(ui->CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Change(); });
    connect(ui->StringGrid1, &ValueGrid::editingDone, this, [this] { StringGrid1EditingDone(); });
    connect(ui->StringGrid3, &ValueGrid::editingDone, this, [this] { StringGrid1EditingDone(); });
    // A grid's width is only known once it is shown (the second tab is hidden at
    // start), so the columns are fitted again whenever a grid changes size.
    // (The handlers store the box's unchanged state back as they do so.)
    connect(ui->StringGrid1, &ValueGrid::resized, this, [this] { CheckBox2Change(); });
    connect(ui->StringGrid2, &ValueGrid::resized, this, [this] { CheckBox1Change(); });
    connect(ui->StringGrid3, &ValueGrid::resized, this, [this] { CheckBox3Change(); });
    connect(ui->Button1, &QPushButton::clicked, this, [this] { MenuItem41Click(); });
    connect(ui->MenuItem41, &QAction::triggered, this, [this] { MenuItem41Click(); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { MenuItem40Click(); });
    connect(ui->MenuItem40, &QAction::triggered, this, [this] { MenuItem40Click(); });
    connect(ui->MenuItem9, &QAction::triggered, this, [this] { MenuItem9Click(); });
    connect(ui->MenuItem14, &QAction::triggered, this, [this] { SaveReportToFile(); });
    connect(ui->MenuItem19, &QAction::triggered, this, [this] { MenuItem19Click(); });
    connect(ui->MenuItem7, &QAction::triggered, this, [this] { SaveInitialValues(); });
    connect(ui->MenuItem27, &QAction::triggered, this, [this] { LoadInitialValues(); });
    connect(ui->MenuItem29, &QAction::triggered, this, [this] {
        commitOpenEdits();
        MenuItem29Click();
    });
    connect(ui->MenuItem12, &QAction::triggered, this, [this] { MenuItem12Click(); });
    connect(ui->MenuItem6, &QAction::triggered, this, [this] { MenuItem6Click(); });
    connect(ui->MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    connect(ui->MenuItem15, &QAction::triggered, this, [this] { MenuItem15Click(); });
    connect(ui->MenuItem33, &QAction::triggered, this, [this] { MenuItem33Click(); });
    connect(ui->MenuItem36, &QAction::triggered, this, [this] { MenuItem36Click(); });
    connect(ui->MenuItem20, &QAction::triggered, this, [this] { MenuItem20Click(); });
    connect(ui->MenuItem21, &QAction::triggered, this, [this] { MenuItem21Click(); });
    connect(m_form4, &TForm4::settingsApplied, this,
            [this] { showOnlineState("frmpref.message05", "frmpref.message06"); });
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_started) {
        m_started = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    PrepareUserFolders();
    DetectLanguageCode();
    DetectProgramFolder();
    if (LoadUserSettings() == SettingsResult::ReadFailed)
        m_dialogs->showMessage(this, message("untcommonproc.message01"));

    SetApplicationTitle(m_form2->titleLine());

    const QString first = m_commandLine.value(1);
    if (first == QLatin1String("-o") || first == QLatin1String("--offline"))
        UserSettings.OffLineMode = true;

    showOnlineState("frmmain.message03", "frmmain.message04");

    // Setting a box that changes runs its handler, which stores the value back.
    ui->CheckBox2->setChecked(UserSettings.ShowDescription1);
    ui->CheckBox1->setChecked(UserSettings.ShowDescription2);
    ui->CheckBox3->setChecked(UserSettings.ShowDescription3);

    if (!UserSettings.OffLineMode)
        startVersionCheck();

    LoadModuleCatalogue();
    fillModuleList();
    SelectModule();
    fitRowsAtStart();

    if (UserSettings.SaveHistory) {
        ReadHistory(m_recentFiles);  // a history that cannot be read is passed over
        RebuildRecentMenu();
    }

    TakeValuesSnapshot();
    UpdateWorkModified();
    ui->Image1->setFocus();
}

void TForm1::fitRowsAtStart()
{
    // The split gives the results panel room for every row of the module shown at
    // start, and the window grows by what the input tabs then lack. Later size
    // changes go to the input tabs, so the results keep their rows.
    QSplitter *split = ui->Splitter1;
    const int resultsIndex = split->indexOf(ui->Panel2);
    const int tabsIndex = split->indexOf(ui->PageControl1);
    split->setStretchFactor(tabsIndex, 1);
    split->setStretchFactor(resultsIndex, 0);
    const int needResults = ui->Panel2->height() + ui->StringGrid2->fullHeight() - ui->StringGrid2->height();
    const int needTabs = ui->PageControl1->height() + ui->StringGrid1->fullHeight() - ui->StringGrid1->height();
    QList<int> sizes = split->sizes();
    const int total = sizes[tabsIndex] + sizes[resultsIndex];
    sizes[resultsIndex] = qMin(needResults, total);
    sizes[tabsIndex] = total - sizes[resultsIndex];
    split->setSizes(sizes);
    const int lacking = needTabs + needResults - total;
    if (lacking > 0) {
        resize(width(), height() + lacking);
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int top = screen ? screen->availableGeometry().top() : 0;
        move(x(), qMax(y() - lacking / 2, top));
    }
}

void TForm1::startVersionCheck()
{
    // The answer arrives on the event loop while the window is already usable.
    m_versionCheck = new VersionCheck(this);
    connect(m_versionCheck, &VersionCheck::finished, this, [this](bool newer) {
        if (newer)
            m_noticePanel->setText(panelText(message("frmmain.message05")));
        m_versionCheck->deleteLater();
        m_versionCheck = nullptr;
    });
    m_versionCheck->start(m_versionSite, UserSettings.OffLineMode);
}

void TForm1::showOnlineState(const char *offLineId, const char *onLineId)
{
    m_modePanel->setText(panelText(message(UserSettings.OffLineMode ? offLineId : onLineId)));
    for (QAction *online : {ui->MenuItem15, ui->MenuItem33, ui->MenuItem35->menuAction()})
        online->setEnabled(!UserSettings.OffLineMode);
}

void TForm1::MenuItem12Click()
{
    // Modeless: the main window stays usable; a second request brings it forward.
    m_form4->show();
    m_form4->raise();
    m_form4->activateWindow();
}

void TForm1::MenuItem6Click()
{
    m_form2->exec();
}

void TForm1::openInBrowser(const QString &target)
{
    if (!OpenWithBrowser(UserSettings.Browser, target))
        m_dialogs->showMessage(this, message("untcommonproc.message03"));
}

void TForm1::MenuItem2Click()
{
    openInBrowser(HelpPage(ProgramFolder, LanguageCode));
}

void TForm1::MenuItem15Click()
{
    if (UserSettings.OffLineMode)
        return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool newer = CheckForNewVersion(m_versionSite, UserSettings.OffLineMode);
    QApplication::restoreOverrideCursor();
    m_dialogs->showMessage(this, message(newer ? "frmmain.message05" : "frmmain.message16"));
}

void TForm1::MenuItem33Click()
{
    openInBrowser(BugReportPage(LanguageCode));
}

void TForm1::MenuItem36Click()
{
    openInBrowser(FamilyHomepage(LanguageCode));
}

void TForm1::MenuItem20Click()
{
    openInBrowser(FacebookPage());
}

void TForm1::MenuItem21Click()
{
    openInBrowser(AuthorHomepage(LanguageCode));
}

void TForm1::fillModuleList()
{
    QStringList titles;
    for (const QString &title : ModuleCatalogue.Titles) {
        if (!title.isEmpty())
            titles << title;
    }
    // Alphabetical without regard to case, in the order of the user's language
    // (the titles are translated).
    QCollator collator{QLocale(LanguageCode)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(titles.begin(), titles.end(), collator);
    // Filling the list is not a selection; the start-up sequence selects after it.
    const QSignalBlocker quiet(ui->ComboBox1);
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(titles);
    ui->ComboBox1->setCurrentIndex(0);
}

void TForm1::SelectModule()
{
    commitOpenEdits();
    if (m_workModified) {
        askToSaveWork();
    }
    m_workModified = false;

    const QString selected = ui->ComboBox1->currentText();
    for (int m = 0; m < CatalogueModuleSlots; ++m) {
        if (ModuleCatalogue.Titles[m] == selected) {
            m_activeModule = quint8(m);
            break;
        }
    }

    const QString picture = ProgramFolder + QStringLiteral("figures/module_%1.png")
                                                .arg(m_activeModule + 1, 2, 10, QLatin1Char('0'));
    if (ui->Image1->loadPicture(picture)) {
        if (m_markerPanel->text() == panelText(message("frmmain.message13")))
            m_markerPanel->clear();
    } else {
        m_markerPanel->setText(panelText(message("frmmain.message13")));
    }

    fillGrid(ui->StringGrid1, false);
    CheckBox2Change();
    fillGrid(ui->StringGrid2, false);
    CheckBox1Change();
    fillGrid(ui->StringGrid3, true);
    CheckBox3Change();
    CheckBox1Change();

    // A new module starts with nothing unsaved: its grids become the snapshot and
    // the unsaved-work mark goes (a " No picture!" notice stays).
    TakeValuesSnapshot();
    if (m_markerPanel->text() == QStringLiteral(" *"))
        m_markerPanel->clear();
}

void TForm1::fillGrid(ValueGrid *grid, bool positioned)
{
    const auto &labels = grid == ui->StringGrid1   ? ModuleCatalogue.InitialValueLabels
                         : grid == ui->StringGrid2 ? ModuleCatalogue.CalculatedValueLabels
                                                   : ModuleCatalogue.ElementParameterLabels;
    QList<QStringList> rows;
    for (int r = 0; r < kShownRows; ++r) {
        const QString label = labels[m_activeModule][r];
        if (label.isEmpty())
            continue;
        if (positioned)
            rows << QStringList{PositionedLabelField(label, 1), PositionedLabelField(label, 5),
                                QStringLiteral("0"), PositionedLabelField(label, 4)};
        else
            rows << QStringList{QuantityLabelField(label, 4), QStringLiteral("0"),
                                QuantityLabelField(label, 3)};
    }
    grid->setRowCountKeepingTitle(1 + int(rows.size()));
    const int nameColumn = positioned ? 1 : 0;
    for (int k = 0; k < rows.size(); ++k) {
        for (int column = 0; column < rows[k].size(); ++column)
            grid->setCellText(column, k + 1, rows[k][column]);
        const QString &description = rows[k].last();
        if (!description.isEmpty())
            grid->setCellToolTip(nameColumn, k + 1, rows[k][nameColumn] + QLatin1Char('\n') + description);
    }
    grid->resizeColumnsToContents();
}

void TForm1::applyHintLayout(ValueGrid *grid, bool ticked, int valueColumn, int valueWidth)
{
    const int total = grid->usableWidth();
    int before = 0;
    for (int column = 0; column < valueColumn; ++column)
        before += grid->columnWidth(column);
    const int description = valueColumn + 1;
    if (ticked) {
        grid->setColumnHidden(description, false);
        grid->setColumnWidth(valueColumn, valueWidth);
        grid->setColumnWidth(description, qMax(0, total - before - valueWidth));
    } else {
        grid->setColumnWidth(description, 0);
        grid->setColumnHidden(description, true);
        grid->setColumnWidth(valueColumn, qMax(0, total - before));
    }
}

void TForm1::CheckBox1Change()
{
    UserSettings.ShowDescription2 = ui->CheckBox1->isChecked();
    applyHintLayout(ui->StringGrid2, ui->CheckBox1->isChecked(), 1, kValueWidth);
}

void TForm1::CheckBox2Change()
{
    UserSettings.ShowDescription1 = ui->CheckBox2->isChecked();
    applyHintLayout(ui->StringGrid1, ui->CheckBox2->isChecked(), 1, kValueWidth);
}

void TForm1::CheckBox3Change()
{
    UserSettings.ShowDescription3 = ui->CheckBox3->isChecked();
    applyHintLayout(ui->StringGrid3, ui->CheckBox3->isChecked(), 2, kElementValueWidth);
}

void TForm1::StringGrid1EditingDone()
{
    UpdateWorkModified();
}

void TForm1::commitOpenEdits()
{
    // What is typed into a cell counts as soon as a command looks at the grids,
    // exactly as if the user had pressed Enter first.
    const bool inputs = ui->StringGrid1->commitOpenEditor();
    const bool elements = ui->StringGrid3->commitOpenEditor();
    if (inputs || elements)
        UpdateWorkModified();
}

void TForm1::MenuItem41Click()
{
    commitOpenEdits();

    CalculationCells cells{valueCells(ui->StringGrid1, 1), valueCells(ui->StringGrid3, 2),
                           valueCells(ui->StringGrid2, 1)};
    const CalculationOutcome outcome = RunCalculation(m_activeModule, cells);
    setValueCells(ui->StringGrid1, 1, cells.initialValues);
    setValueCells(ui->StringGrid3, 2, cells.elementParameters);
    if (outcome.badValue) {
        m_dialogs->showMessage(this, outcome.badValueMessage);
        showBadValue(outcome.badValueIsElement, outcome.badValueIndex);
        return;
    }
    if (!outcome.success)
        m_dialogs->showMessage(this, outcome.failureMessage);
    setValueCells(ui->StringGrid2, 1, cells.calculatedValues);
}

void TForm1::showBadValue(bool isElement, int index)
{
    // The cell may be on the hidden tab, and one symbol can name several rows (the
    // tube's "V1"): show the very cell, ready to be mended.
    ui->PageControl1->setCurrentWidget(isElement ? ui->TabSheet2 : ui->TabSheet1);
    (isElement ? ui->StringGrid3 : ui->StringGrid1)->focusValueCell(index + 1);
}

QStringList TForm1::valueCells(ValueGrid *grid, int column) const
{
    QStringList texts;
    for (int k = 1; k < grid->rowCount(); ++k)
        texts << grid->cellText(column, k);
    return texts;
}

void TForm1::setValueCells(ValueGrid *grid, int column, const QStringList &texts)
{
    for (int k = 1; k < grid->rowCount() && k <= texts.size(); ++k)
        grid->setCellText(column, k, texts[k - 1]);
}

void TForm1::MenuItem40Click()
{
    commitOpenEdits();
    if (m_workModified)
        askToSaveWork();
    for (quint8 row = 0; row < kShownRows; ++row)
        SetModuleInitialValue(m_activeModule, row, 0);
    for (quint8 row = 0; row < kShownRows; ++row)
        SetModuleElementParameter(m_activeModule, row, 0);
    for (auto [grid, column] : {std::pair{ui->StringGrid1, 1}, {ui->StringGrid2, 1}, {ui->StringGrid3, 2}}) {
        for (int k = 1; k < grid->rowCount(); ++k)
            grid->setCellText(column, k, QStringLiteral("0"));
    }
    TakeValuesSnapshot();
    UpdateWorkModified();
}

void TForm1::MenuItem9Click()
{
    close();
}

void TForm1::MenuItem19Click()
{
    if (SaveUserSettings() == SettingsResult::WriteFailed)
        m_dialogs->showMessage(this, message("untcommonproc.message02"));
}

void TForm1::closeEvent(QCloseEvent *event)
{
    commitOpenEdits();
    if (m_workModified)
        askToSaveWork();
    if (UserSettings.SaveHistory)
        WriteHistory(m_recentFiles);  // a history that cannot be written is passed over
    // Closing is never refused.
    event->accept();
}

void TForm1::askToSaveWork()
{
    if (m_dialogs->askYesNo(this, message("frmmain.message14")))
        SaveReportToFile();
}

QString TForm1::valuesText() const
{
    QString text;
    for (int k = 1; k < ui->StringGrid1->rowCount(); ++k)
        text += ui->StringGrid1->cellText(1, k);
    for (int k = 1; k < ui->StringGrid3->rowCount(); ++k)
        text += ui->StringGrid3->cellText(2, k);
    return text;
}

void TForm1::TakeValuesSnapshot()
{
    m_valuesSnapshot = valuesText();
}

void TForm1::UpdateWorkModified()
{
    m_workModified = valuesText() != m_valuesSnapshot;
    m_markerPanel->setText(m_workModified ? QStringLiteral(" *") : QString());
}

QString TForm1::reportHeading(QWidget *control) const
{
    QString text;
    if (control == ui->TabSheet2)
        text = ui->PageControl1->tabText(ui->PageControl1->indexOf(ui->TabSheet2));
    else if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    return text.remove(QLatin1Char('&'));
}

QString TForm1::askFileToWrite(const char *titleId, const char *filterId, const QString &proposedName)
{
    // The dialog starts in the document folder every time and does not ask about
    // overwriting; the question is ours.
    FileDialogSetup setup;
    setup.title = message(titleId);
    setup.folder = DocumentFolder;
    setup.filters = DialogFilters(message(filterId));
    setup.proposedName = proposedName;
    const QString path = m_dialogs->askSaveFileName(this, setup);
    if (path.isEmpty())
        return {};
    // A link is asked about even when it leads nowhere: writing creates its target.
    if (PathExists(path) && !m_dialogs->askYesNo(this, message("frmmain.message09")))
        return {};
    return path;
}

bool TForm1::SaveReportToFile()
{
    commitOpenEdits();
    const QString path = askFileToWrite("frmmain.message06", "frmmain.message07", QStringLiteral("result.txt"));
    if (path.isEmpty())
        return false;

    const ReportHeadings headings{reportHeading(ui->TabSheet2), reportHeading(ui->Label3),
                                  reportHeading(ui->Label2)};
    const ReportCells values{valueCells(ui->StringGrid3, 2), valueCells(ui->StringGrid1, 1),
                             valueCells(ui->StringGrid2, 1)};
    const QStringList lines = SizingReportLines(m_activeModule, headings, values);
    m_reportLines = lines;

    if (!WriteWholeFile(path, SizingReportBytes(lines))) {
        m_dialogs->showError(this, message("frmmain.message08"));
        return false;
    }
    TakeValuesSnapshot();
    UpdateWorkModified();
    return true;
}

void TForm1::MenuItem29Click()
{
    QPrinter printer(QPrinter::HighResolution);
    // Print to file starts in the document folder, as every file dialog does. A name
    // ending in ".pdf" also switches the printer to PDF output; the output that the
    // dialog would otherwise select first (the system's printer, if any) is kept.
    const QPrinter::OutputFormat output = printer.outputFormat();
    printer.setOutputFileName(DocumentFolder + QStringLiteral("result.pdf"));  // the folder ends in "/"
    printer.setOutputFormat(output);
    if (!m_dialogs->askPrintSetup(this, printer, message("frmmain.message26")))
        return;
    PrintedReportContent content;
    content.module = m_activeModule;
    content.elementHeading = reportHeading(ui->TabSheet2);
    content.initialHeading = reportHeading(ui->Label3);
    content.calculatedHeading = reportHeading(ui->Label2);
    content.elementCells = valueCells(ui->StringGrid3, 2);
    content.initialCells = valueCells(ui->StringGrid1, 1);
    content.calculatedCells = valueCells(ui->StringGrid2, 1);
    content.picture = ui->Image1->picture();
    if (!PrintReport(printer, content))
        m_dialogs->showError(this, message("frmmain.message27"));
}

void TForm1::SaveInitialValues()
{
    commitOpenEdits();
    const QString path = askFileToWrite("frmmain.message19", "frmmain.message20",
                                        QStringLiteral("initial_data.cav"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = InitialValuesFileBytes(ModuleCatalogue.Codes[m_activeModule],
                                                    valueCells(ui->StringGrid3, 2),
                                                    valueCells(ui->StringGrid1, 1));
    if (!WriteWholeFile(path, bytes))
        m_dialogs->showError(this, message("frmmain.message08"));
}

void TForm1::LoadInitialValues()
{
    FileDialogSetup setup;
    setup.title = message("frmmain.message21");
    setup.folder = DocumentFolder;
    setup.filters = DialogFilters(message("frmmain.message20"));
    const QString path = m_dialogs->askOpenFileName(this, setup);
    if (path.isEmpty())
        return;
    LoadInitialValuesFrom(path);
}

void TForm1::LoadInitialValuesFrom(const QString &path)
{
    commitOpenEdits();
    // The whole file is read and checked before any cell changes: a file of
    // another program or another module puts nothing into the grids.
    InitialValuesFile file;
    if (!ReadInitialValuesFile(path, file)) {
        m_dialogs->showError(this, message("frmmain.message25"));
        AddRecentFile(path);
        return;
    }
    // Each finding is told once, however often the file repeats its entry.
    const QString activeCode = ModuleCatalogue.Codes[m_activeModule];
    for (const InitialValuesFinding &finding : InitialValuesFindings(file, activeCode, ProgramVersion)) {
        switch (finding.kind) {
        case InitialValuesFinding::Kind::OtherVersion:
            m_dialogs->showMessage(this, message("frmmain.message24"));
            break;
        case InitialValuesFinding::Kind::OtherProgram:
            m_dialogs->showMessage(this, message("frmmain.message22"));
            break;
        case InitialValuesFinding::Kind::OtherModule:
            m_dialogs->showMessage(this, message("frmmain.message23") + PrintableFileText(finding.text) + activeCode);
            break;
        }
        if (finding.refusesLoad()) {
            AddRecentFile(path);
            return;
        }
    }
    QStringList elements = valueCells(ui->StringGrid3, 2);
    QStringList inputs = valueCells(ui->StringGrid1, 1);
    if (FillCellsFromFile(file, elements, inputs)) {
        setValueCells(ui->StringGrid3, 2, elements);
        setValueCells(ui->StringGrid1, 1, inputs);
        UpdateWorkModified();
    }
    AddRecentFile(path);
}

void TForm1::AddRecentFile(const QString &path)
{
    AddRecentPath(m_recentFiles, path);
    RebuildRecentMenu();
}

void TForm1::RebuildRecentMenu()
{
    QMenu *menu = ui->MenuItem31;
    menu->setEnabled(true);
    // An entry may be rebuilt away while its own click is being handled, so the
    // old entries go only when control is back in the event loop.
    for (QAction *entry : menu->actions()) {
        menu->removeAction(entry);
        entry->deleteLater();
    }
    for (const QString &path : m_recentFiles) {
        if (path.isEmpty())
            continue;
        QString caption = path;
        QAction *entry = menu->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(entry, &QAction::triggered, this, [this, path] { LoadInitialValuesFrom(path); });
    }
}
