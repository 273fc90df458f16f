#pragma once

#include <QDialog>
#include <QSize>

// The frame the spawn-point editors share: a fixed-size window at the top-left corner of
// the screen with the close box and system menu only, in the editors' font. With no Cancel
// button, Escape closes nothing.
class EditorWindow : public QDialog
{
    Q_OBJECT

public:
    EditorWindow(QSize clientSize, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
