/*
 * A framed colour swatch whose colour lives in the palette's Window role, which the auto-filled
 * background paints.
 */
#include "common/ColorPanel.h"

#include <QMouseEvent>

ColorPanel::ColorPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ColorPanel::setColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    // The disabled group gets the colour too, so a disabled panel shows it unchanged.
    pal.setColor(QPalette::Disabled, QPalette::Window, color);
    setPalette(pal);
}

QColor ColorPanel::color() const
{
    return palette().color(QPalette::Window);
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Only a left release inside the panel counts, so dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
