#include "BenchWindow.h"

#include <benchmark/benchmark.h>

// The resident memory of the process with the window at start and with 1500 rows in one table.
// Its own executable, so that nothing else measured before it stays in the figures.

namespace {

void ResidentMemory(benchmark::State& state)
{
    for (auto _ : state) {
        BenchWindow w(catalogueLine(QStringLiteral("工具用品"), 0), false);
        state.counters["start_MB"] = residentMegabytes();
        w.beginAnalysis();
        w.addRows(0, 1500);
        state.counters["rows1500_MB"] = residentMegabytes();
        if (w.rows(0) != 1500)
            state.SkipWithError("the rows were not added");
    }
}
BENCHMARK(ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
