#include "BenchWindow.h"
#include "PrintPanel.h"
#include "ProbeRun.h"

#include <benchmark/benchmark.h>

// A long analysis, 1500 rows in five tables: its load from the start screen and the redraw of its
// print preview, in the program's own CPU from the click to the last drawing.

namespace {

QByteArray recordFile() { return longAnalysis(QStringLiteral("長表"), 300); }

// The load against the floor of reading and decoding its file, and against the CPU a bare Qt
// window spends up to its first paint, both taken in the same run.
void LoadLongAnalysis(benchmark::State& state)
{
    const QByteArray record = recordFile();
    double floor = 0;
    double bare = 0;
    double loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchWindow w(catalogueLine(QStringLiteral("工具用品"), 0), false);
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("成本分析_資料"));
        writeBytes(path, record);
        w.listSaved();
        const double readStart = cpuMilliseconds();
        benchmark::DoNotOptimize(fromCp950(readAllBytes(path).value_or(QByteArray())).size());
        floor += cpuMilliseconds() - readStart;
        const ProbeRun probe = runToFirstPaint(BARE_WINDOW_PROBE, w.dir.path().toLocal8Bit());
        if (probe.cpuMs < 0) {
            state.SkipWithError("the bare window did not paint");
            return;
        }
        bare += probe.cpuMs;
        state.ResumeTiming();

        const double start = cpuMilliseconds();
        w.clickSaved(0);
        const double spent = cpuMilliseconds() - start;
        loaded += spent;
        state.SetIterationTime(spent / 1000.0);

        state.PauseTiming();
        if (w.window->shell.設備明細筆數[6] != 300)
            state.SkipWithError("the analysis was not loaded");
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["floor_ms"] = floor / runs;
    state.counters["bare_ms"] = bare / runs;
    state.counters["per_floor"] = loaded / floor;
    state.counters["per_bare"] = loaded / bare;
}
BENCHMARK(LoadLongAnalysis)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// The print panel open on the loaded analysis with every block ticked; a click on an anchor that does not move it draws
// the whole sheet on the preview page again.
void RedrawPreview(benchmark::State& state)
{
    BenchWindow w(catalogueLine(QStringLiteral("工具用品"), 0), false);
    writeBytes(QDir(w.dir.path()).filePath(QStringLiteral("成本分析_資料")), recordFile());
    w.listSaved();
    w.clickSaved(0);
    PrintPanel* panel = w.window->printing.get();
    Image* open = panel->列印功能(0);
    QTest::mousePress(open, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(open, Qt::LeftButton, {}, QPoint(5, 5));
    BenchWindow::settle();
    // Every block of the sheet.
    for (int k = 1; k <= 4; ++k) {
        QWidget* box = panel->列印勾選(k);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    BenchWindow::settle();
    Image* anchor = panel->列印位置(0);
    const auto steps = panel->Picture2->drawing().size();
    for (auto _ : state) {
        const double start = cpuMilliseconds();
        QTest::mousePress(anchor, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(anchor, Qt::LeftButton, {}, QPoint(5, 5));
        BenchWindow::settle();
        state.SetIterationTime((cpuMilliseconds() - start) / 1000.0);
    }
    state.counters["steps"] = double(steps);
    if (steps < 100 || panel->Picture2->drawing().size() != steps)
        state.SkipWithError("the sheet was not drawn again");
}
BENCHMARK(RedrawPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace
