#include "BasicExpenses.h"

#include "Shell.h"

BasicExpenses::BasicExpenses(Shell& shell) : 基本開銷(new PictureBox(shell.限制範圍)), 基本共計(基本開銷), s_(shell)
{
    基本開銷->place(0, 0, 4095, 1500);
    基本開銷->setBackColor(QColor(255, 212, 142));
    基本開銷->hide();
    s_.基本開銷 = 基本開銷;
    s_.基本共計 = &基本共計;
}
