#pragma once

#include "Timer.h"

// The timers every subsystem may start, registered by their owners; switching one on that is
// absent does nothing.
struct Timers {
    OneShotTimer* 總結合計 = nullptr;   // app: the summary
    OneShotTimer* 基本總計算 = nullptr; // basic
    OneShotTimer* 設備合計 = nullptr;   // equipment
    OneShotTimer* 材料合計 = nullptr;   // materials
    OneShotTimer* 格寬自調1 = nullptr;  // app: remark width fitting of the equipment tables
    OneShotTimer* 格寬自調2 = nullptr;  // app: remark width fitting of materials and goods
};
