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

#include "design/parts_list.h"
#include "design/parts_report.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <charconv>
#include <cmath>
#include <optional>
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

// A number of the JSON object; null where the value is not finite, which JSON
// cannot write.
QString jsonNumberOrNull(std::optional<double> x)
{
    return x && std::isfinite(*x) ? jsonNumber(*x) : QStringLiteral("null");
}

QByteArray usageError(const QString &line)
{
    return (QStringLiteral("voltsmith-calc: ") + line + QLatin1Char('\n')).toUtf8();
}

// What the run prints besides the report: the choices for turning results into
// parts, and whether the parts list follows the text report.
struct PartsOptions {
    DesignChoices choices;
    bool printParts = false;
};

// The two keys that follow "results" after a successful calculation, each
// starting with ", ".
QString jsonParts(const PartsList &list)
{
    QString json = QStringLiteral(", \"parts\": [");
    for (int i = 0; i < list.parts.size(); ++i) {
        const PartLine &part = list.parts[i];
        if (i > 0)
            json += QStringLiteral(", ");
        json += QStringLiteral("{\"ref\": ") + jsonString(part.ref) + QStringLiteral(", \"what\": ")
                + jsonString(part.what) + QStringLiteral(", \"computed\": ") + jsonNumberOrNull(part.computed)
                + QStringLiteral(", \"unit\": ") + jsonString(part.unit) + QStringLiteral(", \"standard\": ")
                + jsonNumberOrNull(part.standard) + QStringLiteral(", \"series\": ")
                + (part.series.isEmpty() ? QStringLiteral("null") : jsonString(part.series))
                + QStringLiteral(", \"ratings\": {");
        const PartRatings &r = part.ratings;
        const std::pair<const char *, std::optional<double>> ratings[] = {
            {"voltage_V", r.voltageV}, {"power_W", r.powerW}, {"current_A", r.currentA},
            {"ripple_current_A", r.rippleCurrentA}, {"VA", r.va}};
        bool first = true;
        for (const auto &[key, value] : ratings) {
            if (!value)
                continue;
            json += (first ? QString() : QStringLiteral(", ")) + jsonString(QLatin1String(key))
                    + QStringLiteral(": ") + jsonNumberOrNull(value);
            first = false;
        }
        json += QStringLiteral("}, \"as_built\": {");
        first = true;
        for (const auto &[symbol, value] : part.asBuilt) {
            json += (first ? QString() : QStringLiteral(", ")) + jsonString(symbol) + QStringLiteral(": ")
                    + jsonNumberOrNull(value);
            first = false;
        }
        json += QStringLiteral("}}");
    }
    json += QStringLiteral("], \"checks\": [");
    for (int i = 0; i < list.checks.size(); ++i) {
        const DesignCheck &check = list.checks[i];
        json += (i > 0 ? QStringLiteral(", ") : QString()) + QStringLiteral("{\"level\": ")
                + jsonString(CheckLevelName(check.level)) + QStringLiteral(", \"text\": ") + jsonString(check.text)
                + QLatin1Char('}');
    }
    return json + QLatin1Char(']');
}

// The parts list and the checks after the text report, in its line ends.
QByteArray textParts(const PartsList &list, const DesignChoices &choices)
{
    QByteArray bytes;
    for (const QString &line : PartsReportLines(list, choices))
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// `parts` is written only after a successful calculation; a failure's object
// stays as it always was.
QByteArray jsonReport(int m, quint8 status, const QString &message, const PartsList *parts)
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
    json += QLatin1Char(']');
    if (parts)
        json += jsonParts(*parts);
    json += QStringLiteral("}\n");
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
int calculateAndPrint(int m, CalculationCells &cells, bool json, const PartsOptions &options, QByteArray &out,
                      QByteArray &err)
{
    const CalculationOutcome outcome = RunCalculation(quint8(m), cells);
    if (outcome.badValue) {
        err += messageLine(outcome.badValueMessage);
        return ExitUsageError;
    }
    if (!outcome.success)
        err += messageLine(outcome.failureMessage);

    // The parts are built only where they are printed, from the values the module
    // calculated with, as the rewritten cells give them back.
    const bool wantParts = json ? outcome.success : options.printParts;
    PartsList parts;
    if (wantParts) {
        const CalculationValues values = ValuesOfCalculation(quint8(m), cells);
        parts = BuildPartsList(quint8(m), values.inputs, values.elements, values.results, outcome.success,
                               options.choices);
    }
    if (json) {
        out += jsonReport(m, outcome.failureNumber, outcome.failureMessage, wantParts ? &parts : nullptr);
    } else {
        out += textReport(m, cells);
        if (wantParts)
            out += textParts(parts, options.choices);
    }
    return outcome.success ? ExitSuccess : ExitCalculationFailed;
}

// The LM317's reference voltage: a wanted output at or below it has no divider.
constexpr double RegulatorReference = 1.25;  // V

QString targetUoutMisplaced()
{
    return QStringLiteral("--target-uout applies to vs10 only");
}

// Reads the parts options among `arguments`, removing each with its value, into
// `options`. False, with the usage error in `err`, on an option without a valid
// value or one that does not apply to module m; m < 0 when the module is not
// known yet.
bool takePartsOptions(int m, QStringList &arguments, PartsOptions &options, QByteArray &err)
{
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--parts")) {
            options.printParts = true;
            continue;
        }
        if (argument == QLatin1String("--nearest")) {
            options.choices.nearestRounding = true;
            continue;
        }
        const bool series = argument == QLatin1String("--resistor-series")
                            || argument == QLatin1String("--capacitor-series");
        if (!series && argument != QLatin1String("--mains-frequency")
            && argument != QLatin1String("--target-uout")) {
            rest << argument;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            err += usageError(argument + QStringLiteral(" needs a value"));
            return false;
        }
        const QString value = arguments[++i];
        if (series) {
            const std::optional<StandardSeries> named = SeriesFromName(value);
            if (!named) {
                err += usageError(argument + QStringLiteral(" takes E3, E6, E12, E24, E48, E96 or E192: ") + value);
                return false;
            }
            (argument == QLatin1String("--resistor-series") ? options.choices.resistorSeries
                                                            : options.choices.capacitorSeries) = *named;
        } else if (argument == QLatin1String("--mains-frequency")) {
            if (value != QLatin1String("50") && value != QLatin1String("60")) {
                err += usageError(QStringLiteral("--mains-frequency takes 50 or 60: ") + value);
                return false;
            }
            options.choices.mainsFrequency = value.toInt();
        } else {
            if (m >= 0 && m != 9) {
                err += usageError(targetUoutMisplaced());
                return false;
            }
            double target = 0;
            if (!ParseValue(value, target) || !std::isfinite(target) || !(target > RegulatorReference)) {
                err += usageError(QStringLiteral("--target-uout takes a voltage above 1.25 V: ") + value);
                return false;
            }
            options.choices.targetUout = target;
        }
    }
    arguments = rest;
    return true;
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
int runOnInitialValuesFile(const QString &path, const QStringList &arguments, QByteArray &out,
                           QByteArray &err)
{
    // The options are checked before the file is read; whether --target-uout
    // applies waits for the file's module.
    QStringList rest = arguments;
    PartsOptions options;
    if (!takePartsOptions(-1, rest, options, err))
        return ExitUsageError;
    bool json = false;
    for (const QString &argument : std::as_const(rest)) {
        if (argument != QLatin1String("--json")) {
            err += usageError(QStringLiteral("only options may follow an initial-values file: ") + argument);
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

    if (options.choices.targetUout > 0 && m != 9) {
        err += usageError(targetUoutMisplaced());
        return ExitUsageError;
    }

    CalculationCells cells = FreshCells(quint8(m));
    FillCellsFromFile(file, cells.elementParameters, cells.initialValues);
    return calculateAndPrint(m, cells, json, options, out, err);
}

} // namespace

QByteArray CalculatorHelpText()
{
    return QByteArrayLiteral(
        "Usage: voltsmith-calc --list\n"
        "       voltsmith-calc CODE [SYMBOL=VALUE ...] [--json] [PARTS OPTIONS]\n"
        "       voltsmith-calc FILE.cav [--json] [PARTS OPTIONS]\n"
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
        "                \"unit\", \"value\"}, ...]}; values are exact (shortest round-trip);\n"
        "                after a successful calculation followed by \"parts\": [{\"ref\",\n"
        "                \"what\", \"computed\", \"unit\", \"standard\", \"series\", \"ratings\",\n"
        "                \"as_built\"}, ...] and \"checks\": [{\"level\", \"text\"}, ...]\n"
        "\n"
        "Parts options (standard parts for the results, their ratings and design checks):\n"
        "  --parts                    print the parts list and the design checks after\n"
        "                             the sizing report\n"
        "  --resistor-series SERIES   E3, E6, E12, E24 (default), E48, E96 or E192\n"
        "  --capacitor-series SERIES  the same; default E6\n"
        "  --mains-frequency HZ       50 (default) or 60\n"
        "  --nearest                  the nearest standard value instead of rounding\n"
        "                             in each part's safe direction\n"
        "  --target-uout VOLTS        vs10 only: the wanted Uout; R2 for the given R1\n"
        "                             and the best standard pair\n"
        "\n"
        "Without --json the sizing report is printed as the main window saves it, with\n"
        "CR LF line ends and the decimal separator of your locale.\n"
        "\n"
        "Exit status: 0 success; 1 the calculation failed (its message also goes to\n"
        "standard error); 2 a usage error, an unknown module or symbol, a bad value, or\n"
        "a file that cannot be read or belongs to another program or no known module\n"
        "(a file saved by another version only gives a warning on standard error).\n"
        "\n"
        "Examples: voltsmith-calc vs08 Uz=5.6 Izmin=5 Izmax=50 Uinmin=9 Uinmax=12 Ioutmax=20\n"
        "          voltsmith-calc vs10 R1=240 R2=2000 --target-uout 12 --parts\n");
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
    QStringList rest = arguments.mid(1);
    PartsOptions options;
    if (!takePartsOptions(m, rest, options, err))
        return ExitUsageError;
    bool json = false;
    for (const QString &argument : std::as_const(rest)) {
        if (argument == QLatin1String("--json")) {
            json = true;
            continue;
        }
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            err += usageError(QStringLiteral("expected SYMBOL=VALUE or an option (see --help): ") + argument);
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
    return calculateAndPrint(m, cells, json, options, out, err);
}
