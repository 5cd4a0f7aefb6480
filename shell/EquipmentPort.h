#pragma once

#include "ControlArray.h"
#include "Controls.h"

#include <functional>

// Filled by equipment: its frames, the row controls of the ten categories, its headers, totals bar
// and list captions.
struct EquipmentPort {
    PictureBox* 增加設備框 = nullptr;
    PictureBox* 設備類 = nullptr; // the tables panel
    std::function<void()> 表格排列;

    // The row controls of category k (prefix of the category table).
    struct EquipmentRows {
        ControlArray<Label>* 名稱 = nullptr;
        ControlArray<Label>* 金額 = nullptr;
        ControlArray<Label>* 數量 = nullptr;
        ControlArray<Label>* 共計 = nullptr;
        ControlArray<Label>* 備註 = nullptr;
        ControlArray<CheckBox>* 勾選 = nullptr;
        ControlArray<Label>* 移除 = nullptr;
    };
    EquipmentRows 設備列[10];
    ControlArray<Label>* 設備說明 = nullptr;
    TextBox* 修改設備 = nullptr;
    // The rows of category k that the row controls show: rows 0 .. count-1 of the document's
    // table k, element i showing row i.
    int 設備明細筆數[10] = {};

    // The totals labels 0..11; the headers 0..4; the totals bar (0) in 設備類
    // and its right end 結束寬(0); the caption pictures 0..9 beside the catalogue lists, whose
    // pictures are 清單圖暗(k) and 清單圖亮(k) in 圖庫. The materials frame has arrays of the same
    // names of its own (MaterialsPort::materials).
    ControlArray<Label>* 總結說明 = nullptr;
    ControlArray<Label>* 開頭說明 = nullptr;
    ControlArray<PictureBox>* 共計框 = nullptr;
    ControlArray<Image>* 結束寬 = nullptr;
    ControlArray<Image>* 清單說明 = nullptr;
};
