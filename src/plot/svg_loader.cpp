// The program's side: finds voltsmith-svg.so beside the executable.
#include "plot/svg_module.h"

#include <QCoreApplication>
#include <QLibrary>

bool WriteSvg(QIODevice *device, QSize size, int dpi, const QString &title,
              const std::function<void(QPainter &)> &draw)
{
    using Entry = bool (*)(QIODevice *, QSize, int, const QString &, const std::function<void(QPainter &)> &);
    // Loaded once and kept.
    // The library object stays too, so that what it holds is never taken for a leak.
    static QLibrary *const library =
        new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/voltsmith-svg.so"));
    static const Entry entry =
        library->load() ? reinterpret_cast<Entry>(library->resolve("voltsmith_write_svg")) : nullptr;
    return entry && entry(device, size, dpi, title, draw);
}
