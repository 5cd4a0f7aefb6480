#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "PictureStore.h"
#include "Services.h"
#include "TextTable.h"
#include "Timer.h"

#include <QString>
#include <functional>

// What the subsystems of the main window share: the window and its work area, the frames each
// subsystem registers here when it builds them, the module values the Overview lists, and the
// short list of services every subsystem offers its neighbours. A subsystem builds its own
// controls and fills in its slots; a neighbour reaches them only through this list.
struct Shell {
    QString folder;  // the program's folder, where the data files live
    Services services;

    // The window (app).
    Form* 模擬分析 = nullptr;
    PictureBox* 限制範圍 = nullptr;
    ScrollBar* 上下調整 = nullptr;
    Image* 離開 = nullptr;
    PictureStore* 圖庫 = nullptr;

    // Frames, registered by their owners.
    PictureBox* 總計框 = nullptr;      // app: the summary bar
    PictureBox* 基本開銷 = nullptr;    // basic
    PictureBox* 增加設備框 = nullptr;  // equipment
    PictureBox* 設備類 = nullptr;      // equipment: tables panel
    PictureBox* 增加材料框 = nullptr;  // materials
    PictureBox* 材料類 = nullptr;      // materials: tables panel
    PictureBox* 增加材料窗 = nullptr;  // materials: add window for a material
    PictureBox* 增加商品窗 = nullptr;  // materials: add window for goods
    PictureBox* 數字框 = nullptr;      // keypad
    PictureBox* 列印範圍 = nullptr;    // printing: the collapsed print panel

    // Published totals, read by the summary.
    ControlArray<Label>* 基本共計 = nullptr;   // basic: (0) Tag is the monthly total
    ControlArray<Label>* 總結說明 = nullptr;   // equipment (0..11) and materials (20..26)

    // Timers, registered by their owners; switching one on that is absent does nothing.
    OneShotTimer* 總結合計 = nullptr;   // app
    OneShotTimer* 基本總計算 = nullptr; // basic
    OneShotTimer* 設備合計 = nullptr;   // equipment
    OneShotTimer* 材料合計 = nullptr;   // materials
    OneShotTimer* 格寬自調1 = nullptr;  // app: remark width fitting of the equipment tables
    OneShotTimer* 格寬自調2 = nullptr;  // app: remark width fitting of materials and goods

    // Module values.
    int 編輯列 = 0;
    int 輸入目標 = 0;
    int 排列範圍 = 0;
    int 選定序號 = 0;
    float 清單橫座標 = 0;
    float 清單縱座標 = 0;
    float 表格縱座標 = 0;

    // Services.
    std::function<void()> 外框排列;        // app
    std::function<void()> 外框重繪;        // app
    std::function<void()> 基本框排列位置;  // app
    std::function<void()> 總計框排列位置;  // app
    std::function<void()> 銀幕調整;        // app
    std::function<void()> 基本表格排列;    // basic
    std::function<void()> 增加種類;        // basic: registers the word in 新增種類名
    TextBox* 新增種類名 = nullptr;          // basic
    std::function<void()> 表格排列;        // equipment
    std::function<void()> 表格排列二;      // materials
    std::function<void()> 數字框位置;      // keypad

    // ---- basic: what the keypad, the records and printing read of the basic table.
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
    // What the record load resets and printing reads of the panels' inputs.
    ControlArray<Label>* 說明項目A = nullptr;
    PictureBox* 門面地址 = nullptr;
    ControlArray<OptionButton>* 收租方式 = nullptr;
    TextBox* 門面租金 = nullptr;
    TextBox* 押金 = nullptr;
    TextBox* 轉讓費 = nullptr;
    CommandButton* 水電設定 = nullptr;
    CommandButton* 招聘人員 = nullptr;
    // The sink for the fields the file readers skip; never reset.
    QString 略過欄位;

    // ---- equipment: the row controls of category k (prefix of the category table).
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
    ControlArray<Label>* 開頭說明 = nullptr;   // equipment 0..4, materials 10..14 and 20..26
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

    // ---- materials: the row cells of the materials table and of the goods table, element i =
    // row i; the keypad edits 材料金額, 材料數量, 商品金額, 商品數量 and 商品售價.
    ControlArray<Label>* 材料金額 = nullptr;
    ControlArray<Label>* 材料數量 = nullptr;
    ControlArray<Label>* 材料共計 = nullptr;
    ControlArray<Label>* 商品金額 = nullptr;
    ControlArray<Label>* 商品數量 = nullptr;
    ControlArray<Label>* 商品共計 = nullptr;
    ControlArray<Label>* 商品售價 = nullptr;
    ControlArray<Label>* 商品利潤 = nullptr;
    // After the keypad confirmed a cell of row `row` of the materials table (table 0) or of the
    // goods table (table 1): the row table (材料明細, 商品明細) takes the row's amount, quantity
    // and selling price captions with the total and profit worked out from them, as 材料合計
    // will show them once it has run.
    std::function<void(int table, int row)> 材料列回寫;
    // What the remark width fitting reads and writes of the two tables.
    ControlArray<Label>* 材料備註 = nullptr;
    ControlArray<CheckBox>* 材料勾選 = nullptr;
    ControlArray<Label>* 材料移除 = nullptr;
    ControlArray<Label>* 商品備註 = nullptr;
    ControlArray<CheckBox>* 商品勾選 = nullptr;
    ControlArray<Label>* 商品移除 = nullptr;
    int 材料明細筆數 = 0;
    int 商品明細筆數 = 0;
    // What the records and printing read besides: the name cells, the row tables (材料明細: 名稱,
    // 金額, 數量, 共計, 備註, include "1"/"0"; 商品明細: 名稱, 金額, 數量, 共計, 售價, 利潤, 備註,
    // include) whose rows 0 .. count-1 belong to the row controls of the same index, and the note
    // editor.
    ControlArray<Label>* 材料名稱 = nullptr;
    ControlArray<Label>* 商品名稱 = nullptr;
    TextTable* 材料明細 = nullptr;
    TextTable* 商品明細 = nullptr;
    TextBox* 修改材料 = nullptr;
    // Creates (or reuses) element `row` of the row arrays of the materials table (table 0) or of
    // the goods table (table 1) and shows them; the remove mark gets its caption "╳".
    std::function<void(int table, int row)> 材料列建立;

    // ---- keypad: the cell it edits, taken from 輸入目標 and 編輯列 when a cell opened it.
    int 數字框目標 = 0;
    int 數字框列 = 0;
    // app: grows the work area and ranges the scroll bar again so that the open keypad, which
    // may reach below the window, stays within scrolling reach.
    std::function<void()> 範圍調整;

    static void switchOn(OneShotTimer* t)
    {
        if (t) t->switchOn();
    }
    static void call(const std::function<void()>& f)
    {
        if (f) f();
    }

    // ---- printing: what the printed sheet reads of the summary bar (app fills it in).
    TextBox* 預估金額 = nullptr;
    ControlArray<ComboBox>* 回收期限 = nullptr;
    ControlArray<Label>* 成本總計 = nullptr;
};
