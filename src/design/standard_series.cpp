#include "design/standard_series.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// IEC 60063, the table of E24 (two significant digits). E12, E6 and E3 are its
// every second, fourth and eighth member. These are the standard's own values,
// not 10^(i/24) rounded: 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7 and 8.2 differ from
// the formula.
constexpr int E24Mantissas[24] = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};

// IEC 60063, the table of E192 (three significant digits). E96 and E48 are its
// every second and fourth member. Each is 10^(i/192) rounded to three digits
// except 9.20 (i = 185), where the formula gives 9.19.
constexpr int E192Mantissas[192] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

struct SeriesTable {
    const int *mantissas;
    int stride;
    int count;
    int digits;  // significant digits of each mantissa
};

SeriesTable seriesTable(StandardSeries series)
{
    switch (series) {
    case StandardSeries::E3:
        return {E24Mantissas, 8, 3, 2};
    case StandardSeries::E6:
        return {E24Mantissas, 4, 6, 2};
    case StandardSeries::E12:
        return {E24Mantissas, 2, 12, 2};
    case StandardSeries::E24:
        return {E24Mantissas, 1, 24, 2};
    case StandardSeries::E48:
        return {E192Mantissas, 4, 48, 3};
    case StandardSeries::E96:
        return {E192Mantissas, 2, 96, 3};
    case StandardSeries::E192:
        break;
    }
    return {E192Mantissas, 1, 192, 3};
}

// mantissa × 10^exponent as the double nearest to that decimal value: one
// correctly rounded operation with an exact power of ten while the power fits a
// double exactly (10^22 is the largest), extended precision beyond.
double decimalValue(int mantissa, int exponent)
{
    static constexpr double exactPowers[] = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
    };
    if (exponent >= 0 && exponent <= 22)
        return mantissa * exactPowers[exponent];
    if (exponent < 0 && exponent >= -22)
        return mantissa / exactPowers[-exponent];
    return static_cast<double>(mantissa * std::pow(10.0L, exponent));
}

// The standard values of decade d, [10^d, 10^(d+1)), appended in ascending order;
// those a double cannot hold as a positive finite number are left out.
void appendDecade(std::vector<double> &values, const SeriesTable &table, int decade)
{
    const int exponent = decade - (table.digits - 1);
    for (int i = 0; i < table.count; ++i) {
        const double value = decimalValue(table.mantissas[i * table.stride], exponent);
        if (value > 0 && std::isfinite(value))
            values.push_back(value);
    }
}

bool isUsable(double value)
{
    return value > 0 && std::isfinite(value);
}

bool sameValue(double standard, double value)
{
    return std::fabs(standard - value) <= StandardValueTolerance * standard;
}

int decadeOf(double value)
{
    return static_cast<int>(std::floor(std::log10(value)));
}

// The standard values of the decades around `value`: its own and one on each
// side, which also covers a decade number that log10's rounding put one off.
std::vector<double> valuesAround(StandardSeries series, double value)
{
    const SeriesTable table = seriesTable(series);
    const int decade = decadeOf(value);
    std::vector<double> values;
    for (int d = decade - 1; d <= decade + 1; ++d)
        appendDecade(values, table, d);
    return values;
}

} // namespace

int SeriesValuesPerDecade(StandardSeries series)
{
    return seriesTable(series).count;
}

QList<double> SeriesDecadeValues(StandardSeries series)
{
    std::vector<double> values;
    appendDecade(values, seriesTable(series), 0);
    return QList<double>(values.begin(), values.end());
}

QString SeriesName(StandardSeries series)
{
    return QStringLiteral("E%1").arg(SeriesValuesPerDecade(series));
}

std::optional<StandardSeries> SeriesFromName(const QString &name)
{
    for (StandardSeries series : AllStandardSeries) {
        if (name.compare(SeriesName(series), Qt::CaseInsensitive) == 0)
            return series;
    }
    return std::nullopt;
}

bool IsStandardValue(StandardSeries series, double value)
{
    const std::optional<double> below = StandardValueAtOrBelow(series, value);
    return below && sameValue(*below, value);
}

std::optional<double> StandardValueAtOrAbove(StandardSeries series, double value)
{
    if (!isUsable(value))
        return std::nullopt;
    for (double standard : valuesAround(series, value)) {
        if (standard > value || sameValue(standard, value))
            return standard;
    }
    return std::nullopt;
}

std::optional<double> StandardValueAtOrBelow(StandardSeries series, double value)
{
    if (!isUsable(value))
        return std::nullopt;
    const std::vector<double> values = valuesAround(series, value);
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (*it < value || sameValue(*it, value))
            return *it;
    }
    return std::nullopt;
}

std::optional<double> NearestStandardValue(StandardSeries series, double value)
{
    const std::optional<double> above = StandardValueAtOrAbove(series, value);
    const std::optional<double> below = StandardValueAtOrBelow(series, value);
    if (!above || !below)
        return above ? above : below;
    // Differences equal up to the tolerance are a tie, which goes up.
    if (*above - value <= value - *below + StandardValueTolerance * value)
        return above;
    return below;
}

std::optional<double> StandardValue(StandardSeries series, double value, StandardRounding rounding)
{
    switch (rounding) {
    case StandardRounding::Up:
        return StandardValueAtOrAbove(series, value);
    case StandardRounding::Down:
        return StandardValueAtOrBelow(series, value);
    case StandardRounding::Nearest:
        break;
    }
    return NearestStandardValue(series, value);
}

QList<double> StandardValuesInRange(StandardSeries series, double lo, double hi)
{
    QList<double> inside;
    if (!isUsable(lo) || !std::isfinite(hi) || hi < lo)
        return inside;
    const SeriesTable table = seriesTable(series);
    std::vector<double> values;
    // At most the 617 decades of a double, each with at most 192 values.
    for (int d = decadeOf(lo) - 1; d <= decadeOf(hi) + 1; ++d) {
        values.clear();
        appendDecade(values, table, d);
        for (double standard : values) {
            const bool aboveLo = standard >= lo || sameValue(standard, lo);
            const bool belowHi = standard <= hi || sameValue(standard, hi);
            if (aboveLo && belowHi)
                inside.append(standard);
        }
    }
    return inside;
}

std::optional<StandardSeries> FinerSeriesWithValueInRange(StandardSeries series, double lo, double hi)
{
    if (!StandardValuesInRange(series, lo, hi).isEmpty())
        return std::nullopt;
    for (StandardSeries finer : AllStandardSeries) {
        if (SeriesValuesPerDecade(finer) > SeriesValuesPerDecade(series)
            && !StandardValuesInRange(finer, lo, hi).isEmpty())
            return finer;
    }
    return std::nullopt;
}
