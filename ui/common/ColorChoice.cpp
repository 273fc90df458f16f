/*
 * Runs a colour dialog modally, putting back its prior colour when cancelled.
 */
#include "common/ColorChoice.h"

#include <QColorDialog>

QColor chooseColor(QColorDialog* dialog)
{
    const QColor kept = dialog->currentColor();
    if (dialog->exec() != QDialog::Accepted)
        dialog->setCurrentColor(kept);
    return dialog->currentColor();
}
