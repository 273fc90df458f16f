#pragma once

#include "mainwindow/FieldPaste.h"

#include <QList>
#include <QStringList>

class QLineEdit;

// The numbers of a raw position as the game's /rs command writes it to rawpositions.txt
// ("1958.33,1343.12,15.36,269.15"): two to `most` coordinates separated by a comma and/or
// blanks, blanks around the whole allowed; Unicode spaces and control characters count as
// blanks and zero-width characters as nothing (withPlainBlanks()). Each number is a
// coordinate the number check accepts. Empty for any other text, and for a single number.
QStringList rawPositionNumbers(const QString& text, qsizetype most = 4);

// Pastes a raw position whole into a row of coordinate fields: a paste (Ctrl+V, Shift+Insert
// or the context menu's Paste) into one of `fields` of text that holds two or more numbers
// fills that field and the ones after it in order, one number each, each field replaced as
// one undo step of its own; numbers beyond the last field are ignored. Any other paste, a
// single number too, goes into the field as FieldPaste pastes it. Typed keys are left to the
// fields' other filters.
class RawPositionPaste : public FieldPaste
{
public:
    RawPositionPaste(QList<QLineEdit*> fields, QObject* parent);

    void paste(QLineEdit* field) override;
};
