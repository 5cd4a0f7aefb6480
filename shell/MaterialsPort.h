#pragma once

#include "ControlArray.h"
#include "Controls.h"

#include <functional>

// Filled by materials: its frames and the row cells of the materials table and of the goods
// table, element i = row i; the keypad edits 材料金額, 材料數量, 商品金額, 商品數量 and 商品售價.
struct MaterialsPort {
    PictureBox* 增加材料框 = nullptr;
    PictureBox* 材料類 = nullptr;     // the tables panel
    PictureBox* 增加材料窗 = nullptr; // add window for a material
    PictureBox* 增加商品窗 = nullptr; // add window for goods
    std::function<void()> 表格排列二;
    // Which tables the next layout of the rows places: 2 the goods table alone, else both.
    int 排列範圍 = 0;

    // The materials frame's arrays that share their names with the equipment's, at the indexes
    // the window gives them: the headers 開頭說明(10..14) of the materials table and (20..26) of
    // the goods table, whose first one's visibility says that its table has rows; the totals
    // labels 總結說明(20..26), of which (24) is the combined amount; the totals
    // bar 共計框(1) in 材料類 and its right end 結束寬(1); the list captions 清單說明(10) and (11).
    struct Arrays {
        ControlArray<Label>* 開頭說明 = nullptr;
        ControlArray<Label>* 總結說明 = nullptr;
        ControlArray<PictureBox>* 共計框 = nullptr;
        ControlArray<Image>* 結束寬 = nullptr;
        ControlArray<Image>* 清單說明 = nullptr;
    };
    Arrays materials;

    ControlArray<Label>* 材料金額 = nullptr;
    ControlArray<Label>* 材料數量 = nullptr;
    ControlArray<Label>* 材料共計 = nullptr;
    ControlArray<Label>* 商品金額 = nullptr;
    ControlArray<Label>* 商品數量 = nullptr;
    ControlArray<Label>* 商品共計 = nullptr;
    ControlArray<Label>* 商品售價 = nullptr;
    ControlArray<Label>* 商品利潤 = nullptr;
    // What the remark width fitting reads and writes of the two tables.
    ControlArray<Label>* 材料備註 = nullptr;
    ControlArray<CheckBox>* 材料勾選 = nullptr;
    ControlArray<Label>* 材料移除 = nullptr;
    ControlArray<Label>* 商品備註 = nullptr;
    ControlArray<CheckBox>* 商品勾選 = nullptr;
    ControlArray<Label>* 商品移除 = nullptr;
    // The rows each table's controls show: rows 0 .. count-1 of the document's materials and
    // goods tables, element i showing row i.
    int 材料明細筆數 = 0;
    int 商品明細筆數 = 0;
    // The name cells and the note editor.
    ControlArray<Label>* 材料名稱 = nullptr;
    ControlArray<Label>* 商品名稱 = nullptr;
    TextBox* 修改材料 = nullptr;
};
