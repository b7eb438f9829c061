// ParseValue on any bytes, read as UTF-8 and as Latin-1 text. Whatever it accepts
// must be finite, and the texts the program writes for that value must read back:
// InputCellText exactly, FormatValue to within its three decimals, with either
// decimal separator.
#include "common/number_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

[[noreturn]] void fail(const char *what, const QString &text, double value)
{
    std::fprintf(stderr, "check failed: %s: text \"%s\", value %.17g\n", what, text.toUtf8().constData(), value);
    std::abort();
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// FormatValue keeps three decimals (0.0005 at most) below 10^18 and 15 significant
// digits above; the parse of its text may land one rounding step (half an ulp)
// further away from the exact decimal.
double displayTolerance(double v)
{
    const double magnitude = std::fabs(v);
    const double ulp = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    const double decimals = magnitude >= 1e15 ? magnitude * 5e-15 : 0.0005;
    return decimals + ulp;
}

void checkValue(const QString &input, double v)
{
    if (!std::isfinite(v))
        fail("ParseValue accepted a value that is not finite", input, v);

    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);

        const QString cell = InputCellText(v);
        double readBack = 0;
        if (!ParseValue(cell, readBack))
            fail("InputCellText gave a text ParseValue refuses", cell, v);
        // -0 is written as "0" and so comes back as +0.
        if (!(sameBits(readBack, v) || (v == 0 && readBack == 0)))
            fail("InputCellText does not read back exactly", cell, v);

        const QString shown = FormatValue(v);
        double displayed = 0;
        if (!ParseValue(shown, displayed))
            fail("FormatValue gave a text ParseValue refuses", shown, v);
        if (!(std::fabs(displayed - v) <= displayTolerance(v)))
            fail("FormatValue's text reads back too far from the value", shown, v);
    }
}

void checkText(const QString &text)
{
    double v = -1;
    if (ParseValue(text, v))
        checkValue(text, v);
    else if (!sameBits(v, 0.0))
        fail("a refused text did not leave 0", text, v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const qsizetype length = static_cast<qsizetype>(size);
    checkText(QString::fromUtf8(bytes, length));
    checkText(QString::fromLatin1(bytes, length));

    // The raw bits as a double too, so the writers see every kind of value, not
    // only those a short text reaches.
    if (size == sizeof(double)) {
        double v = 0;
        std::memcpy(&v, data, sizeof v);
        if (std::isfinite(v))
            checkValue(QStringLiteral("<bits>"), v);
    }
    return 0;
}
