// The preferred-number series E3 … E192 in which resistors and capacitors are
// made, and the standard value of a series nearest to, at or above, or at or
// below a computed value in any decade.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

enum class StandardSeries { E3, E6, E12, E24, E48, E96, E192 };

// Coarsest first: each series has more values per decade than the one before it.
// E3 ⊂ E6 ⊂ E12 ⊂ E24 and E48 ⊂ E96 ⊂ E192, but the two-digit series are not
// part of the three-digit ones (E24 has 4.3, E192 has 4.32).
constexpr std::array<StandardSeries, 7> AllStandardSeries = {
    StandardSeries::E3,  StandardSeries::E6,  StandardSeries::E12, StandardSeries::E24,
    StandardSeries::E48, StandardSeries::E96, StandardSeries::E192,
};

// A computed value within this distance of a standard value, relative to the
// standard value, is that value: 4.7000000000000002 is 4.7 and rounds neither up
// nor down. 1e-9 is millions of rounding steps of a double, so the rounding of a
// calculation never moves a value off its standard value, and five orders of
// magnitude below the 1.2 % between neighbours in E192 and the 0.1 % of the
// closest-tolerance parts, so no value that differs in a way a part could show is
// taken for a standard one.
constexpr double StandardValueTolerance = 1e-9;

// How a computed value becomes a standard one. Up and Down are the safe
// directions where one exists (a buffer capacitor rounds up); Nearest is for
// parts where neither direction is safer.
enum class StandardRounding { Nearest, Up, Down };

int SeriesValuesPerDecade(StandardSeries series);  // 3, 6, 12 … 192

// The series' values in the decade [1, 10), ascending: 1, 2.2, 4.7 for E3. Each is
// the double nearest to the decimal value, as if read from its text.
QList<double> SeriesDecadeValues(StandardSeries series);

QString SeriesName(StandardSeries series);  // "E24"
// Reads "E24" (or "e24"); anything else, blanks included, is no series.
std::optional<StandardSeries> SeriesFromName(const QString &name);

// The functions below take a positive, finite value in any decade (0.082 kΩ,
// 3333.333 µF, 4.7e-9 F) and return standard values in the same unit, each the
// double nearest to its decimal value (82 Ω in kΩ is exactly the double 0.082).
// A value that is zero, negative or not finite has no standard value. Exact in
// the decades 1e-22 … 1e22; beyond, a standard value may be one rounding step of
// a double off its decimal value, which the tolerance above absorbs.

bool IsStandardValue(StandardSeries series, double value);

// The standard value with the smallest difference to `value`, which is also the
// smallest deviation in percent of the computed value. When two are equally far
// (1.25 between 1.0 and 1.5 in E6), the larger one: it is the closer of the two
// in percent of its own nominal value, the way a part's tolerance is stated.
std::optional<double> NearestStandardValue(StandardSeries series, double value);

// The smallest standard value at or above `value`; none only where that would
// exceed the largest double.
std::optional<double> StandardValueAtOrAbove(StandardSeries series, double value);

// The largest standard value at or below `value`; none for a value below the
// smallest standard value a double can hold.
std::optional<double> StandardValueAtOrBelow(StandardSeries series, double value);

std::optional<double> StandardValue(StandardSeries series, double value, StandardRounding rounding);

// All standard values in the closed range [lo, hi], ascending; a bound within
// the tolerance of a standard value includes it. Empty when lo > hi, when a
// bound is not finite, and when lo is not positive (such a range would hold
// values in every decade below hi: the caller decides what that bound means).
QList<double> StandardValuesInRange(StandardSeries series, double lo, double hi);

// For a range in which `series` has no value: the first finer series, in the
// order of AllStandardSeries, that has one. None when even E192 has none, when
// the range is empty as above, and when `series` itself has a value there.
std::optional<StandardSeries> FinerSeriesWithValueInRange(StandardSeries series, double lo, double hi);
