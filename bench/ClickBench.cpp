#include "BenchWindow.h"

#include <QWheelEvent>
#include <benchmark/benchmark.h>

// What a user feels of one click in a tools table of a given number of rows: the handler, the
// deferred work it starts and the repaint, at 50, 150, 500 and 1500 rows.

namespace {

void rowCounts(benchmark::internal::Benchmark* b)
{
    for (int rows : {50, 150, 500, 1500})
        b->Arg(rows);
    b->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

struct Table {
    // The table's rows taken from forty tools in turn.
    explicit Table(int rows) : w(fortyTools()) { w.addRows(0, rows); }
    // Times one click: `act` and what follows it; `undo`, untimed, brings the table back.
    template <typename Act, typename Undo>
    void measure(benchmark::State& state, int rows, Act act, Undo undo)
    {
        PaintCounter counter;
        long paints = 0;
        for (auto _ : state) {
            const long before = counter.paints;
            act();
            BenchWindow::settle();
            paints += counter.paints - before;
            state.PauseTiming();
            undo();
            BenchWindow::settle();
            state.ResumeTiming();
        }
        state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
        if (w.rows(0) != rows)
            state.SkipWithError("the row count drifted");
    }
    BenchWindow w;
};

// A click on the entry in the list: one more row at the end.
void AddRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Table t(rows - 1);
    t.measure(
        state, rows - 1, [&] { t.w.pick(0); }, [&] { BenchWindow::click(t.w.e->列[0].移除(rows - 1)); });
}
BENCHMARK(AddRow)->Apply(rowCounts);

// A click on the remove mark of the first row, with the table's top in view: every row below it
// moves up. The removed entry goes back at the end, so that neighbouring rows keep differing from
// one removal to the next.
void RemoveRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Table t(rows);
    Label* first = t.w.e->列[0].移除(0);
    if (first->visibleRegion().isEmpty())
        state.SkipWithError("the first row is out of view");
    int removedLine = 1;
    t.measure(
        state, rows,
        [&] {
            removedLine = t.w.lineOf(0, t.w.e->列[0].名稱(0)->caption());
            BenchWindow::click(first);
        },
        [&] { t.w.pick(0, removedLine); });
}
BENCHMARK(RemoveRow)->Apply(rowCounts);

// A click on the quantity of the first row opens the keypad under it; a digit and the confirm
// key write the quantity back and run the totals.
void OpenAndConfirmKeypad(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Table t(rows);
    Label* quantity = t.w.e->列[0].數量(0);
    int digit = 3;
    t.measure(
        state, rows,
        [&] {
            BenchWindow::click(quantity);
            BenchWindow::settle();
            // A new quantity every time, so that the row and the totals change.
            digit = digit == 3 ? 4 : 3;
            t.w.key(digit);
            t.w.key(keys::kConfirm);
        },
        [] {});
    if (t.w.window->shell.數字框->visible() || quantity->caption() != QString::number(digit))
        state.SkipWithError("the keypad did not confirm");
}
BENCHMARK(OpenAndConfirmKeypad)->Apply(rowCounts);

// One notch of the mouse wheel over the scroll bar, down and up in turn.
void WheelStep(benchmark::State& state)
{
    const int rows = int(state.range(0));
    Table t(rows);
    ScrollBar* bar = t.w.window->shell.上下調整;
    const auto turn = [bar](int notch) {
        const QPointF at(bar->QWidget::width() / 2.0, bar->QWidget::height() / 2.0);
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    };
    turn(-120);
    BenchWindow::settle();
    if (!bar->visible() || bar->value() == 0)
        state.SkipWithError("the wheel does not scroll");
    int notch = 120;
    t.measure(
        state, rows, [&] { turn(notch), notch = -notch; }, [] {});
}
BENCHMARK(WheelStep)->Apply(rowCounts);

// The keypad in a tools table of 50 rows while the lighting table below it holds the given rows:
// the figures are the document's, so the click's work should not grow with the other table.
void KeypadBesideAnotherTable(benchmark::State& state)
{
    const int other = int(state.range(0));
    QByteArray file = fortyTools();
    for (int i = 0; i < 40; ++i)
        file += catalogueLine(QStringLiteral("照明設備"), i);
    BenchWindow w(file);
    w.addRows(0, 50);
    w.addRows(6, other);
    Label* quantity = w.e->列[0].數量(0);
    int digit = 3;
    PaintCounter counter;
    long paints = 0;
    for (auto _ : state) {
        const long before = counter.paints;
        BenchWindow::click(quantity);
        BenchWindow::settle();
        digit = digit == 3 ? 4 : 3;
        w.key(digit);
        w.key(keys::kConfirm);
        BenchWindow::settle();
        paints += counter.paints - before;
    }
    state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
    if (w.rows(0) != 50 || w.rows(6) != other || quantity->caption() != QString::number(digit))
        state.SkipWithError("the keypad did not confirm in the tools table");
}
BENCHMARK(KeypadBesideAnotherTable)->Apply(rowCounts);

} // namespace
