#pragma once

#include "Timer.h"

#include <QtGlobal>

#include <functional>

// How a subsystem uses what a neighbour registered in the Shell.
struct ShellCalls {
    // A timer or a service that is absent (its owner was not built, as in a test of one
    // subsystem) does nothing.
    static void switchOn(OneShotTimer* t)
    {
        if (t)
            t->switchOn();
    }
    static void call(const std::function<void()>& f)
    {
        if (f)
            f();
    }
    // A slot that this subsystem cannot do without: its owner must have been built first. A
    // missing one is a fault of the assembly, never skipped.
    template <class T>
    static T& required(T* slot, const char* what)
    {
        if (!slot)
            qFatal("The Shell slot %s is missing: its owner was not built first.", what);
        return *slot;
    }
};
