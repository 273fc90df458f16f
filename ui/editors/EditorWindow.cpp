/*
 * Gives every spawn-point editor a fixed client size, the editors' Tahoma pixel font, and a title
 * bar with only the system menu and close box.
 */
#include "editors/EditorWindow.h"

#include "common/Fonts.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

EditorWindow::EditorWindow(QSize clientSize, QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(designedFont(u"Tahoma"_s, 11));
    setFixedSize(clientSize);
    // Top-left corner of the screen, not centred over the main window.
    move(0, 0);
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    // Swallowing plain Escape keeps QDialog from rejecting; Escape with a modifier still reaches
    // the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
