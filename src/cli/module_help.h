// What voltsmith-calc tells about one module: `voltsmith-calc CODE --help` and the
// list of valid symbols in the error for an unknown one.
#pragma once

#include <QByteArray>
#include <QString>

// The module's title, its inputs (symbol, unit, description, the part they belong
// to) in the order the grids show them, and its results. `m` is a dispatch number;
// the catalogue must be loaded.
QByteArray ModuleHelpText(int m);

// The input symbols of module `m`, comma-separated: "Uinmin, Uinmax, …, Ui, …".
QString ModuleInputSymbols(int m);
