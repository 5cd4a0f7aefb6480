#pragma once

#include "Keypad.h"
#include "StandInCells.h"
#include "StartWindow.h"
#include "TargetCodes.h"
#include "WindowFixture.h"

#include <QTest>
#include <memory>

// The real main window with stand-in cells for every keypad code, driven through the mouse.
class KeypadTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        // A new analysis, chosen on the start window as the user does.
        Image* newAnalysis = window->start->讀檔方式(0);
        QTest::mousePress(newAnalysis, Qt::LeftButton);
        QTest::mouseRelease(newAnalysis, Qt::LeftButton);
        cells = std::make_unique<StandInCells>(*shell, window->document);
    }
    void TearDown() override
    {
        cells.reset();
        WindowFixture::TearDown();
    }

    PictureBox* keypad() const { return shell->數字框; }
    Label* key(int i) const { return window->keypad->數字按鈕(i); }
    Label* cell(int code, int row = 0) const { return cells->cell(code, row); }
    QString text(int code, int row = 0) const { return cell(code, row)->caption(); }

    // Clicks the cell, as the user opens the keypad on it.
    void openOn(int code, int row = 0) { QTest::mouseClick(cell(code, row), Qt::LeftButton); }

    // Presses and releases key i where it is on the face.
    void press(int i, Qt::MouseButton button = Qt::LeftButton)
    {
        Label* k = key(i);
        const QPoint centre = k->rect().center();
        QTest::mousePress(k, button, {}, centre);
        QTest::mouseRelease(k, button, {}, centre);
    }

    // Types on the keypad: digits, "." the point, "<" backspace, "C" clear, "=" confirm.
    void type(const QString& keys)
    {
        for (QChar c : keys) {
            if (c.isDigit())
                press(c.digitValue());
            else if (c == u'.')
                press(keys::kPoint);
            else if (c == u'<')
                press(keys::kBackspace);
            else if (c == u'C')
                press(keys::kClear);
            else if (c == u'=')
                press(keys::kConfirm);
            else
                ADD_FAILURE() << "no key for " << QString(c).toStdString();
        }
    }

    // Moves the pointer to pixel (x, y) of the face; the window hands the move to what lies
    // there, the topmost key.
    void moveTo(int x, int y) { QTest::mouseMove(keypad(), QPoint(x, y)); }

    std::unique_ptr<StandInCells> cells;
};
