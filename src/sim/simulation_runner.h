// A simulation off the calling thread, for the window: start() returns at once,
// the outcome comes back as a signal in the runner's thread.
#pragma once

#include "sim/simulation_result.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

class SimulationRunner : public QObject {
    Q_OBJECT
public:
    explicit SimulationRunner(QObject *parent = nullptr);
    // A running simulation is cancelled and waited for; no signal follows.
    ~SimulationRunner() override;

    // Starts a simulation of `setup` on a worker thread; false (and nothing
    // happens) while one of this runner is still running.
    bool start(const SimulationSetup &setup);
    bool isRunning() const;

public slots:
    // Halts the running simulation; cancelled() follows once it has stopped (or
    // finished() or failed(), when it ended before the halt reached it).
    void cancel();

signals:
    void finished(const SimulationResult &result);
    void failed(const QString &message);  // translated, for the user
    void cancelled();

private:
    QThread *worker = nullptr;
    std::shared_ptr<std::atomic_bool> cancelFlag;
};
