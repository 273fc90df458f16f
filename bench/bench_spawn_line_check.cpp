// The spawn-line check on long lines and on a large project, for both servers: its time
// grows with the length of what it reads (a line ten times longer takes about ten times as
// long). The long lines are the shapes whose cost once grew faster: many statements, one
// call of many arguments, and an argument of many names that holds __emit at its end.
#include "ScriptInput.h"
#include "SpawnData.h"
#include "spawnline/SpawnLineCheck.h"

#include <benchmark/benchmark.h>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

enum Shape
{
    Statements, // vehicle calls one after another: the line passes
    Arguments,  // one pickup call of ever more arguments: refused for their count
    Emit,       // one argument of names side by side, then __emit: left to the compiler
};

QString repeatedTo(const QString& head, const QString& piece, const QString& tail, qsizetype size)
{
    QString line = head;
    line.reserve(size + piece.size() + tail.size());
    while (line.size() + tail.size() < size)
        line += piece;
    return line + tail;
}

QString longLine(Shape shape, qsizetype size)
{
    switch (shape) {
    case Statements:
        return repeatedTo({}, u"AddStaticVehicle(411, 1958.37, 1343.15, 15.37, 269.14, 0, 1); "_s,
                          {}, size);
    case Arguments:
        return repeatedTo(u"AddStaticPickup(1242, 2, 1.0, 2.0, 3.0"_s, u", 0"_s, u");"_s, size);
    case Emit:
        return repeatedTo(u"AddStaticVehicle(411, 1.0, 2.0, 3.0, 4.0, 0,"_s, u" nop"_s,
                          u" __emit);"_s, size);
    }
    return {};
}

// Arguments: the server (0 SA-MP, 1 open.mp), the shape, the line's length in characters.
void BM_CheckLongLine(benchmark::State& state)
{
    const auto target = state.range(0) == 0 ? ScriptTarget::Samp037 : ScriptTarget::OpenMp;
    const QString line = longLine(static_cast<Shape>(state.range(1)), state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(spawnline::spawnLineRefusal(line, target));
    state.SetBytesProcessed(state.iterations() * line.size());
}

// The whole check before generating, on a project of 10,000 vehicle lines of 2,000
// characters each. Argument: the server.
void BM_CheckProject(benchmark::State& state)
{
    ScriptInput input;
    input.target = state.range(0) == 0 ? ScriptTarget::Samp037 : ScriptTarget::OpenMp;
    SpawnData spawn;
    const QString line = longLine(Statements, 2'000);
    for (int i = 0; i < 10'000; ++i)
        spawn.Veicoli_List.append(line);
    spawn.Veicoli_Count = 10'000;
    for (auto _ : state)
        benchmark::DoNotOptimize(spawnline::firstRefusedSpawnLine(input, spawn));
    state.SetBytesProcessed(state.iterations() * line.size() * 10'000);
}

void longLineArguments(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"omp", "shape", "chars"});
    for (int target : {0, 1}) {
        for (int shape : {Statements, Arguments, Emit}) {
            for (int size : {100'000, 1'000'000})
                b->Args({target, shape, size});
        }
    }
}

} // namespace

BENCHMARK(BM_CheckLongLine)->Apply(longLineArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckProject)->ArgName("omp")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
