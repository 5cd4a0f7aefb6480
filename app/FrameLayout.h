#pragma once

struct WindowPort;
struct LayoutServices;
struct BasicPort;
struct EquipmentPort;
struct MaterialsPort;
struct KeypadPort;

// Where the work area stands at a position of its scroll bar: one step is 120 twips. Positions
// and the range are whole numbers of 32 bits, so every row of the fullest tables is in reach.
float workAreaTopAt(int position);
// Where the work area stands at a position of its sideways bar: 120 at the start, one step 120.
float workAreaLeftAt(int position);

// The procedures that stack the frames in the work area, border them and keep the work area
// and its scroll bar in step with them. They keep nothing between calls.
class FrameLayout {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        BasicPort& basic;
        EquipmentPort& equipment;
        MaterialsPort& materials;
        KeypadPort& keypad;
    };
    FrameLayout(const Ports& ports);

    void 外框排列();
    void 外框重繪();
    void 基本框排列位置();
    void 總計框排列位置();

private:
    void fitWorkArea();
    void fitWorkAreaToWindow(bool heightChanged);
    Ports p_;
};
