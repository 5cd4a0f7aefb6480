#include "ProbeRun.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Start to first paint of the program, against a bare Qt window with one label started the same
// way, each in a fresh process; the two alternate so that their ratio is taken in the same run.

namespace {

void StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    writeBytes(QDir(dir.path()).filePath(QStringLiteral("已經同意使用條約.txt")), "\"x\"\r\n");
    const QByteArray folder = dir.path().toLocal8Bit();
    double bare = 0;
    double program = 0;
    for (auto _ : state) {
        const double b = runToFirstPaint(BARE_WINDOW_PROBE, folder).wallMs;
        const double p = runToFirstPaint(STARTUP_PROBE, folder).wallMs;
        if (b < 0 || p < 0) {
            state.SkipWithError("a probe did not paint");
            return;
        }
        bare += b;
        program += p;
        state.SetIterationTime(p / 1000.0);
    }
    const double runs = double(state.iterations());
    state.counters["bare_ms"] = bare / runs;
    state.counters["ratio"] = program / bare;
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace
