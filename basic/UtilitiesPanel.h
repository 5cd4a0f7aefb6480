#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct BasicPort;
struct Timers;

// The utilities panel 電費窗: how electricity and water are paid and the amount; its confirm
// fills the electricity and water rows of the basic table and shows the table 水電表格.
class UtilitiesPanel {
public:
    // Reaches the frame's stacking and the basic totals timer.
    UtilitiesPanel(const BasicPort& basic, const Timers& timers, PictureBox* frame, ControlArray<CheckBox>& 基本勾選);

    PictureBox* 電費窗;
    CommandButton* 水電設定;
    CommandButton* 水電確定;
    CommandButton* 電費重設;
    ControlArray<OptionButton> 繳電方式;
    ControlArray<Shape> 水電費框;
    TextBox* 電費金額;
    ControlArray<Label> 元字;
    ControlArray<PictureBox> 選項欄;
    ControlArray<OptionButton> 繳水方式;
    TextBox* 水費金額;
    PictureBox* 水電表格;
    ControlArray<Label> 水電項目;
    ControlArray<Label> 使用電費;
    ControlArray<Label> 使用水費;

    void 水電預設值();
    void 水電清除();

private:
    void build(ControlArray<CheckBox>& 基本勾選);
    void buildTable(ControlArray<CheckBox>& 基本勾選);
    void openForm();
    void choosePayment(ControlArray<OptionButton>& options, int i, TextBox* amount, int frameIndex, int yuanIndex);
    void confirm();

    const BasicPort& basic_;
    const Timers& timers_;
};
