// voltsmith-calc: the command-line calculator. One module with values given as
// SYMBOL=VALUE or loaded from an initial-values file, one calculation through the
// dispatch, and the sizing report or a JSON object on standard output.
#pragma once

#include <QByteArray>
#include <QStringList>

// ExitSimulationFailed: the calculation succeeded and its report was printed, but
// the simulation could not run or its files could not be written.
enum CalculatorExit { ExitSuccess = 0, ExitCalculationFailed = 1, ExitUsageError = 2, ExitSimulationFailed = 3 };

// Runs the calculator on the arguments after the program name. The modules and the
// catalogue must be initialised. Returns the exit status.
int RunCalculator(const QStringList &arguments, QByteArray &out, QByteArray &err);

QByteArray CalculatorHelpText();
