// The formulas shared by the plain rectifiers (module_01 … 03) and the buffered
// ones (module_04 … 06). The circuits differ only in their factors; a factor of 1
// where a circuit has none leaves the product exact, so one evaluation order
// serves all three of each kind.
#pragma once

#include "modules/guarded_arithmetic.h"
#include "modules/module_contract.h"

struct RectifierFactors {
    guarded::Extended humFrequency;       // fh = fin × this (1 or 2)
    guarded::Extended humVoltage;         // Uh = Uout × this (ripple over mean)
    guarded::Extended formFactor;         // Us = Uout × this × secondaryMargin
    guarded::Extended secondaryMargin;
    guarded::Extended reversePeaks;       // Ur = Us × this × √2 (1 or 2)
    guarded::Extended diodeShare;         // If = Iout × this (1 or 0.5)
    guarded::Extended secondaryCurrent;   // Is = Iout × this
    guarded::Extended chargeFactor;       // buffered only: C = Iout × this / (fh × Uh) × 10^6
};

// Plain rectifier: rows Us, Is, Ur, If, Uh, fh from Uout, Iout, fin.
quint8 CalculateRectifier(ModuleState &state, const ModuleShape &shape, const RectifierFactors &k);

// Buffered rectifier: the plain rows plus C (µF) and Uc.
quint8 CalculateBufferedRectifier(ModuleState &state, const ModuleShape &shape,
                                  const RectifierFactors &k);
