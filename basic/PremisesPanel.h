#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "PremisesLines.h"
#include "Timer.h"

struct BasicPort;
struct Timers;
struct WindowPort;

// The premises panel 門面窗: stall, shop or neither, rented or owned, the rent and the address;
// its confirm stores the premises as a catalogue line, and the list of stored premises fills the
// rent table 房租表格 with the chosen one.
class PremisesPanel {
public:
    // Reaches the folder, the services and the window, the frame's stacking and the category
    // registry, and the basic totals timer.
    PremisesPanel(const WindowPort& window, const BasicPort& basic, const Timers& timers, PictureBox* frame,
                  ControlArray<CheckBox>& 基本勾選);

    PictureBox* 門面窗;
    ControlArray<PictureBox> 選項欄;
    ControlArray<OptionButton> 收租方式;
    TextBox* 門面租金;
    TextBox* 押金;
    TextBox* 轉讓費;
    PictureBox* 房租表格;
    ControlArray<CommandButton> 場地設定;
    ControlArray<OptionButton> 營業處;
    ControlArray<OptionButton> 門面需求;
    CommandButton* 門面重設;
    PictureBox* 門面地址;
    TextBox* 房租備註;
    ControlArray<TextBox> 聯絡電話;
    TextBox* 地址資料;
    CommandButton* 門面確定;
    ListBox* 場地清單;
    ControlArray<Label> 說明項目A;
    ControlArray<Label> 基本租金;
    OneShotTimer 讀取場地檔案;

    // 場地資料表 and 場地筆數, rebuilt from the catalogue file by every run of 讀取場地檔案.
    SiteTable 場地資料;

    void 恢復房屋預設();
    void 加入場地清單();
    // The address panel, the rent mode and the rent, deposit and fee inputs, emptied and put away.
    void clearRentInputs();

private:
    void build();
    void buildTable(ControlArray<CheckBox>& 基本勾選);
    TextBox* textInput(QWidget* parent, float left, float top, float width, float height);
    void setOpenSize();
    void emptyRentCells();
    void clearNeed();
    void reloadListIfStored();

    void openOrModify(int index);
    void chooseNeed(int index);
    void chooseTenure(int index);
    void resetPanel();
    void confirmPremises();
    void readSites();
    void chooseListedSite();

    QString cataloguePath() const;
    const WindowPort& window_;
    const BasicPort& basic_;
    const Timers& timers_;
};
