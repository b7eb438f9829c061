#include "modules/rectifier_formulas.h"

using guarded::Assign;
using guarded::Divide;
using guarded::Extended;
using guarded::Sqrt2;

namespace {

// Calculated rows shared by all six rectifiers.
enum Row { Us = 0, Is = 1, Ur = 2, If = 3, Uh = 4, fh = 5, C = 6, Uc = 7 };

// Steps 1 to 6, common to both kinds, in their order; each quantity rounded to a
// 64-bit real as it is assigned and used rounded by the steps after it.
void plainSteps(ModuleState &state, const RectifierFactors &k)
{
    const Extended uout = state.initialValues[0];
    const Extended iout = state.initialValues[1];
    const Extended fin = state.initialValues[2];

    const double humFrequency = Assign(fin * k.humFrequency);
    const double humVoltage = Assign(uout * k.humVoltage);
    const double secondaryVoltage = Assign(uout * k.formFactor * k.secondaryMargin);
    const double reverseVoltage = Assign(secondaryVoltage * k.reversePeaks * Sqrt2);
    const double forwardCurrent = Assign(iout * k.diodeShare);
    const double secondaryCurrent = Assign(iout * k.secondaryCurrent);

    // Written only once every step succeeded: a fault leaves nothing half-done.
    auto &out = state.calculatedValues;
    out[Us] = secondaryVoltage;
    out[Is] = secondaryCurrent;
    out[Ur] = reverseVoltage;
    out[If] = forwardCurrent;
    out[Uh] = humVoltage;
    out[fh] = humFrequency;
}

} // namespace

quint8 CalculateRectifier(ModuleState &state, const ModuleShape &shape, const RectifierFactors &k)
{
    return CalculateGuarded(state, shape, [&]() -> quint8 {
        plainSteps(state, k);
        return 0;
    });
}

quint8 CalculateBufferedRectifier(ModuleState &state, const ModuleShape &shape,
                                  const RectifierFactors &k)
{
    return CalculateGuarded(state, shape, [&]() -> quint8 {
        // Steps 7 and 8 read the rounded results of the first six. A fault in
        // them still clears all eight rows (the failure frame does).
        plainSteps(state, k);
        auto &out = state.calculatedValues;
        const Extended iout = state.initialValues[1];
        // The charge the load draws between two charging peaks, in µF.
        const double capacitance =
            Assign(Divide(iout * k.chargeFactor, Extended(out[fh]) * out[Uh]) * 1000000.0L);
        const double capacitorVoltage = Assign(out[Us] * Sqrt2);
        out[C] = capacitance;
        out[Uc] = capacitorVoltage;
        return 0;
    });
}
