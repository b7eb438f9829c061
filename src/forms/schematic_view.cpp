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
    update();
    return true;
}

void SchematicView::clear()
{
    m_picture = QImage();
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
    const QSize fitted = m_picture.size().scaled(size() - QSize(4, 4), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
