#pragma once

#include "CommandLine.h"

class QTextStream;

// Writes the script of the project named in `request` to its output file, as the window's
// generate command does: the same checks, the same streamed atomic save. A refusal goes to
// `errors` and nothing is written; advice goes to `errors` too and does not stop the write.
// With `compile` set, the written script is then compiled into the .amx beside it, with the
// compiler named or the one of the server whose gamemodes/ holds the script; the compiler's
// messages go to `errors` in its own form. Returns ExitWritten, or ExitRefused also when the
// compiler reports errors or cannot run.
ExitStatus generateScript(const CommandLine& request, QTextStream& errors);
