/*
 * Holds the main window's field helpers. Two background colours come from the application palette,
 * and one setter writes a field's Base colour. setFieldActive pairs enabling with the matching
 * background. A focus-out filter scrolls a line edit back to its start.
 */
#include "mainwindow/FieldStyle.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

// Moves the cursor of the field it watches to the start when the focus leaves it.
class StartOnFocusOut : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false always, so the field still handles its own focus-out after the cursor moves.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->setCursorPosition(0);
        }
        return false;
    }
};

} // namespace

QColor activeFieldColor()
{
    // Both colours come from the Active group of the application palette.
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor inactiveFieldColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Midlight);
}

void setFieldBackground(QWidget* field, const QColor& color)
{
    // Works on a copy of the field's own palette so its other roles stay as they were.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

void setFieldActive(QWidget* field, bool active)
{
    field->setEnabled(active);
    setFieldBackground(field, active ? activeFieldColor() : inactiveFieldColor());
}

void showStartWhenUnfocused(QLineEdit* field)
{
    // The filter is parented to the field, so it is deleted with it; each call installs one more
    // filter.
    field->installEventFilter(new StartOnFocusOut(field));
}
