#pragma once

#include "BasicCellEditing.h"
#include "BasicExpenses.h"
#include "Numbers.h"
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

    // Writes a cell of the analysis, which the cell then shows.
    void setCellText(const ControlArray<Label>* cells, int index, const QString& text)
    {
        const std::pair<const ControlArray<Label>*, BasicArray> arrays[] = {
            {shell->基本租金, BasicArray::基本租金}, {shell->使用電費, BasicArray::使用電費},
            {shell->使用水費, BasicArray::使用水費}, {shell->員工費用, BasicArray::員工費用},
            {shell->包吃費, BasicArray::包吃費},     {shell->包住費, BasicArray::包住費},
            {shell->住宿開銷, BasicArray::住宿開銷},
        };
        for (const auto& [array, home] : arrays)
            if (array == cells)
                window->document.setBasicCell(home, index, text);
    }
    // Writes a cell and ticks its include box, as a loaded analysis would.
    void count(ControlArray<Label>* cells, int index, int box, const QString& value)
    {
        setCellText(cells, index, value);
        shell->基本勾選->at(box)->setValue(1);
    }
    // A table shown in place of its panel's inputs covers the panel to the pixel, so nothing of
    // them shows along its edges.
    static bool coversItsPanel(const PictureBox* table)
    {
        return table->QWidget::geometry().contains(table->parentWidget()->rect());
    }
    QString totalCaption(int i) const { return shell->基本共計->at(i)->caption(); }
    // The basic monthly total the summary adds, as of the last run of the basic totals.
    QString publishedTotal() const { return plainText(window->document.figures().basicPublished); }

    BasicExpenses* basic = nullptr;
    PremisesPanel* premises = nullptr;
    UtilitiesPanel* utilities = nullptr;
    StaffPanel* staff = nullptr;
    TextBox* editor = nullptr;
    int keypadCalls = 0;
};
