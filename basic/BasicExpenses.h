#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "Timer.h"

#include <memory>

struct BasicPort;
struct EquipmentPort;
struct KeypadPort;
struct LayoutServices;
struct Timers;
struct WindowPort;
class BasicCellEditing;
class PremisesPanel;
class StaffPanel;
class UtilitiesPanel;

// The basic running expenses: premises, utilities and staff, their table and totals, and the
// registry of category words that every catalogue write goes through.
class BasicExpenses {
public:
    // What the basic frame reaches: the work area, the folder and the services; the frame layout
    // it calls after a change of size; the timers (its own, which it registers, and the summary);
    // its own port, which it fills; the keypad its amount cells open; and the equipment frame
    // that its "完成設定" opens.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        BasicPort& basic;
        KeypadPort& keypad;
        const EquipmentPort& equipment;
    };
    explicit BasicExpenses(const Ports& ports);
    ~BasicExpenses();

    PictureBox* 基本開銷;
    PictureBox* 基本統計框;
    ControlArray<Label> 基本共計;
    CommandButton* 基本完成;
    ControlArray<CheckBox> 基本勾選;
    OneShotTimer 基本總計算;

    std::unique_ptr<PremisesPanel> premises;
    std::unique_ptr<UtilitiesPanel> utilities;
    std::unique_ptr<StaffPanel> staff;
    std::unique_ptr<BasicCellEditing> editing;

    void 基本表格排列();
    void 增加種類(const QString& word);

private:
    void buildFrame();
    void runTotals();
    void openEquipment();
    void publish();

    Ports p_;
};
