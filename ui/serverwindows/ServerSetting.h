#pragma once

#include "ScriptTarget.h"

#include <QString>

// The server the scripts are written for, kept between runs. Nothing stored, or a value this
// program does not know, means SA-MP.
ScriptTarget rememberedServer();
void rememberServer(ScriptTarget target);

// The server folder last chosen; empty when none was.
QString rememberedServerFolder();
void rememberServerFolder(const QString& folder);

// A compiler chosen by hand in place of the server folder's, and its include folder; both
// empty when none was.
struct ChosenCompiler
{
    QString compiler;
    QString includeDir;
};
ChosenCompiler rememberedCompiler();
void rememberCompiler(const ChosenCompiler& chosen);

// The server folders where the question whether to make the compiled script the mode is not
// asked any more ("Do not ask for this folder").
bool modeQuestionOff(const QString& folder);
void turnModeQuestionOff(const QString& folder);
