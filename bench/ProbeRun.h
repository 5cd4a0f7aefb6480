#pragma once

#include <QByteArray>

#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// One start of a probe program up to its word that it has painted: the time it took, and the CPU
// the probe spent on it, user and system.
struct ProbeRun {
    double wallMs = -1; // negative when the probe did not paint
    double cpuMs = -1;
};

inline ProbeRun runToFirstPaint(const char* program, const QByteArray& argument)
{
    ProbeRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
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
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!said.startsWith("painted"))
        return run;
    const auto ms = [](const timeval& t) { return 1000.0 * double(t.tv_sec) + double(t.tv_usec) / 1000.0; };
    run.wallMs = std::chrono::duration<double, std::milli>(painted - started).count();
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return run;
}
