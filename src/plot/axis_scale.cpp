#include "plot/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this relative span the ends of a range are one or a few doubles apart.
constexpr double kNoWidth = 1e-12;

bool hasNoWidth(double low, double high)
{
    return high - low <= std::max(std::abs(low), std::abs(high)) * kNoWidth;
}

} // namespace

AxisRange PaddedRange(double low, double high, double margin)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {0, 1};
    if (low > high)
        std::swap(low, high);
    if (hasNoWidth(low, high)) {
        const double centre = low / 2 + high / 2;
        if (centre == 0)
            return {-1, 1};
        const double half = std::abs(centre) / 10;
        return {centre - half, centre + half};
    }
    const double pad = (high - low) * std::max(margin, 0.0);
    const AxisRange padded{low - pad, high + pad};
    if (!std::isfinite(padded.low) || !std::isfinite(padded.high))
        return {low, high};
    return padded;
}

AxisTicks NiceTicks(double low, double high, int maxIntervals)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (low > high)
        std::swap(low, high);
    if (hasNoWidth(low, high)) {
        const AxisRange widened = PaddedRange(low, high, 0);
        low = widened.low;
        high = widened.high;
    }
    const double span = high - low;
    if (!std::isfinite(span) || !(span > 0))
        return {};

    // The step is nice × 10^power, the smallest of 1, 2, 5, 10 times the power of
    // ten below the raw step; the slack lets a raw step of exactly 2 × 10^power
    // (up to rounding in log10 and the division) stay 2.
    const double raw = span / std::clamp(maxIntervals, 1, 1000);
    int power = int(std::floor(std::log10(raw)));
    const double mantissa = raw / std::pow(10.0, power);
    int nice = 10;
    for (int candidate : {1, 2, 5}) {
        if (mantissa <= candidate * (1 + 1e-9)) {
            nice = candidate;
            break;
        }
    }
    if (nice == 10) {
        nice = 1;
        ++power;
    }

    // Every value is an integer multiple k × nice, exact in a double, scaled by a
    // power of ten (exact up to 10^22) in one rounded operation: the nearest
    // double to the decimal value.
    const double scale = std::pow(10.0, std::abs(power));
    auto valueOf = [&](double k) {
        const double value = power >= 0 ? k * nice * scale : k * nice / scale;
        return value == 0 ? 0.0 : value;  // no -0
    };
    AxisTicks ticks;
    ticks.step = valueOf(1);
    if (!std::isfinite(scale) || !std::isfinite(ticks.step) || !(ticks.step > 0))
        return {};
    ticks.decimals = std::max(0, -power);
    const double first = std::ceil(low / ticks.step - 1e-9);
    const double last = std::floor(high / ticks.step + 1e-9);
    if (!(last - first < 2000))
        return {};
    for (double k = first; k <= last; ++k)
        ticks.values.push_back(valueOf(k));
    return ticks;
}

int PrefixExponent(double low, double high)
{
    const double magnitude = std::max(std::abs(low), std::abs(high));
    if (!std::isfinite(magnitude) || !(magnitude > 0))
        return 0;
    const int exponent = int(std::floor(std::log10(magnitude) / 3)) * 3;
    return std::clamp(exponent, -12, 12);
}

QString PrefixSymbol(int exponent)
{
    static const char16_t *const symbols[] = {u"p", u"n", u"\u00b5", u"m", u"", u"k", u"M", u"G", u"T"};
    if (exponent < -12 || exponent > 12 || exponent % 3 != 0)
        return {};
    return QString::fromUtf16(symbols[(exponent + 12) / 3]);
}

QString NumberLabel(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return QStringLiteral("\u2014");
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 30));
    if (text.startsWith(QLatin1Char('-'))) {
        const bool zero = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= QLatin1Char('1') && c <= QLatin1Char('9');
        });
        if (zero)
            text.remove(0, 1);
        else
            text[0] = QChar(0x2212);
    }
    text.replace(QLatin1Char('.'), separator);
    return text;
}
