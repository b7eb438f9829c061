// The module's side: QSvgGenerator behind one plain entry point.
#include <QPainter>
#include <QSvgGenerator>

#include <functional>

extern "C" Q_DECL_EXPORT bool voltsmith_write_svg(QIODevice *device, QSize size, int dpi, const QString &title,
                                                  const std::function<void(QPainter &)> &draw)
{
    QSvgGenerator generator;
    generator.setOutputDevice(device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setResolution(dpi);
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    draw(painter);
    return painter.end();
}
