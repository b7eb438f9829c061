// bench_schematic: the time the schematic panel takes to read its picture at the
// size it shows it, in the main window as the program builds it at start-up (the
// first module in a fresh home). Each run reads the file afresh, as a module
// change does (the reading on its own thread included: the clock waits for it);
// the figures are the median and quartiles over the runs.
//
//   bench_schematic [RUNS]     (default 200)
#include "common/module_catalogue.h"
#include "forms/frmmain.h"
#include "forms/schematic_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    InitializeModules();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    MainWindow window;
    window.setCommandLine({QStringLiteral("voltsmith"), QStringLiteral("-o")});
    window.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    auto *view = window.findChild<SchematicView *>(QStringLiteral("Image1"));
    const QString path = view ? view->path() : QString();
    if (!view || path.isEmpty()) {
        std::fprintf(stderr, "bench_schematic: the window shows no picture\n");
        return 1;
    }
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const bool loaded = view->loadPicture(path);
        view->finishLoading();
        if (!loaded || view->path().isEmpty()) {
            std::fprintf(stderr, "bench_schematic: %s cannot be read\n", qPrintable(path));
            return 1;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&times](double q) { return times[size_t(q * double(times.size() - 1))]; };
    std::printf("%s at %d x %d (panel %d x %d), %d runs: median %.3f ms (quartiles %.3f-%.3f)\n",
                qPrintable(path), view->shownSize().width(), view->shownSize().height(),
                view->width(), view->height(), runs, at(0.5), at(0.25), at(0.75));
    return 0;
}
