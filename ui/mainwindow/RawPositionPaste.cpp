#include "RawPositionPaste.h"

#include "NumberCheck.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList rawPositionNumbers(const QString& text, qsizetype most)
{
    static const QRegularExpression kSeparator(u"[ \\t]*,[ \\t]*|[ \\t]+"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(u'\n') || trimmed.contains(u'\r'))
        return {};
    const QStringList numbers = trimmed.split(kSeparator);
    if (numbers.size() < 2 || numbers.size() > most)
        return {};
    for (const QString& number : numbers) {
        if (!isPawnCoordinate(number))
            return {};
    }
    return numbers;
}

bool isLineEditPasteAction(const QAction* action)
{
    // Qt's line edit names none of its menu's actions: its Paste is known by its text, in the
    // language Qt's own texts are shown in.
    if (action->objectName() == u"edit-paste"_s)
        return true;
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    return action->text().section(u'\t', 0, 0) == paste;
}

RawPositionPaste::RawPositionPaste(QList<QLineEdit*> fields, QObject* parent)
    : QObject(parent), m_fields(std::move(fields))
{
    for (QLineEdit* field : std::as_const(m_fields))
        field->installEventFilter(this);
}

void RawPositionPaste::paste(QLineEdit* field)
{
    const qsizetype first = m_fields.indexOf(field);
    const QString text = QGuiApplication::clipboard()->text();
    // A fourth number means nothing to the camera's three fields, but the text is still a
    // raw position.
    const QStringList numbers = rawPositionNumbers(text, 4);
    if (first < 0 || numbers.isEmpty() || field->isReadOnly()) {
        field->paste();
        return;
    }
    for (qsizetype i = 0; i < numbers.size() && first + i < m_fields.size(); ++i) {
        QLineEdit* target = m_fields.at(first + i);
        if (target->text() == numbers.at(i))
            continue;
        // Replacing the selected whole text is one step of the field's own undo.
        target->selectAll();
        target->insert(numbers.at(i));
    }
}

bool RawPositionPaste::eventFilter(QObject* watched, QEvent* event)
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
