#include "BenchWindow.h"

#include <benchmark/benchmark.h>

namespace {

// Ten categories of 1500 entries each: the catalogue read and the ten lists filled and shown, in
// the program's CPU, against the floor of reading the file and decoding it from CP950 in one go,
// taken in the same run.
void ReadAndListFullCatalogue(benchmark::State& state)
{
    QByteArray file;
    for (const char* word : {"工具用品", "裝修裝飾", "電器用品", "桌椅設備", "招牌宣傳", "文具用品", "照明設備",
                             "機械設備", "清潔用具", "其他"})
        for (int i = 0; i < 1500; ++i)
            file += catalogueLine(QString::fromUtf8(word), i);
    BenchWindow w(file);
    const QString path = QDir(w.dir.path()).filePath(QStringLiteral("成本_資料"));
    double floor = 0;
    double listed = 0;
    for (auto _ : state) {
        const double start = cpuMilliseconds();
        const QString text = fromCp950(readAllBytes(path).value_or(QByteArray()));
        benchmark::DoNotOptimize(text.size());
        const double read = cpuMilliseconds();
        w.e->讀取設備檔案.switchOn();
        BenchWindow::settle();
        const double shown = cpuMilliseconds();
        floor += read - start;
        listed += shown - read;
        state.SetIterationTime((shown - read) / 1000.0);
    }
    state.counters["floor_ms"] = floor / double(state.iterations());
    state.counters["ratio"] = listed / floor;
    if (w.e->清單[9]->lineCount() != 1501)
        state.SkipWithError("the lists were not filled");
}
BENCHMARK(ReadAndListFullCatalogue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace
