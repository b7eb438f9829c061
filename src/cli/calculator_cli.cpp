#include "cli/calculator_cli.h"

#include "cli/module_help.h"

#include "common/calculate_command.h"
#include "common/initial_values_file.h"
#include "common/module_catalogue.h"
#include "common/named_messages.h"
#include "common/number_text.h"
#include "common/program_info.h"
#include "common/quantity_label.h"
#include "common/sizing_report.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <charconv>
#include <vector>

namespace {

// One input row of the chosen module and what the user gave for it.
struct InputRow {
    bool elementParameter;
    int row;
    QString symbol;
    QString text = QStringLiteral("0");  // the cell text, as typed
};

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The shortest decimal form that reads back to the same double, always with '.'.
QString jsonNumber(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

std::vector<InputRow> inputRowsOf(int m)
{
    std::vector<InputRow> rows;
    for (int r = 0; r < 8; ++r) {
        const QString label = ModuleCatalogue.InitialValueLabels[m][r];
        if (!label.isEmpty())
            rows.push_back({false, r, QuantityLabelField(label, 1)});
    }
    for (int r = 0; r < 8; ++r) {
        const QString label = ModuleCatalogue.ElementParameterLabels[m][r];
        if (!label.isEmpty())
            rows.push_back({true, r, PositionedLabelField(label, 2)});
    }
    return rows;
}

QByteArray usageError(const QString &line)
{
    return (QStringLiteral("voltsmith-calc: ") + line + QLatin1Char('\n')).toUtf8();
}

QByteArray jsonReport(int m, quint8 status, const QString &message)
{
    QString json = QStringLiteral("{\"module\": ") + jsonString(ModuleCatalogue.Codes[m])
                   + QStringLiteral(", \"title\": ") + jsonString(ModuleCatalogue.Titles[m])
                   + QStringLiteral(", \"status\": ") + QString::number(status)
                   + QStringLiteral(", \"message\": ") + jsonString(message)
                   + QStringLiteral(", \"results\": [");
    bool first = true;
    for (int r = 0; r < 8; ++r) {
        const QString label = ModuleCatalogue.CalculatedValueLabels[m][r];
        if (label.isEmpty())
            continue;
        if (!first)
            json += QStringLiteral(", ");
        first = false;
        json += QStringLiteral("{\"symbol\": ") + jsonString(QuantityLabelField(label, 1))
                + QStringLiteral(", \"unit\": ") + jsonString(QuantityLabelField(label, 2))
                + QStringLiteral(", \"value\": ")
                + jsonNumber(GetModuleCalculatedValue(quint8(m), quint8(r))) + QLatin1Char('}');
    }
    json += QStringLiteral("]}\n");
    return json.toUtf8();
}

QByteArray textReport(int m, const CalculationCells &cells)
{
    const ReportCells shown{cells.elementParameters, cells.initialValues, cells.calculatedValues};
    return SizingReportBytes(SizingReportLines(BuildSizingReport(m, shown)));
}

// A named message as the main window would show it, as one line of standard error.
QByteArray messageLine(const QString &text)
{
    return (text + QLatin1Char('\n')).toUtf8();
}

// Calculates with the cells of module m and prints the report or the JSON object.
// A bad value ends the run before the module calculates.
int calculateAndPrint(int m, CalculationCells &cells, bool json, QByteArray &out, QByteArray &err)
{
    const CalculationOutcome outcome = RunCalculation(quint8(m), cells);
    if (outcome.badValue) {
        err += messageLine(outcome.badValueMessage);
        return ExitUsageError;
    }
    if (!outcome.success)
        err += messageLine(outcome.failureMessage);

    out += json ? jsonReport(m, outcome.failureNumber, outcome.failureMessage) : textReport(m, cells);
    return outcome.success ? ExitSuccess : ExitCalculationFailed;
}

// A first argument that is not a module code is taken for a file when something of
// that name exists or it has the shape of a path; a bare word such as "vs12" is
// more likely a mistyped code and is reported as one.
bool namesAFile(const QString &argument)
{
    return QFileInfo::exists(argument) || argument.contains(QLatin1Char('.'))
           || argument.contains(QLatin1Char('/')) || argument.contains(QDir::separator());
}

// The cells the main window holds after selecting the file's module and loading the
// file: the info entries are checked in file order as its loader checks them, then
// each value group fills its grid by position; rows without a value stay "0".
int runOnInitialValuesFile(const QString &path, const QStringList &options, QByteArray &out,
                           QByteArray &err)
{
    bool json = false;
    for (const QString &argument : options) {
        if (argument != QLatin1String("--json")) {
            err += usageError(QStringLiteral("only --json may follow an initial-values file: ")
                              + argument);
            return ExitUsageError;
        }
        json = true;
    }

    InitialValuesFile file;
    if (!ReadInitialValuesFile(path, file)) {
        err += messageLine(NamedMessage(QStringLiteral("frmmain.message25")));
        return ExitUsageError;
    }

    // The first module_id selects the module. One that names no module is refused
    // where it stands, as the window refuses a code other than its own: it is
    // checked against a known code, which it cannot equal.
    QString code;
    bool named = false;
    for (const InitialValuesFile::Part &part : std::as_const(file.parts)) {
        for (const InitialValuesFile::InfoEntry &entry : part.info) {
            if (!named && entry.name == QLatin1String("module_id")) {
                code = entry.text;
                named = true;
            }
        }
    }
    const int m = DispatchNumberOfCode(code);
    const QString expectedCode = m >= 0 ? code : ModuleCatalogue.Codes[0];
    for (const InitialValuesFinding &finding : InitialValuesFindings(file, expectedCode, ProgramVersion)) {
        switch (finding.kind) {
        case InitialValuesFinding::Kind::OtherVersion:
            err += messageLine(NamedMessage(QStringLiteral("frmmain.message24")));
            break;
        case InitialValuesFinding::Kind::OtherProgram:
            err += messageLine(NamedMessage(QStringLiteral("frmmain.message22")));
            break;
        case InitialValuesFinding::Kind::OtherModule:
            err += messageLine(NamedMessage(QStringLiteral("frmmain.message23")) + PrintableFileText(finding.text));
            break;
        }
        if (finding.refusesLoad())
            return ExitUsageError;
    }
    if (m < 0) {
        err += messageLine(NamedMessage(QStringLiteral("frmmain.message23")));
        return ExitUsageError;
    }

    CalculationCells cells = FreshCells(quint8(m));
    FillCellsFromFile(file, cells.elementParameters, cells.initialValues);
    return calculateAndPrint(m, cells, json, out, err);
}

} // namespace

QByteArray CalculatorHelpText()
{
    return QByteArrayLiteral(
        "Usage: voltsmith-calc --list\n"
        "       voltsmith-calc CODE [SYMBOL=VALUE ...] [--json]\n"
        "       voltsmith-calc FILE.cav [--json]\n"
        "       voltsmith-calc --help\n"
        "       voltsmith-calc CODE --help\n"
        "\n"
        "Sizes one circuit with the calculators of Voltsmith.\n"
        "\n"
        "  --list        print every module: its code, a tab, its title\n"
        "  CODE          the module to use, vs01 to vs11 (see --list); with --help,\n"
        "                its inputs and results with their symbols, units and meaning\n"
        "  SYMBOL=VALUE  an input of that module by its symbol, for example Uout=12 or\n"
        "                Uz=5,6; a decimal comma or point is accepted; inputs not given\n"
        "                are 0; a symbol given twice takes the last value\n"
        "  FILE.cav      an initial-values file saved by the main window: its module and\n"
        "                values are used as the window would load them, inputs the file\n"
        "                does not fill are 0; no SYMBOL=VALUE may follow it\n"
        "  --json        print a JSON object instead of the sizing report:\n"
        "                {\"module\", \"title\", \"status\", \"message\", \"results\": [{\"symbol\",\n"
        "                \"unit\", \"value\"}, ...]}; values are exact (shortest round-trip)\n"
        "\n"
        "Without --json the sizing report is printed as the main window saves it, with\n"
        "CR LF line ends and the decimal separator of your locale.\n"
        "\n"
        "Exit status: 0 success; 1 the calculation failed (its message also goes to\n"
        "standard error); 2 a usage error, an unknown module or symbol, a bad value, or\n"
        "a file that cannot be read or belongs to another program or no known module\n"
        "(a file saved by another version only gives a warning on standard error).\n"
        "\n"
        "Example: voltsmith-calc vs08 Uz=5.6 Izmin=5 Izmax=50 Uinmin=9 Uinmax=12 Ioutmax=20\n");
}

int RunCalculator(const QStringList &arguments, QByteArray &out, QByteArray &err)
{
    if (arguments.isEmpty()) {
        err += usageError(QStringLiteral("missing module code; try voltsmith-calc --help"));
        return ExitUsageError;
    }
    const QString first = arguments.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        if (arguments.size() > 1) {  // --help CODE
            const int m = DispatchNumberOfCode(arguments[1]);
            if (m < 0 || arguments.size() > 2) {
                err += usageError(QStringLiteral("--help takes one module code: ")
                                  + arguments.mid(1).join(QLatin1Char(' ')));
                return ExitUsageError;
            }
            out += ModuleHelpText(m);
            return ExitSuccess;
        }
        out += CalculatorHelpText();
        return ExitSuccess;
    }
    if (first == QLatin1String("--list")) {
        if (arguments.size() > 1) {
            err += usageError(QStringLiteral("unexpected argument: ") + arguments[1]);
            return ExitUsageError;
        }
        for (int m = 0; m < ModuleCount; ++m)
            out += (ModuleCatalogue.Codes[m] + QLatin1Char('\t') + ModuleCatalogue.Titles[m]
                    + QLatin1Char('\n')).toUtf8();
        return ExitSuccess;
    }

    const int m = DispatchNumberOfCode(first);
    if (m < 0 && !first.startsWith(QLatin1Char('-')) && namesAFile(first))
        return runOnInitialValuesFile(first, arguments.mid(1), out, err);
    if (m < 0) {
        err += usageError(QStringLiteral("unknown module: ") + first
                          + QStringLiteral(" (voltsmith-calc --list shows the codes)"));
        return ExitUsageError;
    }

    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        out += ModuleHelpText(m);
        return ExitSuccess;
    }
    std::vector<InputRow> inputs = inputRowsOf(m);
    bool json = false;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--json")) {
            json = true;
            continue;
        }
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            err += usageError(QStringLiteral("expected SYMBOL=VALUE or --json: ") + argument);
            return ExitUsageError;
        }
        const QString symbol = argument.left(equals);
        const QString valueText = argument.mid(equals + 1);
        auto input = std::find_if(inputs.begin(), inputs.end(),
                                  [&](const InputRow &row) { return row.symbol == symbol; });
        if (input == inputs.end()) {
            err += usageError(QStringLiteral("unknown symbol for ") + first + QStringLiteral(": ")
                              + symbol + QStringLiteral(" (inputs: ") + ModuleInputSymbols(m)
                              + QLatin1Char(')'));
            return ExitUsageError;
        }
        double value = 0;
        if (!ParseValue(valueText, value)) {
            err += usageError(QStringLiteral("bad value: ") + argument);
            return ExitUsageError;
        }
        input->text = valueText;
    }

    // The cells as the main window would hold them, then its Calculate command.
    CalculationCells cells = FreshCells(quint8(m));
    for (const InputRow &input : inputs)
        (input.elementParameter ? cells.elementParameters : cells.initialValues)[input.row] = input.text;
    return calculateAndPrint(m, cells, json, out, err);
}
