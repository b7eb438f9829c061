// bench_simulation_view: the time from Operation > Simulate... to the plot drawn
// on the screen, in the main window as the program builds it: the buffered
// bridge (vs06, 12 V, 1 A, 50 Hz) is entered, the menu command triggered, and
// the clock stops when the cycles plot has painted the run's waveforms. The
// first run includes loading ngspice's library; the runs after it do not.
//
//   bench_simulation_view [RUNS]     (default 10; one line per run, in ms)
#include "common/module_catalogue.h"
#include "common/number_text.h"
#include "forms/frmmain.h"
#include "forms/simulation_view.h"
#include "plot/waveform_plot.h"
#include "forms/value_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes the first paint of the plot with a run's waveforms after arm().
class PaintWatch : public QObject {
public:
    void arm() { m_painted = false; }
    bool painted() const { return m_painted; }

protected:
    // The paint event goes on to the plot; the clock is read once the event loop
    // returns, after the plot has drawn.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_armed(watched))
            m_painted = true;
        return false;
    }

private:
    bool m_armed(QObject *watched) const
    {
        auto *plot = qobject_cast<WaveformPlot *>(watched);
        return plot && !plot->series().isEmpty();
    }
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    InitializeModules();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    MainWindow window;
    window.setCommandLine({QStringLiteral("voltsmith"), QStringLiteral("-o")});
    window.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    auto *modules = window.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    modules->setCurrentIndex(modules->findData(5));  // vs06
    auto *inputs = window.findChild<ValueGrid *>(QStringLiteral("StringGrid1"));
    inputs->setCellText(1, 1, QStringLiteral("12"));
    inputs->setCellText(1, 2, QStringLiteral("1"));
    inputs->setCellText(1, 3, QStringLiteral("50"));
    auto *simulate = window.findChild<QAction *>(QStringLiteral("SimulateAction"));

    PaintWatch watch;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        simulate->trigger();
        auto *view = window.findChild<SimulationView *>();
        if (run == 0)
            view->cyclesPlot()->installEventFilter(&watch);
        watch.arm();
        while (!watch.painted()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (clock.elapsed() > 60000) {
                std::fprintf(stderr, "bench_simulation_view: no plot after 60 s (%s)\n",
                             qPrintable(view->statusText()));
                return 1;
            }
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        std::printf("run %d: %.1f ms\n", run + 1, times.back());
        view->cyclesPlot()->clear();  // the next run paints anew
    }
    std::sort(times.begin() + (runs > 1 ? 1 : 0), times.end());
    if (runs > 1) {
        const int others = runs - 1;
        const double median = (times[1 + (others - 1) / 2] + times[1 + others / 2]) / 2;
        std::printf("first (loads ngspice): %.1f ms; median of the others: %.1f ms\n", times[0], median);
    }
    FinalizeModules();
    return 0;
}
