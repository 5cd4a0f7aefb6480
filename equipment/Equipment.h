#pragma once

#include "CatalogueFile.h"
#include "ControlArray.h"
#include "Controls.h"
#include "CostRows.h"
#include "TextTable.h"
#include "Timer.h"

#include <array>
#include <vector>

struct BasicPort;
struct EquipmentPort;
struct KeypadPort;
struct LayoutServices;
struct Timers;
struct WindowPort;

// The equipment frame: the catalogue of ten categories and the cost tables. Category k (0..9, the
// order of the category table) names its controls by its prefix P: the list P清單 is 清單[k], the
// row arrays P名稱 .. P移除 are 列[k].名稱 .. 列[k].移除.
class Equipment {
public:
    // What the equipment reaches of its neighbours, and its own port, which it fills.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        BasicPort& basic;
        KeypadPort& keypad;
        EquipmentPort& own;
    };
    explicit Equipment(const Ports& ports);
    ~Equipment();

    PictureBox* 增加設備框;
    PictureBox* 設備類;
    // The totals labels 0..11 in the totals bar.
    ControlArray<Label> 總結說明;

    // The catalogue area.
    CommandButton* 設備功能;
    CommandButton* 結束設增;
    ControlArray<OptionButton> 設備按鈕; // 0..9 the categories, 10 "修改"
    CommandButton* 刪除設備;
    PictureBox* 增加設備窗;
    Label* 增加文字;
    TextBox* 設備名稱;
    TextBox* 設備金額;
    TextBox* 設備數量;
    TextBox* 設備備註;
    CommandButton* 儲存設備;
    std::array<ListBox*, 10> 清單{};
    ControlArray<Image> 清單說明;

    // The tables.
    struct CategoryRows {
        ControlArray<Label> 名稱, 金額, 數量, 共計, 備註;
        ControlArray<CheckBox> 勾選;
        ControlArray<Label> 移除;
    };
    CategoryRows 列[10];
    ControlArray<Label> 開頭說明;
    ControlArray<Label> 設備說明;
    ControlArray<PictureBox> 共計框;
    ControlArray<Image> 結束寬;
    TextBox* 修改設備;

    // Catalogue entries by category (名稱, 金額, 數量, 備註, 累積費用, stored total) and their counts.
    std::vector<TextTable> 設備目錄;
    int 設備目錄筆數[10] = {};
    // Rows by category; their counts are the port's 設備明細筆數.
    std::vector<TextTable> 設備明細;
    TextTable 移除暫存;

    OneShotTimer 讀取設備檔案;
    OneShotTimer 排列設備清單;
    OneShotTimer 設備合計;

    void 表格排列();
    void 第二列();

    // The row controls of category k as the cost-row machinery sees them.
    const CostRowControls& rowsOf(int k) const { return rows_[k]; }

private:
    void buildCatalogueArea();
    void buildLists();
    void buildTables();
    void buildTotalsBar();
    void buildRowTemplates(int k);
    void connectHandlers();

    // The catalogue area (opening, closing, modes, saving, deleting).
    void openCatalogueArea();
    void closeCatalogueArea();
    void chooseCategory(int i);
    void saveEntry();
    void deleteEntry();
    bool modifyMode() const;

    // The catalogue read and the lists.
    void readCatalogue();
    void fillLists();
    void listClicked(int k);
    void addRowFromEntry(int k, int entry);
    void chooseEntryToModify(int k, int entry);

    // The rows.
    void removeRow(int k, int i);
    void openRemarkEditor(int k, int i);
    void remarkChanged();
    void remarkKey(int& key);
    void includeClicked(int k, int i);
    void numericCellClicked(int k, int i, bool price);
    void createRow(int k, int i);
    void totals();

    QString catalogueFile() const;
    WindowPort& window_;
    LayoutServices& layout_;
    Timers& timers_;
    BasicPort& basic_;
    KeypadPort& keypad_;
    EquipmentPort& port_;
    std::array<CostRowControls, 10> rows_;
    // The row the remark editor was opened on: typing goes there whatever else sets 編輯列.
    int remarkRow_ = -1;
    // The entry chosen in modify mode, kept here so that a click in another list cannot turn the
    // save onto another entry.
    int chosenEntry_ = -1;
};
