#pragma once

#include "BasicExpenses.h"
#include "Equipment.h"
#include "InvestmentSummary.h"
#include "Keypad.h"
#include "PremisesPanel.h"
#include "StartWindow.h"
#include "TargetCodes.h"
#include "WindowFixture.h"

#include <QTest>

// The real window with a new analysis begun as a user begins it, through the real frames, the
// keypad and the totals, driven by the mouse and the keyboard.
class NewAnalysis : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        window->模擬分析->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->模擬分析));
    }
    void startNewAnalysis()
    {
        Image* button = window->start->讀檔方式(0);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    // A new analysis with the equipment frame and its catalogue area open, the lists read from
    // the catalogue file of these lines.
    Equipment* openEquipmentCatalogue(const QStringList& catalogueLines)
    {
        writeCatalogue(catalogueLines);
        startNewAnalysis();
        window->basic->基本完成->press();
        runTimers();
        Equipment* equipment = window->equipment.get();
        equipment->設備功能->press();
        runTimers();
        return equipment;
    }
    // A shop rented by the month, saved, then chosen from the site list: the rent table shows.
    void rentAShop(const QString& monthlyRent)
    {
        PremisesPanel* premises = window->basic->premises.get();
        click(premises->場地設定(0));
        tick(premises->門面需求(1));
        tick(premises->營業處(0));
        tick(premises->收租方式(0));
        type(premises->門面租金, monthlyRent);
        click(premises->門面確定);
        runTimers();
        ListBox* sites = premises->場地清單;
        ASSERT_EQ(sites->lineCount(), 2);
        QTest::mouseClick(sites->viewport(), Qt::LeftButton, {}, sites->visualItemRect(sites->item(1)).center());
        runTimers();
        ASSERT_TRUE(shell->房租表格->visible());
    }
    // Digits, "." and "=" (confirm) on the open keypad, each pressed and released on its key.
    void keys(const QString& sequence)
    {
        for (QChar c : sequence) {
            const int i = c == u'=' ? keys::kConfirm : c == u'.' ? keys::kPoint : c.digitValue();
            Label* key = window->keypad->數字按鈕(i);
            QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
            QTest::mouseRelease(key, Qt::LeftButton, {}, key->rect().center());
        }
    }
    QString caption(ControlArray<Label>* cells, int i) const { return cells->at(i)->caption(); }
};
