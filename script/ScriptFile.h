#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The single-byte code page the script is written in: the system ANSI code page on
// Windows, windows-1251 elsewhere.
QString scriptCodePageName();

// True when every character of `text` can be written in the code page.
bool scriptCodePageHolds(QStringView text);

// The distinct characters of `lines` that the code page cannot hold, in order of first
// appearance; a lone surrogate is listed by its code, as "U+D83D", with a blank either side.
// Empty when every character can be written.
QString unencodableCharacters(const QStringList& lines);

// The file's bytes: every line followed by CR LF, in the code page, no byte-order mark.
QByteArray encodeScript(const QStringList& lines);

// The name confirmed in the save dialog with ".pwn" appended, unless it already ends in
// ".pwn" (any letter case).
QString targetFileName(const QString& confirmedName);

// Writes the script to `path` atomically: afterwards the file holds either its old content
// or the whole script. Throws AppError with "Cannot create file "<path>". <reason>" when the
// file cannot be created or replaced, and "Stream write error" when writing fails.
void saveScript(const QString& path, const QStringList& lines);
