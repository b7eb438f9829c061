// module_09: voltage regulator with a gas-filled stabiliser tube V1.
// Volts over milliamperes give kilohms. Besides the two ballast limits, the tube
// must strike: at the lowest input, before it conducts, the divider of Rb and the
// load (Uout / Iout) must still give the ignition voltage Ui.
#include "modules/guarded_arithmetic.h"
#include "modules/modules.h"

namespace module_09 {

namespace {

const ModuleShape shape{"module_09", "vs09", 5, 4, 2, 2};
ModuleState state;

constexpr quint8 kWouldNotIgnite = 2;

} // namespace

quint8 Calculate()
{
    using namespace guarded;
    return CalculateGuarded(state, shape, [] () -> quint8 {
        const Extended ui = state.elementParameters[0];
        const Extended uamin = state.elementParameters[1];
        const Extended uamax = state.elementParameters[2];
        const Extended iamin = state.elementParameters[3];
        const Extended iamax = state.elementParameters[4];
        const Extended uinmin = state.initialValues[0];
        const Extended uinmax = state.initialValues[1];
        const Extended uout = state.initialValues[2];
        const Extended iout = state.initialValues[3];

        const double rbmin = Assign(Divide(uinmax - uamin, iout + iamax));
        const double rbmax = Assign(Divide(uinmin - uamax, iout + iamin));
        // The largest ballast at which the unlit tube still sees Ui at Uinmin.
        const double rbign = Assign(Divide(uinmin - ui, ui) * Divide(uout, iout));

        if (rbign < rbmin)
            return kWouldNotIgnite;  // the previous results stay as they were

        state.calculatedValues[0] = rbmin;
        state.calculatedValues[1] = rbmax;
        return 0;
    });
}

VOLTSMITH_DEFINE_MODULE_OPERATIONS(state, shape)

} // namespace module_09
