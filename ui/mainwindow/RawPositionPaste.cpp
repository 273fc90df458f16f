#include "mainwindow/RawPositionPaste.h"

#include "NumberCheck.h"
#include "PlainBlanks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QStringList rawPositionNumbers(const QString& text, qsizetype most)
{
    static const QRegularExpression kSeparator(u"[ \\t]*,[ \\t]*|[ \\t]+"_s);
    const QString trimmed = withPlainBlanks(text).trimmed();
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

RawPositionPaste::RawPositionPaste(QList<QLineEdit*> fields, QObject* parent)
    : FieldPaste(std::move(fields), parent)
{}

void RawPositionPaste::paste(QLineEdit* field)
{
    const qsizetype first = fields().indexOf(field);
    const QString text = QGuiApplication::clipboard()->text();
    // A fourth number means nothing to the camera's three fields, but the text is still a
    // raw position.
    const QStringList numbers = rawPositionNumbers(text, 4);
    if (first < 0 || numbers.isEmpty() || field->isReadOnly()) {
        FieldPaste::paste(field);
        return;
    }
    for (qsizetype i = 0; i < numbers.size() && first + i < fields().size(); ++i) {
        QLineEdit* target = fields().at(first + i);
        if (target->text() == numbers.at(i))
            continue;
        // Replacing the selected whole text is one step of the field's own undo.
        target->selectAll();
        target->insert(numbers.at(i));
    }
}
