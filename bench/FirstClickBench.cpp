#include "BenchWindow.h"

#include <benchmark/benchmark.h>

// The first add and the first keypad click a user makes in a tools table of 50 rows, and the
// same clicks once more: each with its handler, the work of the timers it switches on and the
// repaint, in the program's own CPU. Its own executable, so that no click measured before warms
// what the first one meets.

namespace {

// A user's pause before the next click: the toolkit's own delayed work from the clicks before
// (a list scrolls to the line clicked half a second later) is done by then.
void pause() { QTest::qWait(600); }

template <typename Click>
double cpuOf(Click click)
{
    pause();
    const double start = cpuMilliseconds();
    click();
    BenchWindow::settle();
    return cpuMilliseconds() - start;
}

void FirstClicks(benchmark::State& state)
{
    for (auto _ : state) {
        BenchWindow w(fortyTools());
        // Each row added as a user adds it, its timers run before the next click: a batch of adds
        // settled once leaves the frames a width that the first measured add would put right.
        for (int i = 0; i < 49; ++i) {
            w.pick(0, 1 + i % 40);
            BenchWindow::settle();
        }
        // The row added comes in view at the table's end, and is removed again between the two adds.
        // The list's chosen line moves as far both times (line 9, chosen last, to 1, and back), so
        // that the two adds repaint the same lines of the list.
        int line = 1;
        const auto add = [&] {
            w.pick(0, line);
            line = line == 1 ? 9 : 1;
        };
        const auto removeAdded = [&] {
            BenchWindow::click(w.e->列[0].移除(49));
            BenchWindow::settle();
        };
        Label* quantity = w.e->列[0].數量(0);
        int digit = 3;
        const auto keypad = [&] {
            BenchWindow::click(quantity);
            BenchWindow::settle();
            digit = digit == 3 ? 4 : 3;
            w.key(digit);
            w.key(keys::kConfirm);
        };
        state.counters["add_first_ms"] = cpuOf(add);
        removeAdded();
        state.counters["add_again_ms"] = cpuOf(add);
        state.counters["keypad_first_ms"] = cpuOf(keypad);
        state.counters["keypad_again_ms"] = cpuOf(keypad);
        if (w.rows(0) != 50 || quantity->caption() != QString::number(digit))
            state.SkipWithError("the clicks did not add a row and confirm a quantity");
    }
}
BENCHMARK(FirstClicks)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
