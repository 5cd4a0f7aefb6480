#include "Keypad.h"

#include "BasicPort.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "KeypadText.h"
#include "LayoutServices.h"
#include "MaterialsPort.h"
#include "Numbers.h"
#include "Pictures.h"
#include "ShellCalls.h"
#include "TargetCodes.h"
#include "Timers.h"
#include "WindowPort.h"

#include <vector>

namespace {

const QColor kLight(122, 144, 124);
const QColor kDark(57, 68, 114);

struct Zone {
    float left, top, width, height;
};

// The key zones over the face, by key: digits 0 to 9, confirm, point, backspace, clear. The
// confirm zone overlaps the right edges of keys 9, 6 and 3.
constexpr Zone kZones[keys::kCount] = {
    {90, 1260, 400, 375},   {90, 870, 400, 375},   {510, 870, 400, 375},  {930, 870, 400, 375},   {90, 480, 400, 375},
    {510, 480, 400, 375},   {960, 480, 405, 375},  {90, 90, 400, 375},    {510, 90, 400, 375},    {930, 90, 405, 375},
    {1320, 105, 405, 1155}, {510, 1260, 400, 375}, {930, 1260, 400, 375}, {1350, 1260, 400, 375},
};

Label* elementOf(ControlArray<Label>* cells, int i) { return cells ? cells->at(i) : nullptr; }

// The sum of one coordinate of every term, plus the gap; nothing when a term is missing.
std::optional<float> sumOf(const std::vector<const Control*>& terms, float (Control::*coordinate)() const,
                           float gap = 0)
{
    float sum = gap;
    for (const Control* c : terms) {
        if (!c)
            return std::nullopt;
        sum += (c->*coordinate)();
    }
    return sum;
}

using Ports = Keypad::Ports;
using Cells = ControlArray<Label>* (*)(const Ports&, int category);
using Frames = std::vector<const Control*> (*)(const Ports&);
using Headers = ControlArray<Label>* (*)(const Ports&);

// How the keypad finds a column's cells and stands below them. The Top is the Tops of the frames
// down to the row, the row's cell (of `rowCell`, which need not be the edited column) and the
// gap; the Left only the outer container's Left and the column's, taken from a header of
// 開頭說明 or from the row's cell of `leftCell`, not the frames and panels between them.
struct ColumnView {
    CellColumn column;
    Cells cells;
    Frames topFrames;
    Cells rowCell;
    float gap;
    Frames leftFrames;
    Headers headers;
    int header; // of headers; -1: the column's Left is that of the row's cell of leftCell
    Cells leftCell;
};

std::vector<const Control*> equipmentDown(const Ports& p) { return {p.equipment.增加設備框, p.equipment.設備類}; }
std::vector<const Control*> equipmentAcross(const Ports& p) { return {p.equipment.設備類}; }
std::vector<const Control*> materialsDown(const Ports& p) { return {p.materials.增加材料框, p.materials.材料類}; }
std::vector<const Control*> materialsAcross(const Ports& p) { return {p.materials.材料類}; }
std::vector<const Control*> premisesDown(const Ports& p)
{
    return {p.basic.基本開銷, p.basic.門面窗, p.basic.房租表格};
}
std::vector<const Control*> utilitiesDown(const Ports& p)
{
    return {p.basic.基本開銷, p.basic.電費窗, p.basic.水電表格};
}
std::vector<const Control*> staffDown(const Ports& p) { return {p.basic.基本開銷, p.basic.員工窗, p.basic.員工表格}; }
std::vector<const Control*> basicAcross(const Ports& p) { return {p.basic.基本開銷}; }

ControlArray<Label>* equipmentHeaders(const Ports& p) { return p.equipment.開頭說明; }
ControlArray<Label>* materialsHeaders(const Ports& p) { return p.materials.materials.開頭說明; }
ControlArray<Label>* noHeaders(const Ports&) { return nullptr; }
ControlArray<Label>* none(const Ports&, int) { return nullptr; }

const ColumnView kColumns[] = {
    {CellColumn::EquipmentQuantity, [](const Ports& p, int k) { return p.equipment.設備列[k].數量; }, equipmentDown,
     [](const Ports& p, int k) { return p.equipment.設備列[k].名稱; }, 240, equipmentAcross, equipmentHeaders, 2, none},
    {CellColumn::EquipmentAmount, [](const Ports& p, int k) { return p.equipment.設備列[k].金額; }, equipmentDown,
     [](const Ports& p, int k) { return p.equipment.設備列[k].名稱; }, 240, equipmentAcross, equipmentHeaders, 1, none},
    {CellColumn::MaterialAmount, [](const Ports& p, int) { return p.materials.材料金額; }, materialsDown,
     [](const Ports& p, int) { return p.materials.材料金額; }, 240, materialsAcross, materialsHeaders, 11, none},
    {CellColumn::MaterialQuantity, [](const Ports& p, int) { return p.materials.材料數量; }, materialsDown,
     [](const Ports& p, int) { return p.materials.材料金額; }, 240, materialsAcross, materialsHeaders, 12, none},
    {CellColumn::GoodsAmount, [](const Ports& p, int) { return p.materials.商品金額; }, materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; }, 240, materialsAcross, materialsHeaders, 21, none},
    {CellColumn::GoodsQuantity, [](const Ports& p, int) { return p.materials.商品數量; }, materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; }, 240, materialsAcross, materialsHeaders, 22, none},
    {CellColumn::GoodsPrice, [](const Ports& p, int) { return p.materials.商品售價; }, materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; }, 240, materialsAcross, materialsHeaders, 24, none},
    {CellColumn::Rent, [](const Ports& p, int) { return p.basic.基本租金; }, premisesDown,
     [](const Ports& p, int) { return p.basic.基本租金; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.基本租金; }},
    {CellColumn::Electricity, [](const Ports& p, int) { return p.basic.使用電費; }, utilitiesDown,
     [](const Ports& p, int) { return p.basic.使用電費; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.使用電費; }},
    {CellColumn::Water, [](const Ports& p, int) { return p.basic.使用水費; }, utilitiesDown,
     [](const Ports& p, int) { return p.basic.使用水費; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.使用電費; }},
    {CellColumn::Staff, [](const Ports& p, int) { return p.basic.員工費用; }, staffDown,
     [](const Ports& p, int) { return p.basic.員工費用; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.員工費用; }},
    {CellColumn::Lodging, [](const Ports& p, int) { return p.basic.包住費; }, staffDown,
     [](const Ports& p, int) { return p.basic.包住費; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.說明項目C; }},
    {CellColumn::LodgingCosts, [](const Ports& p, int) { return p.basic.住宿開銷; }, staffDown,
     [](const Ports& p, int) { return p.basic.住宿開銷; }, 300, basicAcross, noHeaders, -1,
     [](const Ports& p, int) { return p.basic.說明項目C; }},
};

const ColumnView* viewOf(CellColumn column)
{
    for (const ColumnView& v : kColumns)
        if (v.column == column)
            return &v;
    return nullptr;
}

} // namespace

Keypad::Keypad(const Ports& ports) : 數字框(new PictureBox(ports.window.限制範圍)), 數字按鈕(數字框), p_(ports)
{
    build();
    p_.keypad.數字框 = 數字框;
    p_.keypad.數字框位置 = [this] { 數字框位置(); };
}

void Keypad::build()
{
    const QString face = QStringLiteral("數字框圖");
    if (p_.window.圖庫)
        p_.window.圖庫->addFile(face, pictures::kKeypad);
    數字框->setPictureFile(pictures::kKeypad);
    數字框->place(0, 0, 1860, 1725);
    數字框->hide();

    for (int i = 0; i < keys::kCount; ++i) {
        Label* key = 數字按鈕.load(i);
        key->place(kZones[i].left, kZones[i].top, kZones[i].width, kZones[i].height);
        key->setTransparent(true);
        key->setTag(QStringLiteral("0"));
        key->show();
    }
    數字按鈕(keys::kClear)->setToolTip(QStringLiteral("清除"));
    // Where the confirm key overlaps keys 9, 6 and 3, the pointer is on the confirm key.
    數字按鈕(keys::kConfirm)->bringToFront();

    數字框->onMouseMove = [this](const MouseArgs&) { backgroundMove(); };
    數字按鈕.onMouseMove = [this](int i, const MouseArgs&) { keyMove(i); };
    數字按鈕.onMouseDown = [this](int i, const MouseArgs&) { keyDown(i); };
    數字按鈕.onMouseUp = [this](int i, const MouseArgs&) { keyUp(i); };
}

void Keypad::數字框位置()
{
    KeypadPort& k = p_.keypad;
    const TargetCode* t = findTargetCode(k.輸入目標);
    if (!t)
        return;
    k.數字框目標 = t->code;
    k.數字框列 = k.編輯列;

    // A keypad opened afresh shows no key's look from its last use.
    if (!數字框->visible())
        數字框->clearDrawing();
    數字框->show();
    數字框->bringToFront();
    if (const ColumnView* v = viewOf(t->column)) {
        const int row = k.數字框列;
        std::vector<const Control*> down = v->topFrames(p_);
        down.push_back(elementOf(v->rowCell(p_, t->category), row));
        if (const auto top = sumOf(down, &Control::top, v->gap))
            數字框->setTop(*top);
        std::vector<const Control*> across = v->leftFrames(p_);
        across.push_back(v->header >= 0 ? elementOf(v->headers(p_), v->header)
                                        : elementOf(v->leftCell(p_, t->category), row));
        if (const auto left = sumOf(across, &Control::left))
            數字框->setLeft(*left);
    }
    ShellCalls::call(p_.layout.範圍調整);
}

// ---------------------------------------------------------------------------------- key looks

void Keypad::keyMove(int i)
{
    if (i == keys::kPoint) {
        const TargetCode* t = target();
        if (!t || !t->takesPoint)
            return;
    }
    Label* key = 數字按鈕(i);
    if (parseLenient(key->tag()) != 0)
        return;
    數字框->clearDrawing();
    drawFrame(i, false);
    key->setTag(QStringLiteral("1"));
}

void Keypad::backgroundMove()
{
    數字框->clearDrawing();
    for (int i = 0; i < keys::kCount; ++i)
        數字按鈕(i)->setTag(QStringLiteral("0"));
}

void Keypad::keyDown(int i)
{
    if (parseLenient(數字按鈕(i)->tag()) == 1)
        drawFrame(i, true);
}

// Lit: light along the top and left, dark along the right and bottom; pressed the other way round.
void Keypad::drawFrame(int i, bool pressed)
{
    const Zone& z = kZones[i];
    const QColor& topLeft = pressed ? kDark : kLight;
    const QColor& bottomRight = pressed ? kLight : kDark;
    const float l = z.left, t = z.top, r = z.left + z.width, b = z.top + z.height;
    數字框->drawLine(l, t, r, t, topLeft);
    數字框->drawLine(l, b, l, t, topLeft);
    數字框->drawLine(r, t, r, b, bottomRight);
    數字框->drawLine(r, b, l, b, bottomRight);
}

// ---------------------------------------------------------------------------------- the keys

void Keypad::keyUp(int i)
{
    if (i == keys::kConfirm)
        confirm();
    else
        edit(i);
    for (int k = 0; k < keys::kCount; ++k)
        數字按鈕(k)->setTag(QStringLiteral("0"));
}

void Keypad::edit(int key)
{
    const TargetCode* t = target();
    Label* cell = cellUnderEdit();
    if (!t || !cell)
        return;
    if (key == keys::kBackspace)
        數字框->setTag(cell->caption());
    if (const auto text = editedText(cell->caption(), key, *t))
        cell->setCaption(*text);
}

void Keypad::confirm()
{
    if (const TargetCode* t = target()) {
        if (Label* cell = cellUnderEdit())
            if (const auto text = normalisedText(cell->caption()))
                cell->setCaption(*text);
        deriveBasicCells(*t);
        switch (t->timer) {
        case TotalsTimer::Equipment:
            ShellCalls::switchOn(p_.timers.設備合計);
            break;
        case TotalsTimer::Materials:
            ShellCalls::switchOn(p_.timers.材料合計);
            break;
        case TotalsTimer::Basic:
            ShellCalls::switchOn(p_.timers.基本總計算);
            break;
        }
    }
    數字框->hide();
}

void Keypad::deriveBasicCells(const TargetCode& t)
{
    ControlArray<Label>* cells = arrayOf(t);
    switch (t.rule) {
    case ConfirmRule::None:
        break;
    case ConfirmRule::MonthlyToDaily:
        if (Label* monthly = elementOf(cells, 1))
            if (Label* daily = elementOf(cells, 2))
                if (const auto text = dailyFromMonthly(monthly->caption()))
                    daily->setCaption(*text);
        break;
    case ConfirmRule::DailyToMonthly:
        if (Label* daily = elementOf(cells, 2))
            if (Label* monthly = elementOf(cells, 1))
                if (const auto text = monthlyFromDaily(daily->caption()))
                    monthly->setCaption(*text);
        break;
    case ConfirmRule::StaffProducts: {
        const BasicPort& b = p_.basic;
        StaffCells texts;
        for (int e = 1; e <= 7; ++e)
            if (Label* c = elementOf(b.員工費用, e))
                texts.員工費用[e] = c->caption();
        for (int e = 1; e <= 2; ++e)
            if (Label* c = elementOf(b.包吃費, e))
                texts.包吃費[e] = c->caption();
        applyStaffProducts(texts);
        for (int e : {3, 6, 7})
            if (Label* c = elementOf(b.員工費用, e))
                c->setCaption(*texts.員工費用[e]);
        for (int e : {2, 1})
            if (Label* c = elementOf(b.包吃費, e))
                c->setCaption(*texts.包吃費[e]);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------- the cell

const TargetCode* Keypad::target() const { return findTargetCode(p_.keypad.數字框目標); }

ControlArray<Label>* Keypad::arrayOf(const TargetCode& t) const
{
    const ColumnView* v = viewOf(t.column);
    return v ? v->cells(p_, t.category) : nullptr;
}

Label* Keypad::cellUnderEdit() const
{
    const TargetCode* t = target();
    return t ? elementOf(arrayOf(*t), p_.keypad.數字框列) : nullptr;
}
