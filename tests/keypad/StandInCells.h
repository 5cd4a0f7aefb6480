#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "Timer.h"

#include <functional>

struct Shell;

// Numeric cells for every keypad code, built inside the real frames of a main window at the
// places their tables give them once laid out, and registered in the Shell. Each cell's Click
// opens the keypad as the real cells do: it empties the cell, sets 編輯列 and 輸入目標 and calls
// 數字框位置. The totals timers are stand-ins too: they work out the row totals and the goods
// profit the way their tables do.
class StandInCells {
public:
    explicit StandInCells(Shell& shell);
    ~StandInCells();

    // The cell that code `code` edits in row `row`; nullptr for none.
    Label* cell(int code, int row) const;
    // Sets a cell's caption without opening the keypad.
    void setCell(int code, int row, const QString& text);

    // Frame layout, in twips of the work area.
    static constexpr float kBasicLeft = 7695, kBasicTop = 120;
    static constexpr float kEquipmentTop = 120, kMaterialsTop = 6105;

    ControlArray<Label> 基本租金, 使用電費, 使用水費, 員工費用, 包吃費, 包住費, 住宿開銷, 說明項目C;
    PictureBox *門面窗, *電費窗, *員工窗, *房租表格, *水電表格, *員工表格;
    ControlArray<Label> 開頭說明;
    struct Rows {
        ControlArray<Label> 名稱, 金額, 數量, 共計;
    } 設備[10];
    ControlArray<Label> 材料金額, 材料數量, 材料共計, 商品金額, 商品數量, 商品共計, 商品售價, 商品利潤;

    OneShotTimer 設備合計, 材料合計, 基本總計算;

    // Rows of each equipment category: category 3 has two, the others one.
    static int equipmentRows(int k) { return k == 3 ? 2 : 1; }

private:
    void buildBasic();
    void buildEquipment();
    void buildMaterials();
    void opensKeypad(ControlArray<Label>& cells, const std::function<int(int)>& codeOf);
    Label* cellAt(ControlArray<Label>& cells, int i, QWidget* parent, float left, float top, float width,
                  const QString& caption = QStringLiteral("0"));

    Shell& s_;
};
