#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct Shell;

// The start screen: a new analysis, or one of the saved ones.
class StartWindow {
public:
    explicit StartWindow(Shell& shell);

    ControlArray<PictureBox> 存取檔案窗;
    ControlArray<Image> 讀檔方式;
    ListBox* 讀檔清單;

private:
    void press(int i);
    void release(int i);
    void fillList();
    Shell& s_;
};
