// The blocking simulation on a worker thread, its outcome posted back to the runner.
#include "sim/simulation_runner.h"

#include "sim/simulation_engine.h"

#include <QThread>

SimulationRunner::SimulationRunner(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SimulationResult>();
}

SimulationRunner::~SimulationRunner()
{
    if (worker) {
        *cancelFlag = true;
        worker->wait();
        delete worker;
    }
}

bool SimulationRunner::isRunning() const
{
    return worker != nullptr;
}

bool SimulationRunner::start(const SimulationSetup &setup)
{
    if (worker)
        return false;
    cancelFlag = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> flag = cancelFlag;
    worker = QThread::create([setup, flag, this] {
        const SimulationOutcome outcome = RunSimulation(setup, flag.get());
        // Delivered in the runner's thread; dropped when the runner is gone.
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                worker->wait();
                delete worker;
                worker = nullptr;
                switch (outcome.status) {
                case SimulationOutcome::Status::Finished: emit finished(outcome.result); break;
                case SimulationOutcome::Status::Failed: emit failed(outcome.message); break;
                case SimulationOutcome::Status::Cancelled: emit cancelled(); break;
                }
            },
            Qt::QueuedConnection);
    });
    worker->start();
    return true;
}

void SimulationRunner::cancel()
{
    if (cancelFlag)
        *cancelFlag = true;
}
