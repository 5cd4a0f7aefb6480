#include "Cp950.h"
#include "Equipment.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray entryLine(const QString& word, int i)
{
    return toCp950(QStringLiteral("\"%1\",\"品項%2\",%3,2,%4,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"備註%2\"")
                       .arg(word)
                       .arg(i)
                       .arg(100 + i)
                       .arg(2 * (100 + i)))
        + "\r\n";
}

// The main window in a temporary folder holding a catalogue, with the equipment frame open.
struct Window {
    explicit Window(const QByteArray& catalogue)
    {
        writeBytes(QDir(dir.path()).filePath(QStringLiteral("已經同意使用條約.txt")), "\"x\"\r\n");
        writeBytes(QDir(dir.path()).filePath(QStringLiteral("成本_資料")), catalogue);
        services.endProgram = [] {};
        window = std::make_unique<MainWindow>(dir.path(), services);
        window->showWindow = [this] {
            window->模擬分析->resize(800, 600);
            window->模擬分析->show();
        };
        window->load();
        Shell& s = window->shell;
        s.增加設備框->place(0, 120, s.設備類->width(), s.設備類->height());
        s.增加設備框->show();
        e = window->equipment.get();
    }
    void runTimers() { OneShotTimer::runPending(); }
    // What a click on the first entry of the tools list does, and the deferred work it starts.
    void addRow()
    {
        e->清單[0]->setListIndex(-1);
        e->清單[0]->setListIndex(1);
        runTimers();
    }

    QTemporaryDir dir;
    Services services;
    std::unique_ptr<MainWindow> window;
    Equipment* e = nullptr;
};

// Ten categories of 1500 entries each: the catalogue read and the list fill.
void ReadAndListFullCatalogue(benchmark::State& state)
{
    QByteArray file;
    for (const char* word : {"工具用品", "裝修裝飾", "電器用品", "桌椅設備", "招牌宣傳", "文具用品", "照明設備", "機械設備",
                             "清潔用具", "其他"})
        for (int i = 0; i < 1500; ++i)
            file += entryLine(QString::fromUtf8(word), i);
    Window w(file);
    for (auto _ : state) {
        w.e->讀取設備檔案.switchOn();
        w.runTimers();
    }
    if (w.e->清單[9]->lineCount() != 1501) state.SkipWithError("the lists were not filled");
}
BENCHMARK(ReadAndListFullCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// One more row in a table of `rows` rows: the row, its layout, the width fitting and the totals.
void AddOneRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Window w(entryLine(QStringLiteral("工具用品"), 0));
    w.e->讀取設備檔案.switchOn();
    w.runTimers();
    for (int i = 0; i < rows; ++i)
        w.e->清單[0]->setListIndex(-1), w.e->清單[0]->setListIndex(1);
    w.runTimers();
    for (auto _ : state) {
        w.addRow();
        state.PauseTiming();
        w.e->列[0].移除(rows)->raiseClick();
        w.runTimers();
        state.ResumeTiming();
    }
    if (w.window->shell.設備明細筆數[0] != rows) state.SkipWithError("the row count drifted");
}
BENCHMARK(AddOneRow)->Arg(150)->Arg(1499)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
