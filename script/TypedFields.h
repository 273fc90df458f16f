#pragma once

#include "ScriptInput.h"

#include <QLatin1StringView>
#include <QStringView>
#include <QtGlobal>
#include <span>

// How the script holds what a field holds, and so which check reads it.
enum class FieldKind
{
    TextLiteral, // inside a double-quoted string literal
    Coordinate,  // a number with an optional fraction
    WholeNumber, // digits
    Seconds      // digits, written as milliseconds
};

// A field of the main window that the user types into.
struct TypedField
{
    QLatin1StringView name; // the control's object name
    // Where the project file keeps it: member names from the top, joined by dots. The file's
    // contract, so renaming the control leaves it alone.
    QLatin1StringView key;
    // The caption the window shows for it, as warnings cite it: a source text in the context
    // "TypedFields", translated through fieldLabel().
    const char* label;
    FieldKind kind;
    QString ScriptInput::*text;
    bool ScriptInput::*box; // the check box that has it written; null: always written
    bool teamMatchOnly;     // written in a team match only
    bool headerCapitals;    // also written in capitals in the script's header comment
};

// Every typed field, in the window's order from top to bottom.
std::span<const TypedField> typedFields();

// The field whose control is named `name`; null when no typed field is.
const TypedField* typedField(QStringView name);
