// Generating a very large deathmatch script through the library (build + encode + atomic
// save) against two floors: the same bytes written in one call through QSaveFile (write,
// sync, rename), and in one plain unsynced QFile write. Run one size at a time
// (--benchmark_filter=/100000) to read the peak memory printed at the end for it.
//
// `bench_script_writer --report [rounds]` runs the library and both floors interleaved, round
// after round, at 30,000 and 300,000 spawn lines, and prints the medians of the per-round
// ratios, the growth for ten times the lines, and the extra peak memory of one save.
#include "ScriptFile.h"
#include "ScriptTesting.h"
#include "ScriptWriter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Workload
{
    ScriptInput input;
    SpawnData spawn;
};

// A deathmatch with `n` class, `n` vehicle and `n` pickup lines; at n = 100,000 the script is
// about 25 MB.
const Workload& workload(qsizetype n)
{
    static std::map<qsizetype, Workload> cache;
    auto it = cache.find(n);
    if (it != cache.end())
        return it->second;

    Workload w;
    w.input.NomeGM = u"Benchmark Arena"_s;
    w.input.Camera_X = w.input.Camera_Y = w.input.Camera_Z = u"1958.3783"_s;
    w.input.Player_X = w.input.Player_Y = w.input.Player_Z = u"2040.5247"_s;
    w.input.Player_R = u"183.2439"_s;
    for (qsizetype i = 0; i < n; ++i) {
        w.spawn.Classi_List
            << u"AddPlayerClass(%1,1958.3783,1343.1572,15.3746,269.1425,24,300,31,500,0,0);"_s.arg(
                   i % 300);
        w.spawn.Veicoli_List
            << u"AddStaticVehicle(%1,2040.5247,1319.2799,10.3779,183.2439,16,16); // %2"_s
                   .arg(400 + i % 200)
                   .arg(i);
        w.spawn.Armi_List
            << u"AddStaticPickup(%1,2,2030.1000,1340.2000,10.8203); // weapon pickup %2"_s
                   .arg(321 + i % 50)
                   .arg(i);
    }
    w.spawn.Classi_Count = w.spawn.Veicoli_Count = w.spawn.Armi_Count = qint32(n);
    return cache.emplace(n, std::move(w)).first->second;
}

QString outputPath(const QString& name)
{
    static QTemporaryDir dir;
    return dir.filePath(name);
}

// What the generate command does once the name is confirmed.
void librarySave(const QString& path, const Workload& w)
{
    saveScript(path, [&w](ScriptSink& out) { writeScript(w.input, w.spawn, out); });
}

// The floor of an atomic save: the finished bytes in one write through QSaveFile, whose
// commit syncs the file to disk and renames it over the target.
bool saveFileFloor(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool plainWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

void BM_LibraryWrite(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    const QString path = outputPath(u"library.pwn"_s);
    for (auto _ : state)
        librarySave(path, w);
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

// Writing the finished bytes of the script with `write`, one of the floors above.
template <bool (*write)(const QString&, const QByteArray&)>
void BM_FloorWrite(benchmark::State& state, const QString& name)
{
    const Workload& w = workload(state.range(0));
    const QByteArray bytes = encodeScript(buildScript(w.input, w.spawn));
    const QString path = outputPath(name);
    for (auto _ : state) {
        if (!write(path, bytes)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_PlainQFileWrite(benchmark::State& state)
{
    BM_FloorWrite<plainWrite>(state, u"plain.pwn"_s);
}

void BM_QSaveFileFloor(benchmark::State& state)
{
    BM_FloorWrite<saveFileFloor>(state, u"floor.pwn"_s);
}

// QSaveFile flushes the new file to disk before it takes the old one's place; this is the
// plain write with that flush, to tell the cost of durability from the library's own.
void BM_PlainQFileWriteSynced(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    const QByteArray bytes = encodeScript(buildScript(w.input, w.spawn));
    const QString path = outputPath(u"synced.pwn"_s);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size() || !file.flush() || fdatasync(file.handle()) != 0) {
            state.SkipWithError("synced write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The library's share without the disk: the lines alone, and the lines encoded.
class NullSink final : public ScriptSink
{
public:
    void line(const QString& text) override { benchmark::DoNotOptimize(text.size()); }
};

void BM_BuildOnly(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    for (auto _ : state) {
        NullSink sink;
        writeScript(w.input, w.spawn, sink);
    }
}

void BM_BuildAndEncode(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    for (auto _ : state) {
        ScriptEncoder sink; // no device: the bytes are dropped
        writeScript(w.input, w.spawn, sink);
    }
}

// The checks that run before the save dialog, the code page check included.
void BM_Checks(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(firstFailedCheck(w.input, w.spawn));
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A "VmRSS:"-style entry of /proc/self/status, in KiB.
long statusKiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    }
    return -1;
}

// How far the resident set rises above what it holds before `work`: the memory `work` needs
// beyond the data already there. Freed heap is handed back first, so that reusing it counts.
double extraPeakMiB(const std::function<void()>& work)
{
    malloc_trim(0);
    const long before = statusKiB("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts again from here
    work();
    return double(statusKiB("VmHWM:") - before) / 1024.0;
}

struct Round
{
    double library;
    double floor;
    double plain;
};

// The library and both floors for `n`, one after the other.
Round timeRound(qsizetype n, const QByteArray& bytes)
{
    const Workload& w = workload(n);
    Round round{};
    round.library = secondsOf([&] { librarySave(outputPath(u"library.pwn"_s), w); });
    round.floor = secondsOf([&] {
        if (!saveFileFloor(outputPath(u"floor.pwn"_s), bytes))
            qFatal("QSaveFile write failed");
    });
    round.plain = secondsOf([&] {
        if (!plainWrite(outputPath(u"plain.pwn"_s), bytes))
            qFatal("plain write failed");
    });
    return round;
}

int report(int rounds)
{
    constexpr qsizetype small = 10'000;  // 30,000 spawn lines
    constexpr qsizetype large = 100'000; // 300,000 spawn lines
    const QByteArray smallBytes =
        encodeScript(buildScript(workload(small).input, workload(small).spawn));
    const QByteArray largeBytes =
        encodeScript(buildScript(workload(large).input, workload(large).spawn));
    timeRound(small, smallBytes); // warm-up: page cache, first-touch of the workload
    timeRound(large, largeBytes);

    std::vector<double> library, floor, plain, toFloor, toPlain, growth;
    for (int i = 0; i < rounds; ++i) {
        const Round s = timeRound(small, smallBytes);
        const Round l = timeRound(large, largeBytes);
        library.push_back(l.library);
        floor.push_back(l.floor);
        plain.push_back(l.plain);
        toFloor.push_back(l.library / l.floor);
        toPlain.push_back(l.library / l.plain);
        growth.push_back(l.library / s.library);
    }
    const double extra =
        extraPeakMiB([&] { librarySave(outputPath(u"memory.pwn"_s), workload(large)); });
    const double fileMiB = double(largeBytes.size()) / (1024.0 * 1024.0);

    std::printf("300,000 spawn lines, %.1f MiB file, %d interleaved rounds (medians)\n", fileMiB,
                rounds);
    std::printf("  library save          %8.1f ms\n", median(library) * 1e3);
    std::printf("  QSaveFile floor       %8.1f ms   library / floor  %5.2fx\n", median(floor) * 1e3,
                median(toFloor));
    std::printf("  plain unsynced write  %8.1f ms   library / plain  %5.2fx\n", median(plain) * 1e3,
                median(toPlain));
    std::printf("  growth 30k -> 300k lines            %5.2fx\n", median(growth));
    std::printf("  extra peak memory of one save  %6.1f MiB = %.2fx the file\n", extra,
                extra / fileMiB);
    return 0;
}

} // namespace

BENCHMARK(BM_LibraryWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQFileWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QSaveFileFloor)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQFileWriteSynced)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOnly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndEncode)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Checks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--report") == 0)
        return report(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 9);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
