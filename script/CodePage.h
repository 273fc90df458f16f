#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

// The single-byte code page the script is written in: the system ANSI code page on
// Windows, windows-1251 elsewhere.
QString scriptCodePageName();

// Converters between text and the code page's bytes.
QStringEncoder scriptEncoder();
QStringDecoder scriptDecoder();

// True when every character of `text` can be written in the code page: it is encoded and
// decodes back to itself.
bool scriptCodePageHolds(QStringView text);

// The refusal of a script with characters the code page cannot hold, listing them.
QString codePageRefusal(const QString& characters);
