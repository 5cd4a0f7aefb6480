#include "BenchWindow.h"

#include <QFile>
#include <benchmark/benchmark.h>

// The resident memory of the process with the window at start and with 1500 rows in one table.
// Its own executable, so that nothing else measured before it stays in the figures.

namespace {

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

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
