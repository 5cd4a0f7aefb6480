#pragma once

#include "ControlArray.h"
#include "Controls.h"

#include <functional>

// Filled by basic: the basic frame, its table cells that the keypad edits and stands under, the
// frames the record load opens, and the category registry every catalogue area writes to.
struct BasicPort {
    PictureBox* 基本開銷 = nullptr;
    ControlArray<Label>* 基本共計 = nullptr; // (0) the monthly, (1) the daily total
    std::function<void()> 基本表格排列;
    // Lists a category word in the registry before its catalogue line is written.
    std::function<void(const QString& word)> 增加種類;

    ControlArray<Label>* 基本租金 = nullptr;
    ControlArray<Label>* 使用電費 = nullptr;
    ControlArray<Label>* 使用水費 = nullptr;
    ControlArray<Label>* 員工費用 = nullptr;
    ControlArray<Label>* 包吃費 = nullptr;
    ControlArray<Label>* 包住費 = nullptr;
    ControlArray<Label>* 住宿開銷 = nullptr;
    ControlArray<Label>* 說明項目C = nullptr;
    ControlArray<CheckBox>* 基本勾選 = nullptr;
    PictureBox* 門面窗 = nullptr;
    PictureBox* 電費窗 = nullptr;
    PictureBox* 員工窗 = nullptr;
    PictureBox* 房租表格 = nullptr;
    PictureBox* 水電表格 = nullptr;
    PictureBox* 員工表格 = nullptr;
    TextBox* 修改基本 = nullptr;
    // The premises panel's captions and inputs, and the set-up buttons the record load hides.
    ControlArray<Label>* 說明項目A = nullptr;
    PictureBox* 門面地址 = nullptr;
    ControlArray<OptionButton>* 收租方式 = nullptr;
    TextBox* 門面租金 = nullptr;
    TextBox* 押金 = nullptr;
    TextBox* 轉讓費 = nullptr;
    CommandButton* 水電設定 = nullptr;
    CommandButton* 招聘人員 = nullptr;
    // Empties the address panel, the rent mode and the rent, deposit and fee inputs and puts them
    // away, as a loaded premises line leaves them.
    std::function<void()> 場地輸入清除;
};
