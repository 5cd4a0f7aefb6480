#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "TextTable.h"

#include <functional>

// Filled by equipment: its frames, the row controls and row tables of the ten categories, its
// headers, totals bar and list captions, and the removal scratch the materials share.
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
    // Creates (or reuses) element `row` of the seven row arrays of category k and shows them; the
    // remove mark gets its caption, which a new element does not take from the template.
    std::function<void(int k, int row)> 設備列建立;
    // The row tables (名稱, 金額, 數量, 共計, 備註, include "1"/"0"; column 6 never written) and
    // their counts: rows 0 .. count-1 belong to the row controls of the same index.
    TextTable* 設備明細[10] = {};
    int 設備明細筆數[10] = {};

    // The totals labels 0..11, read by the summary; the headers 0..4; the totals bar (0) in 設備類
    // and its right end 結束寬(0); the caption pictures 0..9 beside the catalogue lists, whose
    // pictures are 清單圖暗(k) and 清單圖亮(k) in 圖庫. The materials frame has arrays of the same
    // names of its own (MaterialsPort::materials).
    ControlArray<Label>* 總結說明 = nullptr;
    ControlArray<Label>* 開頭說明 = nullptr;
    ControlArray<PictureBox>* 共計框 = nullptr;
    ControlArray<Image>* 結束寬 = nullptr;
    ControlArray<Image>* 清單說明 = nullptr;
    // Scratch of a row removal of any cost table (columns 0..7) and the number of rows it holds.
    TextTable* 移除暫存 = nullptr;
    int 暫存筆數 = 0;
};
