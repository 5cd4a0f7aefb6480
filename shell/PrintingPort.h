#pragma once

#include "ControlArray.h"
#include "Controls.h"

// Filled by printing (the print panel, the preview and the sheet): what the other subsystems
// reach of them. The printing subsystem adds its slots here.
struct PrintingPort {
    PictureBox* 列印範圍 = nullptr;  // the collapsed print panel; the start window puts it away

    // What the printed sheet reads of the summary bar; app fills these in when it builds the bar.
    TextBox* 預估金額 = nullptr;
    ControlArray<ComboBox>* 回收期限 = nullptr;
    ControlArray<Label>* 成本總計 = nullptr;
};
