#include "mainwindow/FieldPaste.h"

#include "PlainBlanks.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// Qt's line edit starts a new undo step when its cursor moves; its own paste does the same
// through a private call. Moving the cursor away and back keeps the selection's absence
// and the cursor where they were.
void startUndoStep(QLineEdit* field)
{
    if (field->hasSelectedText() || field->text().isEmpty())
        return; // making the selection started one already; nothing is before an empty text
    const int at = field->cursorPosition();
    field->setCursorPosition(at > 0 ? at - 1 : at + 1);
    field->setCursorPosition(at);
}

} // namespace

bool isLineEditPasteAction(const QAction* action)
{
    // Qt's line edit names none of its menu's actions: its Paste is known by its text, in the
    // language Qt's own texts are shown in.
    if (action->objectName() == u"edit-paste"_s)
        return true;
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    return action->text().section(u'\t', 0, 0) == paste;
}

void insertAsPaste(QLineEdit* field, const QString& text)
{
    if (text.isEmpty() && !field->hasSelectedText())
        return;
    startUndoStep(field);
    field->insert(text);
    startUndoStep(field);
}

FieldPaste::FieldPaste(QList<QLineEdit*> fields, QObject* parent)
    : QObject(parent), m_fields(std::move(fields))
{
    for (QLineEdit* field : std::as_const(m_fields))
        field->installEventFilter(this);
}

void FieldPaste::paste(QLineEdit* field)
{
    if (field->isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    const QString plain = withPlainBlanks(text);
    if (plain == text)
        field->paste(); // the field's own, exactly
    else
        insertAsPaste(field, plain);
}

bool FieldPaste::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !m_fields.contains(field))
        return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        paste(field);
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        // The field's own menu, with its Paste going through here.
        QMenu* menu = field->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (isLineEditPasteAction(action)) {
                action->disconnect();
                connect(action, &QAction::triggered, field, [this, field] { paste(field); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}
