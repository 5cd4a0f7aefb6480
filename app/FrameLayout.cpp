#include "FrameLayout.h"

#include "Numbers.h"
#include "WindowPort.h"
#include "LayoutServices.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "MaterialsPort.h"
#include "KeypadPort.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {
const QColor kOuterBorder(0, 48, 166);
const QColor kInnerBorder(128, 128, 255);

void drawDoubleBorder(PictureBox* panel)
{
    const float w = panel->width();
    const float h = panel->height();
    panel->replaceDrawing({DrawStep{DrawStep::Box, 0, 0, w - 15, h - 15, kOuterBorder, {}, {}},
                           DrawStep{DrawStep::Box, 15, 15, w - 30, h - 30, kInnerBorder, {}, {}}});
}

float bottomOf(const Control* frame, const Control* panel) { return frame->top() + panel->top() + panel->height(); }
constexpr double kScrollStep = 120;

// The right and the bottom edge of what the frames shown in the work area show (the exit, which
// stands at the window's edge, is not a frame). A frame in the work area's own colour is seen
// only by what it holds: the adding frames keep the height they grew to when their catalogue
// area closes.
QPointF framesExtent(const PictureBox* workArea)
{
    QPointF extent;
    const auto take = [&extent](double right, double bottom) {
        extent = QPointF(std::max(extent.x(), right), std::max(extent.y(), bottom));
    };
    for (QObject* child : workArea->children()) {
        const auto* frame = dynamic_cast<const PictureBox*>(child);
        if (!frame || !frame->visible())
            continue;
        if (frame->backColor() != workArea->backColor()) {
            take(frame->left() + frame->width(), frame->top() + frame->height());
            continue;
        }
        for (QObject* inner : frame->children())
            if (const auto* c = dynamic_cast<const Control*>(inner); c && c->visible())
                take(frame->left() + c->left() + c->width(), frame->top() + c->top() + c->height());
    }
    return extent;
}

int stepsFor(double overflow)
{
    return overflow <= 0 ? 0 : static_cast<int>(std::ceil(overflow / kScrollStep));
}
} // namespace

float workAreaTopAt(int position) { return static_cast<float>(-kScrollStep * position); }
float workAreaLeftAt(int position) { return static_cast<float>(120 - kScrollStep * position); }

FrameLayout::FrameLayout(const Ports& ports) : p_(ports)
{
    p_.layout.外框排列 = [this] { 外框排列(); };
    p_.layout.外框重繪 = [this] { 外框重繪(); };
    p_.layout.基本框排列位置 = [this] { 基本框排列位置(); };
    p_.layout.總計框排列位置 = [this] { 總計框排列位置(); };
    p_.layout.範圍調整 = [this] { fitWorkArea(); };
    p_.layout.fitWorkAreaToWindow = [this](bool heightChanged) { fitWorkAreaToWindow(heightChanged); };
}

void FrameLayout::外框排列()
{
    PictureBox* 設備類 = p_.equipment.設備類;
    PictureBox* 增加材料框 = p_.materials.增加材料框;
    PictureBox* 材料類 = p_.materials.材料類;
    PictureBox* 總計框 = p_.window.總計框;
    PictureBox* 基本開銷 = p_.basic.基本開銷;

    if (增加材料框->visible()) {
        增加材料框->setTop(設備類->top() + 設備類->height() + 240);
        增加材料框->setLeft(設備類->left());
        基本開銷->bringToFront();
        總計框->setTop(材料類->height() + 增加材料框->top() + 材料類->top() + 120);
        總計框->setLeft(材料類->left() + 增加材料框->left() + 120);
        總計框->bringToFront();
    } else {
        總計框->setTop(設備類->top() + 設備類->height() + 240);
        總計框->setLeft(設備類->left() + 120);
        總計框->bringToFront();
        if (設備類->top() + 設備類->height() < 基本開銷->height())
            總計框->setTop(基本開銷->top() + 基本開銷->height() + 120);
    }

    if (設備類->top() + 設備類->height() > p_.equipment.增加設備框->height())
        p_.equipment.增加設備框->setHeight(設備類->height() + 設備類->top() + 240);
    if (材料類->top() + 材料類->height() > 增加材料框->height())
        增加材料框->setHeight(材料類->height() + 材料類->top() + 240);
    fitWorkArea();
    基本框排列位置();
}

// Grows the work area to hold the summary bar and the open keypad, then shows and ranges the
// scroll bars when the work area is taller than the window, or its frames reach past the window's
// right edge.
void FrameLayout::fitWorkArea()
{
    PictureBox* 限制範圍 = p_.window.限制範圍;
    ScrollBar* 上下調整 = p_.window.上下調整;
    ScrollBar* sideways = p_.window.sidewaysBar;
    float needed = p_.window.總計框->height() + p_.window.總計框->top() + 240;
    // The keypad opens below its cell wherever that is; its confirm key, the only way to close
    // it, must stay within scrolling reach.
    if (const PictureBox* 數字框 = p_.keypad.數字框; 數字框 && 數字框->visible())
        needed = std::max(needed, 數字框->top() + 數字框->height() + 240);
    if (needed > 限制範圍->height())
        限制範圍->setHeight(needed);

    // Sideways: a frame that reaches past the window's right edge can be scrolled into view, its
    // right edge and a margin as wide as the work area's Left to the left of the upright bar.
    // The frames that open out to the window end at its edge, as they were designed to.
    const float windowWidth = p_.window.模擬分析->widthTwips();
    const float right = static_cast<float>(framesExtent(限制範圍).x());
    if (right + 120 > 限制範圍->width())
        限制範圍->setWidth(right + 120);
    const auto sidewaysSteps = [&](bool uprightShown) {
        return stepsFor(120 + right + 120 - (windowWidth - (uprightShown ? 上下調整->width() : 0)));
    };
    const bool sidewaysShown = sideways && right > windowWidth;
    // The sideways bar covers the bottom of the window: what the summary bar's margin does not
    // leave free beneath it has to be scrolled to.
    const float windowHeight = p_.window.模擬分析->heightTwips() - (sidewaysShown ? sideways->height() : 0);
    const bool uprightShown =
        限制範圍->height() > p_.window.模擬分析->heightTwips() || (sidewaysShown && needed > windowHeight);
    float left = 120;
    if (sideways) {
        if (sidewaysShown) {
            sideways->move(0, p_.window.模擬分析->heightTwips() - sideways->height());
            sideways->setWidth(windowWidth - (uprightShown ? 上下調整->width() : 0));
            // Brought to the front once, when it comes: raised at every layout, the two bars
            // would change places and repaint what lies under them at every click.
            if (!sideways->visible()) {
                sideways->show();
                sideways->bringToFront();
            }
            sideways->setMax(std::max(1, sidewaysSteps(uprightShown)));
            left = workAreaLeftAt(sideways->value());
        } else {
            sideways->hide();
            sideways->setValue(0);
        }
    }

    if (uprightShown) {
        上下調整->setLeft(p_.window.模擬分析->widthTwips() - 上下調整->width());
        上下調整->setHeight(windowHeight);
        上下調整->show();
        上下調整->bringToFront();
        const qint32 g = toInt32HalfEven(限制範圍->height() - windowHeight);
        int maximum = 0;
        if (g >= 1)
            maximum = toInt32HalfEven((double(g) + 20) / kScrollStep);
        // A maximum below the position moves the position, which runs the bar's Change.
        上下調整->setMax(maximum);
        // The work area goes to the left edge and, unless the bar was never used, to the bar's
        // position, in one move: a move to the top and back would repaint the whole window.
        const float top = parseLenient(上下調整->tag()) != 0 ? workAreaTopAt(上下調整->value()) : 0;
        if (限制範圍->left() != left || 限制範圍->top() != top)
            限制範圍->move(left, top);
    } else {
        上下調整->hide();
        if (限制範圍->left() != left)
            限制範圍->setLeft(left);
    }
}

void FrameLayout::fitWorkAreaToWindow(bool heightChanged)
{
    PictureBox* 限制範圍 = p_.window.限制範圍;
    const float windowHeight = p_.window.模擬分析->heightTwips();
    const QPointF extent = framesExtent(限制範圍);
    // Only a new height of the window takes the work area down to its frames: a window made wider
    // and back leaves the window as it was.
    if (heightChanged)
        限制範圍->setHeight(extent.y() > windowHeight ? static_cast<float>(extent.y()) + 240 : windowHeight);
    限制範圍->setWidth(std::max(p_.window.模擬分析->widthTwips(), static_cast<float>(extent.x()) + 120));
    fitWorkArea();
}

void FrameLayout::外框重繪()
{
    if (p_.basic.基本開銷->visible())
        drawDoubleBorder(p_.basic.基本開銷);
    drawDoubleBorder(p_.equipment.設備類);
    if (p_.materials.增加材料框->visible())
        drawDoubleBorder(p_.materials.材料類);
}

void FrameLayout::基本框排列位置()
{
    PictureBox* 基本開銷 = p_.basic.基本開銷;
    PictureBox* 增加設備框 = p_.equipment.增加設備框;
    PictureBox* 設備類 = p_.equipment.設備類;
    PictureBox* 增加材料框 = p_.materials.增加材料框;
    PictureBox* 材料類 = p_.materials.材料類;

    基本開銷->bringToFront();
    基本開銷->setTop(增加設備框->top() + 設備類->top());
    if (!增加材料框->visible() && 增加設備框->visible()) {
        基本開銷->setLeft(增加設備框->left() + 設備類->left() + 設備類->width() + 120);
    } else if (增加材料框->visible()) {
        // A loaded analysis can show the materials frame without the equipment one; the basic
        // frame then stands right of the materials tables alone, never over them.
        const int materialsEdge = toInt16HalfEven(增加材料框->left() + 材料類->left() + 材料類->width() + 120);
        const int equipmentEdge = 增加設備框->visible()
                                      ? toInt16HalfEven(增加設備框->left() + 設備類->left() + 設備類->width() + 120)
                                      : materialsEdge;
        基本開銷->setLeft(float(materialsEdge > equipmentEdge ? materialsEdge : equipmentEdge));
        for (PictureBox* addWindow : {p_.materials.增加材料窗, p_.materials.增加商品窗}) {
            const float edge = 增加材料框->left() + addWindow->left() + addWindow->width() + 120;
            if (addWindow->visible() && edge > 基本開銷->left())
                基本開銷->setLeft(edge);
        }
    }
    總計框排列位置();
}

void FrameLayout::總計框排列位置()
{
    PictureBox* 總計框 = p_.window.總計框;
    const float equipmentBottom = bottomOf(p_.equipment.增加設備框, p_.equipment.設備類);
    const float materialsBottom = bottomOf(p_.materials.增加材料框, p_.materials.材料類);
    const float basicBottom = p_.basic.基本開銷->top() + p_.basic.基本開銷->height();

    if (!p_.materials.增加材料框->visible() && p_.equipment.增加設備框->visible() && p_.basic.基本開銷->visible()) {
        總計框->setTop(basicBottom >= equipmentBottom + 120 ? basicBottom + 120 : equipmentBottom + 120);
    } else if (p_.materials.增加材料框->visible()) {
        總計框->setTop(materialsBottom + 120);
        if (總計框->top() + 120 < basicBottom)
            總計框->setTop(basicBottom + 120);
    } else {
        return;
    }
    // The bar can end below what the work area was grown to; keep it within scrolling reach.
    if (總計框->height() + 總計框->top() + 240 > p_.window.限制範圍->height())
        fitWorkArea();
}
