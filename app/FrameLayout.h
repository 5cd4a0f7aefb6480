#pragma once

struct Shell;

// The procedures that stack the frames in the work area, border them and keep the work area
// and its scroll bar in step with them. They keep nothing between calls.
class FrameLayout {
public:
    explicit FrameLayout(Shell& shell);

    void 外框排列();
    void 外框重繪();
    void 基本框排列位置();
    void 總計框排列位置();

private:
    void fitWorkArea();
    Shell& s_;
};
