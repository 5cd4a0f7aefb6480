#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct BasicPort;
struct Timers;

// The staff panel 員工窗: whether staff are needed, their wage and number, and whether meals and
// lodging are provided; its confirm fills the staff rows and shows the table 員工表格.
class StaffPanel {
public:
    // Reaches the frame's stacking and the basic totals timer.
    StaffPanel(const BasicPort& basic, const Timers& timers, PictureBox* frame, ControlArray<CheckBox>& 基本勾選);

    PictureBox* 員工窗;
    CommandButton* 招聘人員;
    ControlArray<OptionButton> 人員需求;
    TextBox* 每月工資;
    TextBox* 員工人數;
    ControlArray<CheckBox> 包吃住選項;
    PictureBox* 員工伙食;
    TextBox* 每天伙食;
    CommandButton* 招聘確定;
    ControlArray<PictureBox> 選項欄;
    ComboBox* 可住人數;
    TextBox* 宿舍租金;
    TextBox* 水電開銷;
    PictureBox* 員工表格;
    ControlArray<Label> 說明項目B;
    ControlArray<Label> 說明項目C;
    ControlArray<Label> 員工費用;
    ControlArray<Label> 包吃費;
    ControlArray<Label> 包住費;
    ControlArray<Label> 住宿開銷;

private:
    void build();
    void buildTable(ControlArray<CheckBox>& 基本勾選);
    void openQuestion();
    void chooseNeed(int i);
    void mealsOrLodgingChanged();
    void confirm();

    const BasicPort& basic_;
    const Timers& timers_;
};
