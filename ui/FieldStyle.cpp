#include "FieldStyle.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor activeFieldColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor inactiveFieldColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Midlight);
}

void setFieldBackground(QWidget* field, const QColor& color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

void setFieldActive(QWidget* field, bool active)
{
    field->setEnabled(active);
    setFieldBackground(field, active ? activeFieldColor() : inactiveFieldColor());
}
