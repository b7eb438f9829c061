// Taking a QuantityLabel apart. Labels name one value row of a module with fields
// separated by "|": "Uout|V|output voltage" (symbol, unit, description) for initial
// and calculated values, "D1|Uz|V|Zener voltage" (position first) for the
// parameters of active elements.
#pragma once

#include <QString>

// n = 1, 2, 3: symbol, unit, description; n = 4: "symbol [unit]"; else empty.
QString QuantityLabelField(const QString &label, int n);

// n = 1 to 4: position, symbol, unit, description; n = 5: "symbol [unit]"; else empty.
QString PositionedLabelField(const QString &label, int n);
