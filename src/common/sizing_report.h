// The lines of the sizing report: the record of one design with the module's title,
// the parameters of its active elements, its initial values and its results, each
// with symbol and unit, and a footer. The text file and the printed page share it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The three group headings: the captions of the main window's "Parameters of
// active elements" tab and its "Initial values" and "Calculated values" labels.
struct ReportHeadings {
    QString elementParameters;
    QString initialValues;
    QString calculatedValues;
};

// The "Value" cell texts of the three grids, exactly as shown, data rows in order.
struct ReportCells {
    QStringList elementParameters;
    QStringList initialValues;
    QStringList calculatedValues;
};

// The window's captions, translated where a catalogue for the window is installed.
ReportHeadings DefaultReportHeadings();

// "Voltsmith v0.2.1" and the attribution naming the author and the family site.
QString ReportFooter();

// " D1 Uz:          5.6 V": position, symbol, fill to 12 characters, value, unit.
QString ReportElementRow(const QString &label, const QString &cell);
// " Uout:           12 V": symbol, fill to 15 characters, value, unit.
QString ReportValueRow(const QString &label, const QString &cell);

// The report of module m (dispatch number) from the catalogue's labels and the cells.
QStringList SizingReportLines(int m, const ReportHeadings &headings, const ReportCells &cells);

// The file's bytes: UTF-8 without byte-order mark, every line ended by CR LF.
QByteArray SizingReportBytes(const QStringList &lines);
