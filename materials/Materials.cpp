#include "Materials.h"

#include "Shell.h"

Materials::Materials(Shell& shell)
    : 增加材料框(new PictureBox(shell.限制範圍)), 材料類(new PictureBox(增加材料框)), 增加材料窗(new PictureBox(增加材料框)),
      增加商品窗(new PictureBox(增加材料框)), s_(shell)
{
    增加材料框->place(0, 1320, 7575, 1215);
    增加材料框->setBackColor(QColor(212, 255, 212));
    增加材料框->hide();
    材料類->place(0, 0, 7575, 1215);
    材料類->setBackColor(QColor(255, 212, 255));
    材料類->show();
    for (PictureBox* addWindow : {增加材料窗, 增加商品窗}) {
        addWindow->place(2280, 0, 7095, 735);
        addWindow->hide();
    }
    s_.增加材料框 = 增加材料框;
    s_.材料類 = 材料類;
    s_.增加材料窗 = 增加材料窗;
    s_.增加商品窗 = 增加商品窗;
}
