#include "forms/schematic_view.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Area-average reduction of a grey picture, one axis at a time. The general
// smooth scaling first converts the picture to 32 bits a pixel, four times its
// size; this keeps the start-up's memory down to the picture itself.
QImage shrinkGrey(const QImage &source, const QSize &target)
{
    const int sw = source.width(), sh = source.height();
    const int tw = target.width(), th = target.height();
    // Weights of the source positions [from, to) that fall into target cell i.
    auto spans = [](int sourceLength, int targetLength, int i, double &from, double &to) {
        const double scale = double(sourceLength) / targetLength;
        from = i * scale;
        to = (i + 1) * scale;
    };
    std::vector<float> rows(size_t(tw) * size_t(sh));
    for (int y = 0; y < sh; ++y) {
        const uchar *line = source.constScanLine(y);
        for (int x = 0; x < tw; ++x) {
            double from, to;
            spans(sw, tw, x, from, to);
            double sum = 0;
            for (int k = int(from); k < sw && k < to; ++k)
                sum += line[k] * (std::min(to, k + 1.0) - std::max(from, double(k)));
            rows[size_t(y) * tw + x] = float(sum / (to - from));
        }
    }
    QImage result(target, QImage::Format_Grayscale8);
    for (int y = 0; y < th; ++y) {
        double from, to;
        spans(sh, th, y, from, to);
        uchar *line = result.scanLine(y);
        for (int x = 0; x < tw; ++x) {
            double sum = 0;
            for (int k = int(from); k < sh && k < to; ++k)
                sum += rows[size_t(k) * tw + x] * (std::min(to, k + 1.0) - std::max(from, double(k)));
            line[x] = uchar(std::clamp(sum / (to - from) + 0.5, 0.0, 255.0));
        }
    }
    return result;
}

} // namespace

SchematicView::SchematicView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

bool SchematicView::loadPicture(const QString &path)
{
    QImageReader reader(path, "png");
    QImage picture = reader.read();
    if (picture.isNull()) {
        clear();
        return false;
    }
    m_picture = picture;
    m_scaled = QPixmap();
    update();
    return true;
}

void SchematicView::clear()
{
    m_picture = QImage();
    m_scaled = QPixmap();
    update();
}

void SchematicView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_picture.isNull())
        return;
    // Scaled smoothly once per size, at the screen's pixel density.
    const qreal ratio = devicePixelRatioF();
    const QSize fitted = m_picture.size().scaled(size() - QSize(4, 4), Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return;
    if (m_scaled.isNull() || m_scaled.deviceIndependentSize().toSize() != fitted
        || m_scaled.devicePixelRatio() != ratio) {
        const QSize pixels = fitted * ratio;
        const bool shrinking = pixels.width() < m_picture.width() && pixels.height() < m_picture.height();
        m_scaled = QPixmap::fromImage(shrinking && m_picture.format() == QImage::Format_Grayscale8
                                          ? shrinkGrey(m_picture, pixels)
                                          : m_picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), m_scaled);
}
