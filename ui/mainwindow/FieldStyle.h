#pragma once

#include <QColor>

class QLineEdit;
class QWidget;

// The two backgrounds of a field: the normal one while it can be edited, and a light grey
// while it is disabled because its check box is unchecked.
QColor activeFieldColor();
QColor inactiveFieldColor();

// Paints a field's background in every colour group, so the style's own disabled shade
// does not override it.
void setFieldBackground(QWidget* field, const QColor& color);

// Enables or disables a field and gives it the matching background in one step, so the two
// never disagree. The text is left alone.
void setFieldActive(QWidget* field, bool active);

// A field narrower than its text shows the text's beginning whenever it loses the focus
// (Qt would leave it scrolled to where the cursor stood, hiding the first digits).
void showStartWhenUnfocused(QLineEdit* field);
