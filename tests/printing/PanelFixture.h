#pragma once

#include "PrintPanel.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QMouseEvent>

// The real window with its print panel, driven through the panel's own controls.
class PanelFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open();
        panel = window->printing.get();
    }

    // Press and release on a function button of the panel, as the mouse does.
    void pressButton(int k)
    {
        Image* b = panel->列印功能(k);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    }
    void openPanel() { pressButton(0); }
    void choose(int paper, int orientation)
    {
        tick(panel->紙張大小(paper));
        click(panel->列印方向(orientation));
    }

    // A mouse event with exactly these buttons held, at a pixel position within w.
    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Grabs anchor k at `grab` (pixels within it), moves the mouse by `by` pixels with `held`
    // down, and lets go.
    void drag(int k, QPoint grab, QPoint by, Qt::MouseButtons held = Qt::LeftButton)
    {
        Image* a = panel->列印位置(k);
        const Qt::MouseButton first = held & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
        mouse(a, QEvent::MouseButtonPress, grab, first, held);
        // Each move is within the image where it stands now, as the window system reports it.
        mouse(a, QEvent::MouseMove, grab + by, Qt::NoButton, held);
        mouse(a, QEvent::MouseButtonRelease, grab + by, first, held & ~first);
    }

    PrintPanel* panel = nullptr;
};
