#include "BenchWindow.h"
#include "PrintPanel.h"
#include "SaveWindow.h"

#include <benchmark/benchmark.h>

// The resident memory of the process with a saved analysis of 1500 rows loaded, and after the
// user has looked at its print preview and saved it twice. Its own executable, like the memory
// of the rows added by clicks.

namespace {

class SilentMessages : public MessageBox {
public:
    void inform(QWidget*, const QString&, const QString&) override {}
};

void pressAndRelease(QWidget* w)
{
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, 5));
    BenchWindow::settle();
}

void LoadPreviewAndSave(benchmark::State& state)
{
    SilentMessages messages;
    for (auto _ : state) {
        BenchWindow w(catalogueLine(QStringLiteral("工具用品"), 0), false, &messages);
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("成本分析_資料"));
        writeBytes(path, longAnalysis(QStringLiteral("長表"), 300));
        w.listSaved();
        w.clickSaved(0);
        state.counters["loaded_MB"] = residentMegabytes();
        PrintPanel* panel = w.window->printing.get();
        pressAndRelease(panel->列印功能(0));
        pressAndRelease(panel->列印功能(3));
        SaveWindow* save = w.window->saveWindow.get();
        for (int i = 0; i < 2; ++i) {
            pressAndRelease(w.window->shell.儲存此格式);
            QTest::mouseClick(save->存檔方式(0), Qt::LeftButton, {}, QPoint(6, save->存檔方式(0)->height() / 2));
            BenchWindow::settle();
        }
        state.counters["road_MB"] = residentMegabytes();
        if (w.window->shell.設備明細筆數[0] != 300 || readAllBytes(path).value_or("").size() < 1000)
            state.SkipWithError("the analysis was not loaded and saved");
    }
}
BENCHMARK(LoadPreviewAndSave)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
