// Compiling the largest golden script through CompilerRun (what "Компилировать" and
// --compile run) against the compiler alone, started with posix_spawn and waited for, in
// turns: the median of the per-round ratios is Vantrelo's share. During a third run a timer
// asks for the event loop every millisecond; the longest gap between its turns is how long a
// window would not have answered, beside the same for an idle loop of the same length.
//
// Usage: PAWNCC=... PAWN_INCLUDE_SAMP=... PAWN_INCLUDE_OMP=... bench_compile [rounds]
//        (default 30). The compiler and includes are linked into a server-like folder in a
//        temporary directory, as the tests do.
#include "gameserver/CompilerRun.h"
#include "ServerLayout.h"
#include "TestFiles.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Golden
{
    QString path;
    ScriptTarget target;
};

// The largest golden script under tests/fixtures.
std::optional<Golden> largestGolden()
{
    QFileInfo largest;
    for (const QString& folder : {u"script"_s, u"e2e"_s}) {
        const QDir dir(QStringLiteral(VANTRELO_FIXTURES_DIR "/") + folder);
        for (const QFileInfo& file : dir.entryInfoList({u"*.pwn"_s}, QDir::Files)) {
            if (file.size() > largest.size())
                largest = file;
        }
    }
    const std::optional<ScriptTarget> target = scriptTargetOf(readAll(largest.filePath()));
    if (!target)
        return std::nullopt;
    return Golden{largest.filePath(), *target};
}

// Milliseconds for one run through CompilerRun, and the longest event-loop stall in it.
struct Timed
{
    double ms = 0;
    double stallMs = 0;
    bool compiled = false;
};

// With `probe`, a timer asks for the event loop every millisecond and `stallMs` is the longest
// gap between its turns; the timing comes from runs without it, since its wake-ups cost too.
// Without a command, the loop idles for `idleMs` under the probe: the stall the machine's own
// scheduling causes, to weigh the other against.
Timed throughCompilerRun(const CompilerCommand* command, const QString& amx, bool probe,
                         double idleMs = 0)
{
    CompilerRun run;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    Timed timed;
    QObject::connect(&run, &CompilerRun::finished, &loop, [&](const CompileResult& result) {
        timed.compiled =
            result.outcome == CompileResult::Outcome::Compiled && result.report.messages.isEmpty();
        loop.quit();
    });
    clock.start();
    if (probe)
        tick.start();
    if (command)
        run.start(*command, amx);
    else
        QTimer::singleShot(int(idleMs), &loop, &QEventLoop::quit);
    loop.exec();
    timed.ms = double(clock.nsecsElapsed()) / 1e6;
    timed.stallMs = double(std::max(longest, clock.nsecsElapsed() - last)) / 1e6;
    return timed;
}

// The same command with posix_spawn: same folder, same environment, output thrown away.
Timed alone(const CompilerCommand& command)
{
    std::vector<QByteArray> words{QFile::encodeName(command.program)};
    for (const QString& argument : command.arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_LIBRARY_PATH"_s, command.libraryPath.join(u':'));
    std::vector<QByteArray> pairs;
    for (const QString& pair : environment.toStringList())
        pairs.push_back(pair.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& pair : pairs)
        envp.push_back(pair.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray folder = QFile::encodeName(command.workingDirectory);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        waitpid(child, &status, 0);
    Timed timed;
    timed.ms = double(clock.nsecsElapsed()) / 1e6;
    timed.compiled = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return timed;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const std::optional<Golden> golden = largestGolden();
    if (!golden || realCompiler().isEmpty() || realIncludeDir(golden->target).isEmpty()) {
        std::fprintf(stderr, "needs PAWNCC and the include folder of the largest golden's "
                             "server (PAWN_INCLUDE_SAMP or PAWN_INCLUDE_OMP)\n");
        return 2;
    }
    const ServerLayout server(golden->target, realCompiler(), realIncludeDir(golden->target));
    const QString script = QDir(server.gamemodes()).filePath(u"bench.pwn"_s);
    const QString amx = QDir(server.gamemodes()).filePath(u"bench.amx"_s);
    writeFile(script, readAll(golden->path));
    const CompilerCommand command =
        compilerCommand(golden->target, server.compiler(), server.includeDir(), script, amx);

    // One of each first, so that the files are in the cache for both.
    throughCompilerRun(&command, amx, false);
    alone(command);
    std::vector<double> runMs, aloneMs, ratios, stalls, idleStalls;
    for (int round = 0; round < rounds; ++round) {
        const Timed viaRun = throughCompilerRun(&command, amx, false);
        const Timed direct = alone(command);
        const Timed probed = throughCompilerRun(&command, amx, true);
        const Timed idle = throughCompilerRun(nullptr, amx, true, probed.ms);
        if (!viaRun.compiled || !direct.compiled) {
            std::fprintf(stderr, "the script did not compile clean\n");
            return 1;
        }
        runMs.push_back(viaRun.ms);
        aloneMs.push_back(direct.ms);
        ratios.push_back(viaRun.ms / direct.ms);
        stalls.push_back(probed.stallMs);
        idleStalls.push_back(idle.stallMs);
    }
    std::printf("script: %s (%lld bytes, %s)\n", qPrintable(QFileInfo(golden->path).fileName()),
                QFileInfo(golden->path).size(), qPrintable(scriptTargetName(golden->target)));
    std::printf("rounds: %d\n", rounds);
    std::printf("CompilerRun:     median %.2f ms\n", median(runMs));
    std::printf("compiler alone:  median %.2f ms\n", median(aloneMs));
    std::printf("ratio:           median %.3f (target <= 1.1)\n", median(ratios));
    std::printf("event loop:      longest stall %.2f ms (median of rounds %.2f ms)\n",
                *std::max_element(stalls.begin(), stalls.end()), median(stalls));
    std::printf("idle event loop: longest stall %.2f ms (median of rounds %.2f ms)\n",
                *std::max_element(idleStalls.begin(), idleStalls.end()), median(idleStalls));
    return 0;
}
