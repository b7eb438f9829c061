// The program's side: finds voltsmith-svg.so beside the executable.
#include "plot/svg_module.h"

#include <QCoreApplication>
#include <QLibrary>

bool WriteSvg(QIODevice *device, QSize size, int dpi, const QString &title,
              const std::function<void(QPainter &)> &draw)
{
    using Entry = bool (*)(QIODevice *, QSize, int, const QString &, const std::function<void(QPainter &)> &);
    // Loaded once and kept.
    static const Entry entry = [] {
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/voltsmith-svg.so"));
        return library.load() ? reinterpret_cast<Entry>(library.resolve("voltsmith_write_svg")) : nullptr;
    }();
    return entry && entry(device, size, dpi, title, draw);
}
