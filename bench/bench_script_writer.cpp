// Generating a very large deathmatch script through the library (buildScript + saveScript)
// against the floor: the same bytes written with one plain QFile write. Run one size at a
// time (--benchmark_filter=/100000) to read the peak memory printed at the end for it.
#include "ScriptFile.h"
#include "ScriptWriter.h"

#include <benchmark/benchmark.h>
#include <map>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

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

void BM_LibraryWrite(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    const QString path = outputPath(u"library.pwn"_s);
    for (auto _ : state)
        saveScript(path, buildScript(w.input, w.spawn));
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void BM_PlainQFileWrite(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    const QByteArray bytes = encodeScript(buildScript(w.input, w.spawn));
    const QString path = outputPath(u"plain.pwn"_s);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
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

// The two halves of the library's share, to see which one dominates.
void BM_BuildOnly(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildScript(w.input, w.spawn));
}

void BM_EncodeOnly(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    const QStringList lines = buildScript(w.input, w.spawn);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeScript(lines));
}

// The checks that run before the save dialog, the code page check included.
void BM_Checks(benchmark::State& state)
{
    const Workload& w = workload(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(firstFailedCheck(w.input, w.spawn));
}

} // namespace

BENCHMARK(BM_LibraryWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQFileWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQFileWriteSynced)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildOnly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeOnly)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Checks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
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
