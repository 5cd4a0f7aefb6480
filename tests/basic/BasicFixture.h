#pragma once

#include "BasicCellEditing.h"
#include "BasicExpenses.h"
#include "PremisesPanel.h"
#include "QtPrinting.h"
#include "StaffPanel.h"
#include "UtilitiesPanel.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The main window with its basic frame shown, driven through the controls' own events. The
// keypad is not part of it: its placement service only counts the calls.
class BasicWindow : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        basic = window->basic.get();
        premises = basic->premises.get();
        utilities = basic->utilities.get();
        staff = basic->staff.get();
        editor = basic->editing->修改基本;
        shell->數字框位置 = [this] { ++keypadCalls; };
        shell->基本開銷->move(240, 720);
        shell->基本開銷->show();
        window->模擬分析->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->模擬分析));
    }

    // Writes a cell's caption and ticks its include box, as a loaded analysis would.
    void count(ControlArray<Label>* cells, int index, int box, const QString& value)
    {
        cells->at(index)->setCaption(value);
        shell->基本勾選->at(box)->setValue(1);
    }
    // A table shown in place of its panel's inputs covers the panel to the pixel, so nothing of
    // them shows along its edges.
    static bool coversItsPanel(const PictureBox* table)
    {
        return table->QWidget::geometry().contains(table->parentWidget()->rect());
    }
    QString totalCaption(int i) const { return shell->基本共計->at(i)->caption(); }
    QString totalTag() const { return shell->基本共計->at(0)->tag(); }

    BasicExpenses* basic = nullptr;
    PremisesPanel* premises = nullptr;
    UtilitiesPanel* utilities = nullptr;
    StaffPanel* staff = nullptr;
    TextBox* editor = nullptr;
    int keypadCalls = 0;
};
