#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "TextTable.h"

#include <functional>

// Filled by equipment: its frames, the row controls and row tables of the ten categories, and
// the arrays it creates for the materials to fill too.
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
    // After the keypad confirmed a cell of row `row` of category k: the row table takes the
    // row's price, quantity and total captions, so both homes of the row agree.
    std::function<void(int k, int row)> 設備列回寫;
    // Creates (or reuses) element `row` of the seven row arrays of category k and shows them; the
    // remove mark gets its caption, which a new element does not take from the template.
    std::function<void(int k, int row)> 設備列建立;
    // The row tables (名稱, 金額, 數量, 共計, 備註, include "1"/"0"; column 6 never written) and
    // their counts: rows 0 .. count-1 belong to the row controls of the same index.
    TextTable* 設備明細[10] = {};
    int 設備明細筆數[10] = {};

    // ---- Created by equipment, filled by materials as well; the materials frame is built after
    // the equipment one and requires them.
    // The totals labels: equipment 0..11, materials 20..26; read by the summary.
    ControlArray<Label>* 總結說明 = nullptr;
    // The table headers: equipment 0..4, materials 10..14 and 20..26.
    ControlArray<Label>* 開頭說明 = nullptr;
    // Totals bars: (0) the equipment one in 設備類, (1) the materials one in 材料類; 結束寬(i)
    // closes bar i on the right.
    ControlArray<PictureBox>* 共計框 = nullptr;
    ControlArray<Image>* 結束寬 = nullptr;
    // Caption pictures beside the catalogue lists: 0..9 equipment, 10 and 11 materials and goods;
    // their pictures are 清單圖暗(i) and 清單圖亮(i) in 圖庫.
    ControlArray<Image>* 清單說明 = nullptr;
    // Scratch of a row removal (columns 0..7) and the number of rows it holds.
    TextTable* 移除暫存 = nullptr;
    int 暫存筆數 = 0;
};
