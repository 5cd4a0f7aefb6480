#pragma once

#include "ControlArray.h"
#include "Controls.h"

struct BasicPort;
struct EquipmentPort;
struct KeypadPort;
struct LayoutServices;
struct MaterialsPort;
struct TargetCode;
struct Timers;
struct WindowPort;

// The on-screen keypad 數字框 that every amount and quantity cell opens: its fourteen keys
// 數字按鈕 with their lit and pressed looks, the placement under the cell, the editing keys and
// the confirm that turns the text into a number and starts the owning table's totals.
class Keypad {
public:
    // What the keypad reaches: the work area it stands in and the picture store, the scroll range
    // it widens, the totals timers its confirm starts, its own port (which the opening cell fills
    // in), and the cells it edits with the frames it places itself under.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        KeypadPort& keypad;
        const BasicPort& basic;
        const EquipmentPort& equipment;
        const MaterialsPort& materials;
    };
    explicit Keypad(const Ports& ports);

    // Shows the keypad in front and places it below the cell named by 輸入目標 and 編輯列, which
    // from now on is the cell that its keys edit.
    void 數字框位置();

    PictureBox* 數字框;
    ControlArray<Label> 數字按鈕;

private:
    void build();
    void keyMove(int i);
    void backgroundMove();
    void keyDown(int i);
    void keyUp(int i);
    void edit(int key);
    void confirm();
    void deriveBasicCells(const TargetCode& t);

    void drawFrame(int i, bool pressed);
    const TargetCode* target() const;
    ControlArray<Label>* arrayOf(const TargetCode& t) const;
    Label* cellUnderEdit() const;

    Ports p_;
};
