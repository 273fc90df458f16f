#pragma once

#include "ScriptTarget.h"

// The server the scripts are written for: the program's only setting, kept between runs.
// Nothing stored, or a value this program does not know, means SA-MP.
ScriptTarget rememberedServer();
void rememberServer(ScriptTarget target);
