#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct Shell;

// The basic running expenses: premises, utilities and staff, their table and totals.
class BasicExpenses {
public:
    explicit BasicExpenses(Shell& shell);

    PictureBox* 基本開銷;
    ControlArray<Label> 基本共計;

private:
    Shell& s_;
};
