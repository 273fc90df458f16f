#pragma once

#include <chrono>
#include <QString>

// What running a file once, with no arguments, told about it as a compiler.
struct CompilerCheck
{
    bool usable = false;
    QString versionLine; // "Pawn compiler 3.10.10" when usable
    QString explanation; // why it is refused, naming the fix; empty when usable
};

// Runs `program` once with no arguments and its library folders on LD_LIBRARY_PATH, waiting
// at most `limit`: a PAWN compiler prints its version line. A file that cannot run here (a
// Windows program, no 32-bit libraries, no permission), one that lacks libpawnc.so, and one
// that runs but is no PAWN compiler are each refused with their own explanation.
CompilerCheck checkCompiler(const QString& program,
                            std::chrono::milliseconds limit = std::chrono::seconds(5));
