#include "cli/module_help.h"

#include "common/module_catalogue.h"
#include "common/quantity_label.h"

#include <QStringList>

#include <algorithm>

namespace {

// One row of the help: symbol, unit, description and, for a part's parameter, the
// part's designator.
struct HelpRow {
    QString symbol;
    QString unit;
    QString description;
    QString part;
};

// The inputs as voltsmith-calc takes them: initial values first, then the
// parameters of the active elements, each in grid order.
QList<HelpRow> inputRows(int m)
{
    QList<HelpRow> rows;
    for (const QString &label : ModuleCatalogue.InitialValueLabels[m]) {
        if (!label.isEmpty())
            rows.append({QuantityLabelField(label, 1), QuantityLabelField(label, 2), QuantityLabelField(label, 3), {}});
    }
    for (const QString &label : ModuleCatalogue.ElementParameterLabels[m]) {
        if (!label.isEmpty())
            rows.append({PositionedLabelField(label, 2), PositionedLabelField(label, 3),
                         PositionedLabelField(label, 4), PositionedLabelField(label, 1)});
    }
    return rows;
}

QList<HelpRow> resultRows(int m)
{
    QList<HelpRow> rows;
    for (const QString &label : ModuleCatalogue.CalculatedValueLabels[m]) {
        if (!label.isEmpty())
            rows.append({QuantityLabelField(label, 1), QuantityLabelField(label, 2), QuantityLabelField(label, 3), {}});
    }
    return rows;
}

// "  Uz      V   Zener voltage (D1)" with the symbol and unit columns as wide as
// their longest entry in the whole list.
QString table(const QList<HelpRow> &rows, int symbolWidth, int unitWidth)
{
    QString text;
    for (const HelpRow &row : rows) {
        QString line = QStringLiteral("  ") + row.symbol.leftJustified(symbolWidth) + QStringLiteral("  ")
                       + row.unit.leftJustified(unitWidth) + QStringLiteral("  ") + row.description;
        if (!row.part.isEmpty())
            line += QStringLiteral(" (") + row.part + QLatin1Char(')');
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QByteArray ModuleHelpText(int m)
{
    const QList<HelpRow> inputs = inputRows(m);
    const QList<HelpRow> results = resultRows(m);
    int symbolWidth = 0;
    int unitWidth = 0;
    for (const QList<HelpRow> *rows : {&inputs, &results}) {
        for (const HelpRow &row : *rows) {
            symbolWidth = std::max(symbolWidth, int(row.symbol.size()));
            unitWidth = std::max(unitWidth, int(row.unit.size()));
        }
    }
    const QString code = ModuleCatalogue.Codes[m];
    QString text = code + QStringLiteral("  ") + ModuleCatalogue.Titles[m] + QStringLiteral("\n\n");
    text += QStringLiteral("Usage: voltsmith-calc ") + code + QStringLiteral(" [SYMBOL=VALUE ...] [--json]\n\n");
    text += QStringLiteral("Inputs (0 when not given):\n") + table(inputs, symbolWidth, unitWidth);
    text += QStringLiteral("\nResults:\n") + table(results, symbolWidth, unitWidth);
    return text.toUtf8();
}

QString ModuleInputSymbols(int m)
{
    QStringList symbols;
    for (const HelpRow &row : inputRows(m))
        symbols << row.symbol;
    return symbols.join(QStringLiteral(", "));
}
