// The numbers on a plot's axes: the range shown for the data, "nice" ticks at
// 1, 2 or 5 times a power of ten, the SI prefix that keeps the labels short, and
// the text of a label. No widget involved, so that each rule is testable alone.
#pragma once

#include <QChar>
#include <QString>

#include <vector>

struct AxisRange {
    double low = 0;
    double high = 0;
};

// The range shown for data from `low` to `high`: widened by `margin` (a fraction
// of the span) on each side. A range without width (one value, or a span below
// 1e-12 of its magnitude, which doubles cannot divide into ticks) is widened by
// 10 % of its value on each side, or to -1…1 around 0. Non-finite ends give 0…1.
AxisRange PaddedRange(double low, double high, double margin);

struct AxisTicks {
    double step = 0;             // 1, 2 or 5 times a power of ten; 0 when there are no ticks
    int decimals = 0;            // digits after the separator that every label of this step needs
    std::vector<double> values;  // the multiples of step within the range, ascending
};

// Ticks for the range [low, high] (either order) with no more than
// `maxIntervals` steps across it: the smallest 1-2-5 step that allows this, and
// its multiples inside the range, ends included. Each value is the double
// nearest to its decimal value (10.4, not 10.400000000000002), and 0 is exactly 0.
// A range without width is widened as PaddedRange does; non-finite ends or a span
// that overflows give no ticks.
AxisTicks NiceTicks(double low, double high, int maxIntervals);

// The power of 1000 whose SI prefix brings the larger magnitude of the range to
// 1…999.x (0.35 → -3, "350 m"), from -12 (p) to 12 (T); 0 for a range at 0.
int PrefixExponent(double low, double high);
// "p", "n", "µ", "m", "", "k", "M", "G", "T" for the exponents -12 … 12.
QString PrefixSymbol(int exponent);

// A number as an axis or read-out shows it: `decimals` fixed digits, `separator`
// as the decimal point, a true minus sign (U+2212), and never "-0".
QString NumberLabel(double value, int decimals, QChar separator);
