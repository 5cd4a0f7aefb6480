#pragma once

#include "Controls.h"

#include <functional>

// Filled by keypad, and the cell a table hands it: a cell that opens the keypad sets 編輯列 (its
// row or element) and 輸入目標 (the target code of its column) and calls 數字框位置.
struct KeypadPort {
    PictureBox* 數字框 = nullptr;
    std::function<void()> 數字框位置;
    int 編輯列 = 0;
    int 輸入目標 = 0;
    // The cell it edits, taken from 輸入目標 and 編輯列 when a cell opened it.
    int 數字框目標 = 0;
    int 數字框列 = 0;
};
