#pragma once

#include "Controls.h"

struct Shell;

// The raw materials and goods for sale: catalogues, tables, totals and profit.
class Materials {
public:
    explicit Materials(Shell& shell);

    PictureBox* 增加材料框;
    PictureBox* 材料類;
    PictureBox* 增加材料窗;
    PictureBox* 增加商品窗;

private:
    Shell& s_;
};
