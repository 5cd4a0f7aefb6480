#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Start to first paint of the program, against a bare Qt window with one label started the same
// way, each in a fresh process; the two alternate so that their ratio is taken in the same run.

namespace {

// Milliseconds from starting `program` to its word that it has painted; negative on failure.
double millisecondsToFirstPaint(const char* program, const QByteArray& argument)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    QByteArray arg = argument;
    char* argv[] = {const_cast<char*>(program), arg.data(), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    QByteArray said;
    char buffer[64];
    ssize_t n = 0;
    while (spawned == 0 && !said.contains('\n') && (n = read(out[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, int(n));
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!said.startsWith("painted"))
        return -1;
    return std::chrono::duration<double, std::milli>(painted - started).count();
}

void StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    writeBytes(QDir(dir.path()).filePath(QStringLiteral("已經同意使用條約.txt")), "\"x\"\r\n");
    const QByteArray folder = dir.path().toLocal8Bit();
    double bare = 0;
    double program = 0;
    for (auto _ : state) {
        const double b = millisecondsToFirstPaint(BARE_WINDOW_PROBE, folder);
        const double p = millisecondsToFirstPaint(STARTUP_PROBE, folder);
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
