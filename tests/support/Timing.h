#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

// The milliseconds f takes, the least of three runs, so that another program busy on the machine
// does not decide the result.
template <typename F>
qint64 leastMilliseconds(F f)
{
    qint64 least = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        f();
        least = std::min(least, timer.elapsed());
    }
    return least;
}

// A bound for work that takes a few tenths of a second, with room for a machine busy with other
// builds and for the sanitizers, which slow the program down several times; quadratic work on the
// same input takes tens of seconds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 kGenerousSecond = 20000;
#else
inline constexpr qint64 kGenerousSecond = 5000;
#endif

// Ten times the input in about ten times the time, with room for a busy machine slowing one
// measure and not the other; quadratic work would take a hundred times.
inline bool looksLinear(qint64 oneUnit, qint64 tenUnits) { return tenUnits < 50 * std::max<qint64>(oneUnit, 100); }
