#pragma once

#include <QChar>
#include <QString>

// The script's file name, which also becomes the server's mode: what to propose for it and
// what in a typed one can trouble a server or a file system.

// A name made from the gamemode's name that every server and file system takes as it is:
// lower-case Latin letters, digits and "_". Cyrillic is transliterated, accents are dropped,
// anything else becomes "_" (runs of it one, none at either end); at most 64 characters.
// "gamemode" when nothing is left.
QString proposedScriptName(const QString& gamemodeName);

// What in a script's name (without ".pwn") servers or file systems handle badly.
struct ScriptNameTrouble
{
    bool blanks = false;
    // The characters outside Latin letters, digits, "_", "-" and ".", each once, in order
    // ("@", "=", ":" among them, which a server's configuration or a shell reads).
    QString characters;
    // A first "-" (read as an option) or "." (a hidden file); null when the name starts well.
    QChar start;

    bool any() const { return blanks || !characters.isEmpty() || !start.isNull(); }
    friend bool operator==(const ScriptNameTrouble&, const ScriptNameTrouble&) = default;
};

ScriptNameTrouble scriptNameTrouble(const QString& name);

// The note on `name`'s trouble in the user's language, with a safer name to take instead;
// empty when there is none.
QString scriptNameNote(const QString& name);
