// Stands in for the PAWN compiler in tests. It reads the script it is given for a marker
// line, "// fake-pawncc: <behaviour>" (a script with none takes the behaviour from the
// environment variable FAKE_PAWNCC, so that a generated script needs no marker), and
// behaves so:
//   (none)    writes a small .amx at -o<path>, prints nothing, status 0
//   warnings  prints a warning as pawncc does, writes the .amx, status 0
//   errors    prints an error and a warning over a span, writes nothing, status 1
//   include   prints an error in include/helpers.inc beside the script, named by its whole
//             path as the compiler names the files it includes, writes nothing, status 1
//   abort     prints a fatal error and "Compilation aborted.", writes nothing, status 1
//   crash     ends by a signal (on Windows: abort()'s status 3), having printed nothing
//   hang      writes its process id to <script>.pid, then never ends by itself
//   noamx     prints nothing, writes nothing, status 0
//   args      prints its arguments, working folder and LD_LIBRARY_PATH, writes the .amx
// Run without a script it prints the version line and usage as pawncc does, status 1; with
// FAKE_PAWNCC=nolib it prints instead what the loader prints when libpawnc.so is missing,
// status 127.
// Without Qt, so that it starts fast and builds for any system the tests run on.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace {

struct Arguments
{
    std::string script;
    std::string amx;
    std::vector<std::string> all;
};

Arguments readArguments(int argc, char* argv[])
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        arguments.all.push_back(argument);
        if (argument.rfind("-o", 0) == 0)
            arguments.amx = argument.substr(2);
        else if (argument.empty() || argument[0] != '-')
            arguments.script = argument;
    }
    return arguments;
}

std::string behaviourOf(const std::string& script)
{
    std::ifstream in(script, std::ios::binary);
    std::string line;
    const std::string marker = "// fake-pawncc:";
    while (std::getline(in, line)) {
        const auto at = line.find(marker);
        if (at == std::string::npos)
            continue;
        std::istringstream rest(line.substr(at + marker.size()));
        std::string word;
        rest >> word;
        return word;
    }
    return {};
}

bool writeAmx(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << std::string(64, '\x01');
    return static_cast<bool>(out);
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char* argv[])
{
    const Arguments arguments = readArguments(argc, argv);
    if (arguments.script.empty()) {
        if (std::string(environment("FAKE_PAWNCC")) == "nolib") {
            std::cerr << "pawncc: error while loading shared libraries: libpawnc.so: cannot "
                         "open shared object file: No such file or directory\n";
            return 127;
        }
        std::cout << "Pawn compiler 3.10.10\t \t \tCopyright (c) 1997-2006, ITB CompuPhase\n\n"
                  << "Usage:   pawncc <filename> [filename...] [options]\n";
        return 1;
    }
    std::ifstream probe(arguments.script);
    if (!probe) {
        std::cerr << "cannot read from file: \"" << arguments.script << "\"\n";
        return 1;
    }
    std::string behaviour = behaviourOf(arguments.script);
    if (behaviour.empty())
        behaviour = environment("FAKE_PAWNCC");
    const std::string& file = arguments.script;

    if (behaviour == "errors") {
        std::cerr << file << "(4) : error 017: undefined symbol \"x\"\n"
                  << file << "(6 -- 7) : warning 213: tag mismatch\n";
        std::cout << "\n1 Error.\n";
        return 1;
    }
    if (behaviour == "include") {
        const auto include =
            std::filesystem::absolute(file).parent_path() / "include" / "helpers.inc";
        std::cerr << include.string() << "(10) : error 010: invalid function or declaration\n";
        std::cout << "\n1 Error.\n";
        return 1;
    }
    if (behaviour == "abort") {
        std::cerr << file << "(1) : fatal error 100: cannot read from file: \"nothere\"\n"
                  << "\nCompilation aborted.\n";
        std::cout << "\n1 Error.\n";
        return 1;
    }
    if (behaviour == "crash")
        std::abort();
    if (behaviour == "hang") {
        std::ofstream(file + ".pid") << getpid() << '\n';
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    if (behaviour == "noamx")
        return 0;
    if (behaviour == "warnings") {
        std::cerr << file << "(3) : warning 203: symbol is never used: \"a\"\n";
        std::cout << "\n1 Warning.\n";
    }
    if (behaviour == "args") {
        for (const std::string& argument : arguments.all)
            std::cout << "arg: " << argument << '\n';
        std::cout << "cwd: " << std::filesystem::current_path().string() << '\n'
                  << "LD_LIBRARY_PATH: " << environment("LD_LIBRARY_PATH") << '\n';
    }
    if (arguments.amx.empty() || !writeAmx(arguments.amx)) {
        std::cerr << "cannot write to file: \"" << arguments.amx << "\"\n";
        return 1;
    }
    return 0;
}
