#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "PictureStore.h"
#include "Services.h"

#include <QString>

// Filled by app: the main window, its work area and what every subsystem draws on or asks of it.
struct WindowPort {
    QString folder; // the program's folder, where the data files live
    Services services;

    Form* 模擬分析 = nullptr;
    PictureBox* 限制範圍 = nullptr;
    ScrollBar* 上下調整 = nullptr;
    // The work area's sideways bar, shown when frames reach past the window's right edge.
    ScrollBar* sidewaysBar = nullptr;
    Image* 離開 = nullptr;
    PictureStore* 圖庫 = nullptr;
    PictureBox* 總計框 = nullptr; // the summary bar
    // What the record load sets of the summary bar, and the save image whose
    // mouse events open the save window.
    TextBox* 預估金額 = nullptr;
    ControlArray<ComboBox>* 回收期限 = nullptr;
    Image* 儲存此格式 = nullptr;
};
