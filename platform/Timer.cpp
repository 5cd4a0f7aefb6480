/*
 * Runs a handler 100 ms after its timer is switched on, and again each interval until it is
 * switched off. Every timer enters itself in one shared list, through which runPending fires the
 * enabled ones without waiting for the interval.
 */
#include "Timer.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<OneShotTimer*>& allTimers()
{
    static std::vector<OneShotTimer*> timers;
    return timers;
}
} // namespace

OneShotTimer::OneShotTimer(QObject* parent) : QObject(parent)
{
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    allTimers().push_back(this);
}

OneShotTimer::~OneShotTimer()
{
    auto& all = allTimers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void OneShotTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void OneShotTimer::fire()
{
    if (!enabled_)
        return;
    if (onTimer)
        onTimer();
}

int OneShotTimer::runPending(int maxRuns)
{
    int runs = 0;
    while (runs < maxRuns) {
        OneShotTimer* next = nullptr;
        // The search starts over after each run, because a handler may create, destroy or switch
        // timers, which could invalidate an iterator kept across it.
        for (OneShotTimer* t : allTimers())
            if (t->enabled_) {
                next = t;
                break;
            }
        if (!next)
            break;
        next->fire();
        ++runs;
    }
    return runs;
}
