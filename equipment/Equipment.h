#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct Shell;

// The equipment frame: the catalogue of ten categories and the cost tables.
class Equipment {
public:
    explicit Equipment(Shell& shell);

    PictureBox* 增加設備框;
    PictureBox* 設備類;
    // The totals labels: 0..11 in the equipment totals bar, 20..26 in the materials one.
    ControlArray<Label> 總結說明;

private:
    Shell& s_;
};
