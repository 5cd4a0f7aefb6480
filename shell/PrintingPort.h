#pragma once

#include "Controls.h"

#include <functional>

// Filled by printing (the print panel, the preview and the sheet): what the other subsystems
// reach of them. The printing subsystem adds its slots here.
struct PrintingPort {
    PictureBox* 列印範圍 = nullptr; // the collapsed print panel; the start window puts it away
    // Puts the closed panel under the exit again when the window changed size.
    std::function<void()> fitPanelToWindow;
};
