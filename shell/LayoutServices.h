#pragma once

#include <functional>

// Filled by app: laying the frames out again when a subsystem's frame changed size.
struct LayoutServices {
    std::function<void()> 外框排列;
    std::function<void()> 外框重繪;
    std::function<void()> 基本框排列位置;
    std::function<void()> 總計框排列位置;
    std::function<void()> 銀幕調整;
    // Grows the work area and ranges the scroll bar again so that the open keypad, which may
    // reach below the window, stays within scrolling reach.
    std::function<void()> 範圍調整;
    // After the window changed size: the work area holds its frames again and, when the height
    // changed, no more than them; its bars are ranged to the new size.
    std::function<void(bool heightChanged)> fitWorkAreaToWindow;

    // Where the catalogue area that is filling its lists puts the next one (equipment and
    // materials each set them before they place their lists).
    float 清單橫座標 = 0;
    float 清單縱座標 = 0;
};
