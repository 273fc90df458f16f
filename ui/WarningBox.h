#pragma once

class QString;
class QWidget;

// The warning box through which every check reports: modal, captioned "Warning", with the
// warning icon, the message and one OK button, centred on the screen.
void showWarningBox(QWidget* parent, const QString& message);
