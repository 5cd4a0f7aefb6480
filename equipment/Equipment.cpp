#include "Equipment.h"

#include "Shell.h"

Equipment::Equipment(Shell& shell)
    : 增加設備框(new PictureBox(shell.限制範圍)), 設備類(new PictureBox(增加設備框)), 總結說明(設備類), s_(shell)
{
    增加設備框->place(0, 120, 7575, 1215);
    增加設備框->setBackColor(QColor(212, 255, 212));
    增加設備框->hide();
    設備類->place(0, 0, 7575, 1215);
    設備類->setBackColor(QColor(255, 255, 212));
    設備類->show();
    s_.增加設備框 = 增加設備框;
    s_.設備類 = 設備類;
    s_.總結說明 = &總結說明;
}
