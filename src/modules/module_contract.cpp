#include "modules/module_contract.h"

#include "modules/guarded_arithmetic.h"

void FillModuleTexts(ModuleState &state, const ModuleShape &shape, const MessageSource &source)
{
    int number = 1;
    auto next = [&] {
        const QString id = QStringLiteral("%1.message%2")
                               .arg(QLatin1String(shape.unit))
                               .arg(number++, 2, 10, QLatin1Char('0'));
        return source(id);
    };
    ClearModuleTexts(state);
    state.title = next();
    for (int row = 0; row < shape.elementParameters; ++row)
        state.elementParameterLabels[row] = next();
    for (int row = 0; row < shape.initialValues; ++row)
        state.initialValueLabels[row] = next();
    for (int row = 0; row < shape.calculatedValues; ++row)
        state.calculatedValueLabels[row] = next();
    for (int row = 0; row < shape.messages; ++row)
        state.messages[row] = next();
}

void ClearModuleTexts(ModuleState &state)
{
    state.title.clear();
    for (auto *table : {&state.elementParameterLabels, &state.initialValueLabels,
                        &state.calculatedValueLabels, &state.messages}) {
        for (QString &text : *table)
            text.clear();
    }
}

quint8 CalculateGuarded(ModuleState &state, const ModuleShape &shape,
                        const std::function<quint8()> &formulas)
{
    try {
        return formulas();
    } catch (const guarded::ArithmeticFault &) {
        for (int row = 0; row < shape.calculatedValues; ++row)
            state.calculatedValues[row] = 0;
        return 1;
    }
}
