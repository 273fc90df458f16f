// The spawn line filter over the text of 1,000,000 pasted lines against a plain split of the
// same text into lines.
#include "spawnline/SpawnLines.h"

#include <benchmark/benchmark.h>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// What a paste into the class editor looks like: mostly statements, some comments, blank
// lines and indented statements that the filter drops.
const QString& pastedText()
{
    static const QString text = [] {
        QString t;
        for (int i = 0; i < 1'000'000; ++i) {
            switch (i % 10) {
            case 7:
                t += u"// spawn points of the north side"_s;
                break;
            case 8:
                break;
            case 9:
                t += u"  AddPlayerClass(0,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s;
                break;
            default:
                t += u"AddPlayerClass(%1,1958.3783,1343.1572,15.3746,269.1425,0,0,0,0,0,0);"_s.arg(
                    i % 300);
            }
            t += u'\n';
        }
        return t;
    }();
    return text;
}

void BM_FilterSpawnLines(benchmark::State& state)
{
    const QString& text = pastedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(spawnline::filterSpawnLines(text, spawnline::kClassStatement));
}

// The floor: the same text cut into one string per line.
void BM_SplitIntoStrings(benchmark::State& state)
{
    const QString& text = pastedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(text.split(u'\n'));
}

// A lower floor still: views into the text, no string made per line.
void BM_SplitIntoViews(benchmark::State& state)
{
    const QString& text = pastedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(QStringView(text).split(u'\n'));
}

} // namespace

BENCHMARK(BM_FilterSpawnLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitIntoStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitIntoViews)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
