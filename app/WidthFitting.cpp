/*
 * Fits the remark column of the equipment tables, and those of the materials and goods tables, to
 * their widest text. Two one-shot timers drive it: the constructor publishes their addresses in
 * the ports, and whoever switches one on sets off a pass. A pass collects a column's header,
 * remarks, check boxes and remove marks, measures the texts, lays the column out, then widens the
 * panel and, if needed, its frame. Both passes share one hidden measuring label and one cache of
 * text widths.
 */
#include "WidthFitting.h"

#include "Numbers.h"

#include "WindowPort.h"
#include "LayoutServices.h"
#include "Timers.h"
#include "EquipmentPort.h"
#include "MaterialsPort.h"
#include "ShellCalls.h"
#include <QFontMetricsF>
#include <optional>

namespace {

Label* labelAt(ControlArray<Label>* array, int i) { return array ? array->at(i) : nullptr; }

// The three lists stay parallel: a row without a remark is left out of all of them, while a
// missing check box or mark is kept as null, so index i means the same row throughout.
void addRows(WidthFitting::Column& column, ControlArray<Label>* remarks, ControlArray<CheckBox>* boxes,
             ControlArray<Label>* marks, int count)
{
    if (!remarks)
        return;
    for (int i = 0; i < count; ++i) {
        Label* remark = remarks->at(i);
        if (!remark)
            continue;
        column.remarks.push_back(remark);
        column.boxes.push_back(boxes ? boxes->at(i) : nullptr);
        column.marks.push_back(marks ? marks->at(i) : nullptr);
    }
}

// A panel that grew takes its frame with it, so nothing at its right edge is cut off.
void growFrameTo(PictureBox* frame, const PictureBox* panel)
{
    // The frame is only ever widened here; a narrower panel leaves it as it was.
    if (frame && panel && panel->left() + panel->width() > frame->width())
        frame->setWidth(panel->left() + panel->width());
}

} // namespace

WidthFitting::WidthFitting(const Ports& ports) : 格字寬調(new Label(ports.window.限制範圍)), p_(ports)
{
    // Measures as a remark cell shows its text: same font, border and alignment.
    格字寬調->setFontFace(QStringLiteral("新細明體"), 9.75);
    格字寬調->setBorder(true);
    格字寬調->setAutoSize(true);
    格字寬調->setCaption(QStringLiteral("備註"));
    格字寬調->hide();
    格寬自調1.onTimer = [this] { fitEquipment(); };
    格寬自調2.onTimer = [this] { fitMaterials(); };
    // The ports now point into this object, so they may be used only while it lives.
    p_.timers.格寬自調1 = &格寬自調1;
    p_.timers.格寬自調2 = &格寬自調2;
}

float WidthFitting::measure(const Column& column)
{
    const QFont font = 格字寬調->font();
    // Cached widths hold for one font only, so a font change empties the cache; the size limit
    // keeps edited remarks from piling up without end.
    if (font != measuredFont_ || widths_.size() > 20000) {
        widths_.clear();
        measuredFont_ = font;
    }
    const QFontMetricsF metrics(font);
    // Kept in a 32-bit whole number: no remark is too wide to be measured.
    int widest = 0;
    std::optional<QString> last;
    const auto take = [&](const QString& text) {
        auto known = widths_.constFind(text);
        if (known == widths_.cend())
            known = widths_.insert(text, toInt32HalfEven(格字寬調->fittedWidth(text, metrics)));
        if (*known > widest)
            widest = *known;
        last = text;
    };
    // The header counts too, so the column never gets narrower than its own title. A widest text
    // of 1000 gives a column of 1120.
    if (column.header)
        take(column.header->caption());
    for (Label* remark : column.remarks)
        take(remark->caption());
    // The measuring label ends with the last text measured, as if each had been given to it.
    if (last)
        格字寬調->setCaption(*last);
    return static_cast<float>(widest + 120);
}

void WidthFitting::layOut(const Column& column, float width)
{
    // Most fittings change nothing; a widget is only touched when it has to move or grow.
    const auto setWidth = [](Control* c, float w) {
        if (c->width() != w)
            c->setWidth(w);
    };
    const auto setLeft = [](Control* c, float l) {
        if (c->left() != l)
            c->setLeft(l);
    };
    if (column.header)
        setWidth(column.header, width);
    for (size_t i = 0; i < column.remarks.size(); ++i) {
        Label* remark = column.remarks[i];
        setWidth(remark, width);
        CheckBox* box = column.boxes[i];
        if (!box)
            continue;
        // Uses the width just set: a remark at 3000 that is 1120 wide puts its box at 4180, and
        // the mark follows at the box's right edge.
        setLeft(box, remark->left() + remark->width() + 60);
        if (Label* mark = column.marks[i])
            setLeft(mark, box->left() + box->width());
    }
}

void WidthFitting::fitEquipment()
{
    Label* header = labelAt(p_.equipment.開頭說明, 4);
    // Any other tag skips the fitting, but the pass still ends in finish.
    if (parseLenient(格寬自調1.tag()) == 1 && header && p_.equipment.設備類) {
        Column column;
        column.header = header;
        // All ten categories go into one column, so their remarks share a single width.
        for (int k = 0; k < 10; ++k) {
            const EquipmentPort::EquipmentRows& rows = p_.equipment.設備列[k];
            addRows(column, rows.備註, rows.勾選, rows.移除, p_.equipment.設備明細筆數[k]);
        }
        layOut(column, measure(column));
        p_.equipment.設備類->setWidth(header->left() + header->width() + 620);
        // With the header ending at 6120 the panel is 6740 wide; a totals bar of 6700 needs 6820,
        // so the panel becomes 6940.
        if (PictureBox* bar = p_.equipment.共計框 ? p_.equipment.共計框->at(0) : nullptr; bar && bar->width() + 120 > p_.equipment.設備類->width())
            p_.equipment.設備類->setWidth(bar->width() + 240);
        growFrameTo(p_.equipment.增加設備框, p_.equipment.設備類);
    }
    finish(格寬自調1);
}

void WidthFitting::fitMaterials()
{
    if (parseLenient(格寬自調2.tag()) == 2 && p_.materials.材料類) {
        const auto shown = [this](int i) {
            const Label* l = labelAt(p_.materials.materials.開頭說明, i);
            return l && l->visible();
        };
        Label* materialsHeader = labelAt(p_.materials.materials.開頭說明, 14);
        Label* goodsHeader = labelAt(p_.materials.materials.開頭說明, 26);
        // A value of 2 leaves the materials table out of this pass; the reset below makes that
        // hold for one pass only.
        if (p_.materials.排列範圍 != 2 && shown(10)) {
            Column column;
            column.header = materialsHeader;
            addRows(column, p_.materials.材料備註, p_.materials.材料勾選, p_.materials.材料移除, p_.materials.材料明細筆數);
            layOut(column, measure(column));
        }
        p_.materials.排列範圍 = 0;
        if (shown(20)) {
            Column column;
            column.header = goodsHeader;
            addRows(column, p_.materials.商品備註, p_.materials.商品勾選, p_.materials.商品移除, p_.materials.商品明細筆數);
            layOut(column, measure(column));
        }
        if (materialsHeader || goodsHeader) {
            // A missing header counts as 0, so the panel follows the table that reaches further
            // right.
            const auto edge = [](const Label* h) { return h ? h->left() + h->width() + 620 : 0.0f; };
            const float m = edge(materialsHeader);
            const float g = edge(goodsHeader);
            p_.materials.材料類->setWidth(m >= g ? m : g);
        }
        if (PictureBox* bar = p_.materials.materials.共計框 ? p_.materials.materials.共計框->at(1) : nullptr;
            bar && bar->width() + 360 > p_.materials.材料類->width())
            p_.materials.材料類->setWidth(bar->width() + 360);
        growFrameTo(p_.materials.增加材料框, p_.materials.材料類);
    }
    finish(格寬自調2);
}

void WidthFitting::finish(OneShotTimer& timer)
{
    // Switching off comes last, so the timer ends the pass off even if one of these calls switched
    // it on.
    ShellCalls::call(p_.layout.外框重繪);
    ShellCalls::call(p_.layout.外框排列);
    timer.switchOff();
}
