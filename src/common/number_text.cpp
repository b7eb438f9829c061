#include "common/number_text.h"

#include "common/fixed_text.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

QChar g_decimalSeparator = QLatin1Char('.');


bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Decimal exponent of the leading significant digit of `digits` . `fraction`
// × 10^exponent; used only to tell an overflow from an underflow.
long long leadingDigitExponent(const std::string &digits, const std::string &fraction,
                               long long exponent)
{
    const auto firstInteger = digits.find_first_not_of('0');
    if (firstInteger != std::string::npos)
        return static_cast<long long>(digits.size() - firstInteger) - 1 + exponent;
    const auto firstFraction = fraction.find_first_not_of('0');
    return -static_cast<long long>(firstFraction) - 1 + exponent;
}

QString withSeparator(std::string text)
{
    for (char &c : text) {
        if (c == '.')
            c = '\x01';
    }
    QString result = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    result.replace(QLatin1Char('\x01'), g_decimalSeparator);
    return result;
}

// Delphi-style general format with 15 significant digits for huge magnitudes:
// "1E18", "-1.23456789012346E20".
QString generalFormat(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::scientific, 14);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::stoi(text.substr(e + 1));
    // Rounded to 15 digits, the largest doubles (from 1.7976931348623151E308 up)
    // would show a number past the largest double, a text no cell can take; they
    // show the 15 digits cut instead.
    if (exponent == 308 && mantissa == "1.79769313486232")
        mantissa = "1.79769313486231";
    if (mantissa.find('.') != std::string::npos) {
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.')
            mantissa.pop_back();
    }
    std::string out = (x < 0 ? "-" : "") + mantissa + "E" + std::to_string(exponent);
    return withSeparator(out);
}

} // namespace

QChar DecimalSeparator()
{
    return g_decimalSeparator;
}

void SetDecimalSeparator(QChar separator)
{
    g_decimalSeparator = separator;
}

void DetectDecimalSeparator()
{
    // Cells are read with either a point or a comma; a locale with another
    // separator would make our own output unreadable, so it gets the point.
    const QString point = QLocale::system().decimalPoint();
    const QChar separator = point.isEmpty() ? QLatin1Char('.') : point.front();
    g_decimalSeparator = (separator == QLatin1Char(',')) ? separator : QLatin1Char('.');
}

bool ParseValue(const QString &cellText, double &value)
{
    value = 0;
    QString text = cellText.isEmpty() ? QStringLiteral("0") : cellText;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.truncate(FixedTextLength);

    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string digits;
    std::string fraction;
    while (i < n && isAsciiDigit(text[i]))
        digits += static_cast<char>(text[i++].unicode());
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i]))
            fraction += static_cast<char>(text[i++].unicode());
    }
    if (digits.empty() && fraction.empty())
        return false;
    long long exponent = 0;
    std::string exponentText;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        if (i >= n || !isAsciiDigit(text[i]))
            return false;
        while (i < n && isAsciiDigit(text[i])) {
            exponent = std::min<long long>(exponent * 10 + (text[i].unicode() - '0'), 1000000000LL);
            exponentText += static_cast<char>(text[i++].unicode());
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    std::string number = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits);
    if (!fraction.empty())
        number += "." + fraction;
    if (!exponentText.empty())
        number += (exponent < 0 ? "e-" : "e") + exponentText;

    double parsed = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a 64-bit real is 0; too large is a bad value.
        if (leadingDigitExponent(digits, fraction, exponent) < 0) {
            value = negative ? -0.0 : 0.0;
            return true;
        }
        return false;
    }
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()
        || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString FormatValue(double x)
{
    if (!std::isfinite(x))
        return QString::number(x);
    if (std::fabs(x) >= 1e18)
        return generalFormat(x);

    // The exact decimal expansion of the binary value: every double below 10^18
    // has at most 1074 fraction digits, so this is exact, and the rounding at the
    // third place sees the value itself, not an already rounded text.
    char buffer[1200];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                      std::chars_format::fixed, 1100);
    const std::string exact(buffer, result.ptr);
    const auto point = exact.find('.');
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, 3);
    if (exact[point + 4] >= '5') {  // half away from zero
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k >= 0)
            ++kept[k];
        else
            kept.insert(kept.begin(), '1');
    }
    std::string integerPart = kept.substr(0, kept.size() - 3);
    std::string fractionPart = kept.substr(kept.size() - 3);
    integerPart.erase(0, integerPart.find_first_not_of('0') == std::string::npos
                             ? integerPart.size()
                             : integerPart.find_first_not_of('0'));
    fractionPart.erase(fractionPart.find_last_not_of('0') + 1);
    if (integerPart.empty() && fractionPart.empty())
        return QString();

    QString text = QString::fromLatin1(x < 0 ? "-" : "") + QString::fromLatin1(integerPart.c_str());
    if (!fractionPart.empty())
        text += g_decimalSeparator + QString::fromLatin1(fractionPart.c_str());
    return text;
}

QString ShortestValueText(double x)
{
    // Plain digits where a person reads them easily (0.0005 rather than 5e-04),
    // the exponent form for the very small and the very large.
    char buffer[400];
    const double magnitude = std::fabs(x);
    const auto result = (magnitude >= 1e-5 && magnitude < 1e15)
                            ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, x);
    return withSeparator(std::string(buffer, result.ptr));
}

QString InputCellText(double x)
{
    if (x == 0)
        return QStringLiteral("0");
    const QString display = FormatValue(x);
    double readBack = 0;
    if (ParseValue(display, readBack) && readBack == x && !display.isEmpty())
        return display;
    return ShortestValueText(x);
}
