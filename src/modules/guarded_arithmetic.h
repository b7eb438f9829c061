// Arithmetic for the calculators. Each formula is evaluated in x87 extended
// precision (long double with GCC on x86-64) and every named quantity is rounded to
// a 64-bit real when it is assigned. Faults are detected here instead of being
// allowed to turn into infinities or NaNs: a division by zero (0 / 0 included), the
// square root of a negative number, and a quantity too large for a 64-bit real all
// throw ArithmeticFault, which the module's Calculate turns into failure 1.
#pragma once

#include <cmath>
#include <limits>

namespace guarded {

using Extended = long double;
// The results are those of the x87 80-bit format (64-bit significand). Where long
// double is only a 64-bit real (MSVC, ARM64) or a 128-bit one (AArch64 Linux,
// POWER), every formula would round differently: such a build must not compile.
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculators need long double in x87 extended precision (64-bit significand)");

struct ArithmeticFault {};

// The extended-precision value nearest to √2.
constexpr Extended Sqrt2 = 1.41421356237309504880168872420969808L;

inline Extended Divide(Extended dividend, Extended divisor)
{
    if (divisor == 0)
        throw ArithmeticFault{};
    const Extended quotient = dividend / divisor;
    if (!std::isfinite(quotient))
        throw ArithmeticFault{};
    return quotient;
}

inline Extended SquareRoot(Extended x)
{
    if (x < 0)
        throw ArithmeticFault{};
    return std::sqrt(x);
}

// Rounds a formula's value to the 64-bit real that the quantity holds.
inline double Assign(Extended value)
{
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded))
        throw ArithmeticFault{};
    return rounded;
}

} // namespace guarded
