#pragma once

#include <QString>

// What the sheet reads of the window, read-only, by the controls' own names (the names in backticks
// in the window's description, e.g. "工具名稱", "基本勾選", "總結說明", "房租表格", "設備明細筆數",
// "預估金額", "回收期限", "成本總計"). index -1 means a single control, not an array element.
// A control or element that does not exist gives "" / false / 0 (the sheet then skips the step).
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual QString caption(const QString& name, int index = -1) const = 0; // label caption, text box/combo text
    virtual bool ticked(const QString& name, int index = -1) const = 0;     // check box value 1 / option chosen
    virtual bool visible(const QString& name, int index = -1) const = 0;    // the control's own visible flag
    virtual int count(const QString& name,
                      int index = -1) const = 0; // row counts: "設備明細筆數"(k), "材料明細筆數", "商品明細筆數"
};
