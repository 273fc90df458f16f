// A server that prints 100,000 lines as fast as it can (the tests' stand-in server), read by
// the "Сервер" window, against the same flood read by a process that drops it in an idle
// event loop. A timer asks for the event loop every millisecond; the longest gap between its
// turns, from the start until the last line is shown, is the time the window did not answer.
// The resident memory is sampled at each turn; its peak above the start is the cost of the
// flood.
//
// Usage: bench_server_flood      (any Qt platform, e.g. QT_QPA_PLATFORM=offscreen)
#include "serverwindows/ServerWindow.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextBlock>
#include <QTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLines = 100'000;
const QString kFakeServer = QStringLiteral(VANTRELO_FAKE_SERVER);

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Turns
{
    double longestStallMs = 0;
    double peakGrowthMb = 0;
};

// Runs the event loop until `done` holds, measuring its turns; `begin` starts the flood from
// inside the loop.
Turns measure(const std::function<void()>& begin, const std::function<bool()>& done)
{
    const double before = residentMegabytes();
    Turns turns;
    QElapsedTimer clock;
    qint64 last = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        turns.longestStallMs = std::max(turns.longestStallMs, double(now - last));
        turns.peakGrowthMb = std::max(turns.peakGrowthMb, residentMegabytes() - before);
        last = now;
        if (done())
            loop.quit();
    });
    clock.start();
    tick.start();
    QTimer::singleShot(0, &loop, begin);
    loop.exec();
    return turns;
}

// The worst of all rounds.
void report(benchmark::State& state, const Turns& turns)
{
    double& stall = state.counters["longest_stall_ms"].value;
    double& memory = state.counters["peak_memory_growth_MB"].value;
    stall = std::max(stall, turns.longestStallMs);
    memory = std::max(memory, turns.peakGrowthMb);
}

const QString kLastLine = u"flood line %1"_s.arg(kLines);

void BM_FloodIntoServerWindow(benchmark::State& state)
{
    for (auto _ : state) {
        ServerWindow window;
        window.show();
        auto* console = window.findChild<QPlainTextEdit*>(u"ServerOutput"_s);
        const Turns turns = measure(
            [&] {
                window.run({ScriptTarget::OpenMp,
                            kFakeServer,
                            QDir::tempPath(),
                            QString(),
                            {u"flood"_s, QString::number(kLines)}});
            },
            [&] {
                return !window.isRunning() &&
                       console->document()->lastBlock().previous().text() == kLastLine;
            });
        report(state, turns);
    }
}

// The floor: the same flood read and dropped.
void BM_FloodIntoIdleLoop(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess server;
        QObject::connect(&server, &QProcess::readyRead, &server, [&] { server.readAll(); });
        const Turns turns = measure(
            [&] {
                server.start(kFakeServer, {u"flood"_s, QString::number(kLines)});
            },
            [&] { return server.state() == QProcess::NotRunning; });
        report(state, turns);
    }
}

} // namespace

BENCHMARK(BM_FloodIntoServerWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FloodIntoIdleLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
