#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;
class QString;

// Whether `action` is the Paste of a line edit's standard context menu.
bool isLineEditPasteAction(const QAction* action);

// Inserts `text` into `field` as the field's own paste does: in place of the selection, as
// an undo step of its own.
void insertAsPaste(QLineEdit* field, const QString& text);

// Takes over the paste of the number fields: a paste (Ctrl+V, Shift+Insert or the context
// menu's Paste) into one of `fields` goes through paste(), which inserts the clipboard's
// text with its Unicode spaces and control characters made plain blanks and its zero-width
// characters left out (withPlainBlanks()). Typed keys are left to the fields' other filters.
class FieldPaste : public QObject
{
public:
    FieldPaste(QList<QLineEdit*> fields, QObject* parent);

    // Pastes the clipboard's text into `field` as a paste there does.
    virtual void paste(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    const QList<QLineEdit*>& fields() const { return m_fields; }

private:
    QList<QLineEdit*> m_fields;
};
