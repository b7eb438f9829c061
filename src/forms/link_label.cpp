#include "forms/link_label.h"

#include <QMouseEvent>

namespace {

// Pure blue at rest and pure red under the mouse; on a dark background lighter
// shades of both, which stay readable there.
bool darkBackground(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

QColor restColour(const QWidget *widget)
{
    return darkBackground(widget) ? QColor(0x7a, 0xb0, 0xff) : QColor(Qt::blue);
}

QColor hoverColour(const QWidget *widget)
{
    return darkBackground(widget) ? QColor(0xff, 0x80, 0x80) : QColor(Qt::red);
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setColour(restColour(this));
}

void LinkLabel::setColour(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::WindowText, colour);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    setPalette(colours);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (isEnabled())
        setColour(hoverColour(this));
}

void LinkLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    setColour(restColour(this));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        setColour(restColour(this));
}
