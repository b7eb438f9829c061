#include "modules/rectifier_formulas.h"

using guarded::Assign;
using guarded::Divide;
using guarded::Extended;
using guarded::Sqrt2;

namespace {

// Calculated rows shared by all six rectifiers.
enum Row { Us = 0, Is = 1, Ur = 2, If = 3, Uh = 4, fh = 5, C = 6, Uc = 7 };

} // namespace

quint8 CalculateRectifier(ModuleState &state, const ModuleShape &shape, const RectifierFactors &k)
{
    return CalculateGuarded(state, shape, [&]() -> quint8 {
        const Extended uout = state.initialValues[0];
        const Extended iout = state.initialValues[1];
        const Extended fin = state.initialValues[2];

        const double humFrequency = Assign(fin * k.humFrequency);
        const double humVoltage = Assign(uout * k.humVoltage);
        const double secondaryVoltage = Assign(uout * k.formFactor * k.secondaryMargin);
        const double reverseVoltage = Assign(secondaryVoltage * k.reversePeaks * Sqrt2);
        const double forwardCurrent = Assign(iout * k.diodeShare);
        const double secondaryCurrent = Assign(iout * k.secondaryCurrent);

        auto &out = state.calculatedValues;
        out[Us] = secondaryVoltage;
        out[Is] = secondaryCurrent;
        out[Ur] = reverseVoltage;
        out[If] = forwardCurrent;
        out[Uh] = humVoltage;
        out[fh] = humFrequency;
        return 0;
    });
}

quint8 CalculateBufferedRectifier(ModuleState &state, const ModuleShape &shape,
                                  const RectifierFactors &k)
{
    return CalculateGuarded(state, shape, [&]() -> quint8 {
        const Extended uout = state.initialValues[0];
        const Extended iout = state.initialValues[1];
        const Extended fin = state.initialValues[2];

        const double humFrequency = Assign(fin * k.humFrequency);
        const double humVoltage = Assign(uout * k.humVoltage);
        const double secondaryVoltage = Assign(uout * k.formFactor * k.secondaryMargin);
        const double reverseVoltage = Assign(secondaryVoltage * k.reversePeaks * Sqrt2);
        const double forwardCurrent = Assign(iout * k.diodeShare);
        const double secondaryCurrent = Assign(iout * k.secondaryCurrent);
        // The charge the load draws between two charging peaks, in µF.
        const double capacitance = Assign(
            Divide(iout * k.chargeFactor, Extended(humFrequency) * humVoltage) * 1000000.0L);
        const double capacitorVoltage = Assign(secondaryVoltage * Sqrt2);

        auto &out = state.calculatedValues;
        out[Us] = secondaryVoltage;
        out[Is] = secondaryCurrent;
        out[Ur] = reverseVoltage;
        out[If] = forwardCurrent;
        out[Uh] = humVoltage;
        out[fh] = humFrequency;
        out[C] = capacitance;
        out[Uc] = capacitorVoltage;
        return 0;
    });
}
