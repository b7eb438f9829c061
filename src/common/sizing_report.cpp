#include "common/sizing_report.h"

#include "common/module_catalogue.h"
#include "common/named_messages.h"
#include "common/program_info.h"
#include "common/quantity_label.h"

#include <QCoreApplication>

namespace {

constexpr int kRuleWidth = 80;
constexpr int kElementSymbolWidth = 12;
constexpr int kValueSymbolWidth = 15;
constexpr int kMaxDataRows = 15;

QString fill(const QString &symbol, int width)
{
    return QString(qMax(0, width - int(symbol.size())), QLatin1Char(' '));
}

} // namespace

ReportHeadings DefaultReportHeadings()
{
    return {QCoreApplication::translate("TForm1", "Parameters of active elements"),
            QCoreApplication::translate("TForm1", "Initial values"),
            QCoreApplication::translate("TForm1", "Calculated values")};
}

QString ReportFooter()
{
    return ProgramTitleLine() + QLatin1Char(' ')
           + NamedMessage(QStringLiteral("frmmain.message29")).arg(FamilySite);
}

QString ReportElementRow(const QString &label, const QString &cell)
{
    const QString symbol = PositionedLabelField(label, 2);
    return QLatin1Char(' ') + PositionedLabelField(label, 1) + QLatin1Char(' ') + symbol
           + QLatin1Char(':') + fill(symbol, kElementSymbolWidth) + cell + QLatin1Char(' ')
           + PositionedLabelField(label, 3);
}

QString ReportValueRow(const QString &label, const QString &cell)
{
    const QString symbol = QuantityLabelField(label, 1);
    return QLatin1Char(' ') + symbol + QLatin1Char(':') + fill(symbol, kValueSymbolWidth) + cell
           + QLatin1Char(' ') + QuantityLabelField(label, 2);
}

QStringList SizingReportLines(int m, const ReportHeadings &headings, const ReportCells &cells)
{
    const QString rule(kRuleWidth, QLatin1Char('-'));
    QStringList lines;
    lines << NamedMessage(QStringLiteral("frmmain.message17")) + QStringLiteral(" - ")
                 + ModuleCatalogue.Titles[m];
    lines << rule;

    lines << headings.elementParameters + QLatin1Char(':');
    for (int r = 0; r < qMin<int>(cells.elementParameters.size(), kMaxDataRows); ++r)
        lines << ReportElementRow(ModuleCatalogue.ElementParameterLabels[m][r],
                                  cells.elementParameters[r]);
    lines << QString();

    lines << headings.initialValues + QLatin1Char(':');
    for (int r = 0; r < qMin<int>(cells.initialValues.size(), kMaxDataRows); ++r)
        lines << ReportValueRow(ModuleCatalogue.InitialValueLabels[m][r], cells.initialValues[r]);
    lines << QString();

    lines << headings.calculatedValues + QLatin1Char(':');
    for (int r = 0; r < qMin<int>(cells.calculatedValues.size(), kMaxDataRows); ++r)
        lines << ReportValueRow(ModuleCatalogue.CalculatedValueLabels[m][r],
                                cells.calculatedValues[r]);

    lines << rule;
    lines << ReportFooter();
    return lines;
}

QByteArray SizingReportBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}
