#pragma once

#include "BasicCellEditing.h"
#include "BasicExpenses.h"
#include "PremisesPanel.h"
#include "StaffPanel.h"
#include "UtilitiesPanel.h"
#include "QtPrinting.h"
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

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Option buttons and check boxes take a click on their mark, at their left end.
    static void tick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // As the window system delivers a double click: press, release, then the double click in
    // place of the second press, and its release.
    static void doubleClick(QWidget* w)
    {
        const QPoint p = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &twice);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
    // Key by key, as typed; a character beyond ASCII comes as the text of its key, the way the
    // keyboard layout or the input method's direct keys deliver it.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Writes a cell's caption and ticks its include box, as a loaded analysis would.
    void count(ControlArray<Label>* cells, int index, int box, const QString& value)
    {
        cells->at(index)->setCaption(value);
        shell->基本勾選->at(box)->setValue(1);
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
