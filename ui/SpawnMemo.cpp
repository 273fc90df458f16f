#include "SpawnMemo.h"

#include <QMimeData>

SpawnMemo::SpawnMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void SpawnMemo::insertFromMimeData(const QMimeData* source)
{
    // Qt's own paste first builds a separate document from the text and then copies it in
    // block by block, which doubles the time of a large paste. Inserting the plain text at the
    // cursor breaks lines at CR LF, LF and CR alike, replaces the selection and records a
    // single undo step, as that paste does.
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(source->text());
    ensureCursorVisible();
}
