// Runs a rectifier simulation in ngspice's shared library. The library is loaded
// with dlopen at the first simulation, never before, and stays loaded; it is not
// re-entrant, so simulations run one at a time in the process (a second caller
// waits for the first).
#pragma once

#include "sim/simulation_result.h"

#include <QByteArray>
#include <QString>

#include <atomic>

struct SimulationOutcome {
    enum class Status { Finished, Failed, Cancelled };
    Status status = Status::Failed;
    SimulationResult result;  // when Finished
    QString message;          // when Failed: translated, for the user
};

// Runs `setup` from switch-on until the output has settled (or setup.maxCycles),
// blocking the calling thread; ngspice computes in its own background thread.
// Setting *cancel (from any thread) halts the run within a few milliseconds and
// gives Cancelled.
SimulationOutcome RunSimulation(const SimulationSetup &setup, const std::atomic_bool *cancel = nullptr);

// The message when the shared library cannot be loaded.
QString MissingSimulationLibraryMessage();

// The file name dlopen is given: "libngspice.so.0". A test seam: another name
// takes effect at the next simulation.
QByteArray SimulationLibraryName();
void SetSimulationLibraryName(const QByteArray &name);

// Whether a simulation has loaded the library into this process.
bool SimulationLibraryLoaded();
