#include "forms/schematic_view.h"

#include <QImageReader>
#include <QPainter>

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
        m_scaled = QPixmap::fromImage(
            m_picture.scaled(fitted * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), m_scaled);
}
