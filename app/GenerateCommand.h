#pragma once

#include "CommandLine.h"

class QTextStream;

// Writes the script of the project named in `request` to its output file, as the window's
// generate command does: the same checks, the same streamed atomic save. A refusal goes to
// `errors` and nothing is written; advice goes to `errors` too and does not stop the write.
// Returns ExitWritten or ExitRefused.
ExitStatus generateScript(const CommandLine& request, QTextStream& errors);
