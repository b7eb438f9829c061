// print_design: prints the page the main window prints for an initial-values file,
// calculated as the window would, to a PDF file. Used by scripts/screenshots.sh to
// look at the printed report without a printer.
//
//   print_design DESIGN.cav OUTPUT.pdf FIGURES_FOLDER
#include "common/calculation_cycle.h"
#include "common/initial_values_file.h"
#include "common/module_catalogue.h"
#include "common/number_text.h"
#include "common/sizing_report.h"
#include "forms/report_printer.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: print_design DESIGN.cav OUTPUT.pdf FIGURES_FOLDER\n", stderr);
        return 2;
    }
    InitializeModules();
    LoadModuleCatalogue();
    DetectDecimalSeparator();

    InitialValuesFile file;
    if (!ReadInitialValuesFile(QString::fromLocal8Bit(argv[1]), file)) {
        std::fputs("print_design: cannot read the design\n", stderr);
        return 1;
    }
    int module = -1;
    for (const auto &part : file.parts) {
        for (const auto &entry : part.info) {
            if (entry.name == QLatin1String("module_id"))
                module = DispatchNumberOfCode(entry.text);
        }
    }
    if (module < 0) {
        std::fputs("print_design: the design names no module\n", stderr);
        return 1;
    }

    // The cells as the window holds them after loading the file and pressing F3.
    CalculationCells cells = FreshCells(quint8(module));
    FillCellsFromFile(file, cells.elementParameters, cells.initialValues);
    RunCalculation(quint8(module), cells);

    const ReportHeadings headings = DefaultReportHeadings();
    PrintedReportContent content;
    content.module = module;
    content.elementHeading = headings.elementParameters;
    content.initialHeading = headings.initialValues;
    content.calculatedHeading = headings.calculatedValues;
    content.elementCells = cells.elementParameters;
    content.initialCells = cells.initialValues;
    content.calculatedCells = cells.calculatedValues;
    content.picture = QImage(QStringLiteral("%1/module_%2.png")
                                 .arg(QString::fromLocal8Bit(argv[3]))
                                 .arg(module + 1, 2, 10, QLatin1Char('0')));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    return PrintReport(printer, content) ? 0 : 1;
}
