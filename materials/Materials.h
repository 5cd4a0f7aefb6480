#pragma once

#include "CatalogueFile.h"
#include "ControlArray.h"
#include "Controls.h"
#include "CostRows.h"
#include "TargetCodes.h"
#include "TextTable.h"
#include "Timer.h"

struct BasicPort;
struct EquipmentPort;
struct KeypadPort;
struct LayoutServices;
struct MaterialsPort;
struct Timers;
struct WindowPort;

// The raw materials and goods for sale: the materials frame with its two cost tables and their
// totals bar, and its catalogue area with the two catalogue lists and add windows.
class Materials {
public:
    // What the materials reach of their neighbours, and their own port, which they fill.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        BasicPort& basic;
        EquipmentPort& equipment;
        KeypadPort& keypad;
        MaterialsPort& own;
    };
    explicit Materials(const Ports& ports);

    PictureBox* 增加材料框;
    PictureBox* 材料類;
    PictureBox* 增加材料窗;
    PictureBox* 增加商品窗;

    // Opening and closing the frame.
    CommandButton* 增加原材料; // in the equipment tables panel
    CommandButton* 不需原材料;

    // The catalogue area.
    CommandButton* 材料功能;
    CommandButton* 結束材增;
    ControlArray<OptionButton> 記錄選項鈕; // 0 "製造材料", 1 "出售商品", 2 "修改"
    CommandButton* 刪除材料;
    TextBox* 製造名稱;
    TextBox* 製造金額;
    TextBox* 製造數量;
    TextBox* 製造備註;
    TextBox* 出售名稱;
    TextBox* 進貨價;
    TextBox* 出售數量;
    TextBox* 出售價;
    TextBox* 出售備註;
    ControlArray<CommandButton> 儲存材料; // 0 in 增加材料窗, 1 in 增加商品窗
    Label* 修改用字;
    ListBox* 材料清單;
    ListBox* 商品清單;
    Label* 清單寬度;
    ControlArray<Image> 清單說明; // 10 beside 材料清單, 11 beside 商品清單

    // The rows of the two tables.
    ControlArray<Label> 材料名稱, 材料金額, 材料數量, 材料共計, 材料備註;
    ControlArray<CheckBox> 材料勾選;
    ControlArray<Label> 材料移除;
    ControlArray<Label> 商品名稱, 商品金額, 商品數量, 商品共計, 商品售價, 商品利潤, 商品備註;
    ControlArray<CheckBox> 商品勾選;
    ControlArray<Label> 商品移除;
    TextBox* 修改材料;
    // The headers: 10..14 the materials table, 20..26 the goods table.
    ControlArray<Label> 開頭說明;

    // The totals bar (1) with its right end, and its labels 20..26.
    ControlArray<PictureBox> 共計框;
    ControlArray<Image> 結束寬;
    ControlArray<Label> 總結說明;

    // Catalogues (header row at the count) and row tables; the row counts are the port's
    // 材料明細筆數 and 商品明細筆數.
    TextTable 材料目錄;
    TextTable 商品目錄;
    int 材料目錄筆數 = 0;
    int 商品目錄筆數 = 0;
    TextTable 材料明細;
    TextTable 商品明細;

    OneShotTimer 讀取材料檔案;
    OneShotTimer 排列材料清單;
    OneShotTimer 材料合計;

    void 表格排列二();

    // The row controls of the materials table (0) and of the goods table (1).
    const CostRowControls& rowsOf(int table) const { return table == 0 ? materialsRows_ : goodsRows_; }

private:
    void buildFrame();
    void buildTables();
    void buildRowTemplates();
    void buildTotalsBar();
    void buildCatalogueArea();
    void buildLists();
    void connectHandlers();
    void publish();

    // The frame.
    void openFrame();
    void closeFrame();

    // The rows.
    void listClicked(int table);
    void addRow(int table, int entry);
    void removeRow(int table, int i);
    void includeClicked(int table, int i);
    void createRow(int table, int row);
    void closeEditorsOn(int table);
    void openNoteEditor(int table, int i);
    void noteChanged();
    void noteKey(int& key);
    void numericCellClicked(ControlArray<Label>& cells, int i, CellColumn column);
    void totals();

    // The catalogue area.
    void openCatalogueArea();
    void closeCatalogueArea();
    void chooseOption(int i);
    void chooseEntryToModify(int table, int entry);
    void save();
    void saveNew(int table);
    void saveChanged();
    void deleteEntry();
    bool modifyMode() const;
    void readCatalogue();
    void fillLists();
    void fillList(int table);
    void emptyBoxes();

    QString catalogueFile() const;
    WindowPort& window_;
    LayoutServices& layout_;
    Timers& timers_;
    BasicPort& basic_;
    EquipmentPort& equipment_;
    KeypadPort& keypad_;
    MaterialsPort& port_;
    CostRowControls materialsRows_;
    CostRowControls goodsRows_;
    // The entry chosen in modify mode, remembered so that no other list's click can redirect the
    // save: its table (0 materials, 1 goods, -1 none yet) and catalogue row.
    int modifyTable_ = -1;
    int modifyRow_ = -1;
    // The row the note editor was opened on: typing goes there whatever else sets 編輯列.
    int noteRow_ = -1;
};
