#include "Keypad.h"

#include "KeypadText.h"
#include "Numbers.h"
#include "Pictures.h"
#include "Shell.h"
#include "TargetCodes.h"

#include <initializer_list>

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
std::optional<float> sumOf(std::initializer_list<const Control*> terms, float (Control::*coordinate)() const,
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

// The header whose Left the keypad takes for a column of the materials and goods tables.
int headerOf(CellColumn column)
{
    switch (column) {
    case CellColumn::MaterialAmount:
        return 11;
    case CellColumn::MaterialQuantity:
        return 12;
    case CellColumn::GoodsAmount:
        return 21;
    case CellColumn::GoodsQuantity:
        return 22;
    case CellColumn::GoodsPrice:
        return 24;
    case CellColumn::EquipmentQuantity:
        return 2;
    case CellColumn::EquipmentAmount:
        return 1;
    default:
        return -1;
    }
}

} // namespace

Keypad::Keypad(Shell& shell) : 數字框(new PictureBox(shell.限制範圍)), 數字按鈕(數字框), s_(shell)
{
    build();
    s_.數字框 = 數字框;
    s_.數字框位置 = [this] { 數字框位置(); };
}

void Keypad::build()
{
    const QString face = QStringLiteral("數字框圖");
    if (s_.圖庫)
        s_.圖庫->addFile(face, pictures::kKeypad);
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
    const TargetCode* t = findTargetCode(s_.輸入目標);
    if (!t)
        return;
    s_.數字框目標 = t->code;
    s_.數字框列 = s_.編輯列;

    // A keypad opened afresh shows no key's look from its last use.
    if (!數字框->visible())
        數字框->clearDrawing();
    數字框->show();
    數字框->bringToFront();
    if (const auto top = placementTop(*t, s_.數字框列))
        數字框->setTop(*top);
    if (const auto left = placementLeft(*t, s_.數字框列))
        數字框->setLeft(*left);
    Shell::call(s_.範圍調整);
}

std::optional<float> Keypad::placementTop(const TargetCode& t, int row) const
{
    const auto top = &Control::top;
    switch (t.column) {
    case CellColumn::EquipmentQuantity:
    case CellColumn::EquipmentAmount:
        return sumOf({s_.增加設備框, s_.設備類, elementOf(s_.設備列[t.category].名稱, row)}, top, 240);
    case CellColumn::MaterialAmount:
    case CellColumn::MaterialQuantity:
        return sumOf({s_.增加材料框, s_.材料類, elementOf(s_.材料金額, row)}, top, 240);
    case CellColumn::GoodsAmount:
    case CellColumn::GoodsQuantity:
    case CellColumn::GoodsPrice:
        return sumOf({s_.增加材料框, s_.材料類, elementOf(s_.商品數量, row)}, top, 240);
    case CellColumn::Rent:
        return sumOf({s_.基本開銷, s_.門面窗, s_.房租表格, elementOf(s_.基本租金, row)}, top, 300);
    case CellColumn::Electricity:
        return sumOf({s_.基本開銷, s_.電費窗, s_.水電表格, elementOf(s_.使用電費, row)}, top, 300);
    case CellColumn::Water:
        return sumOf({s_.基本開銷, s_.電費窗, s_.水電表格, elementOf(s_.使用水費, row)}, top, 300);
    case CellColumn::Staff:
        return sumOf({s_.基本開銷, s_.員工窗, s_.員工表格, elementOf(s_.員工費用, row)}, top, 300);
    case CellColumn::Lodging:
        return sumOf({s_.基本開銷, s_.員工窗, s_.員工表格, elementOf(s_.包住費, row)}, top, 300);
    case CellColumn::LodgingCosts:
        return sumOf({s_.基本開銷, s_.員工窗, s_.員工表格, elementOf(s_.住宿開銷, row)}, top, 300);
    }
    return std::nullopt;
}

// Only the outer container and the column are added, not the frames and panels between them.
std::optional<float> Keypad::placementLeft(const TargetCode& t, int row) const
{
    const auto left = &Control::left;
    switch (t.column) {
    case CellColumn::EquipmentQuantity:
    case CellColumn::EquipmentAmount:
        return sumOf({s_.設備類, elementOf(s_.開頭說明, headerOf(t.column))}, left);
    case CellColumn::MaterialAmount:
    case CellColumn::MaterialQuantity:
    case CellColumn::GoodsAmount:
    case CellColumn::GoodsQuantity:
    case CellColumn::GoodsPrice:
        return sumOf({s_.材料類, elementOf(s_.materials.開頭說明, headerOf(t.column))}, left);
    case CellColumn::Rent:
        return sumOf({s_.基本開銷, elementOf(s_.基本租金, row)}, left);
    case CellColumn::Electricity:
    case CellColumn::Water:
        return sumOf({s_.基本開銷, elementOf(s_.使用電費, row)}, left);
    case CellColumn::Staff:
        return sumOf({s_.基本開銷, elementOf(s_.員工費用, row)}, left);
    case CellColumn::Lodging:
    case CellColumn::LodgingCosts:
        return sumOf({s_.基本開銷, elementOf(s_.說明項目C, row)}, left);
    }
    return std::nullopt;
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
            Shell::switchOn(s_.設備合計);
            break;
        case TotalsTimer::Materials:
            Shell::switchOn(s_.材料合計);
            break;
        case TotalsTimer::Basic:
            Shell::switchOn(s_.基本總計算);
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
        StaffCells texts;
        for (int e = 1; e <= 7; ++e)
            if (Label* c = elementOf(s_.員工費用, e))
                texts.員工費用[e] = c->caption();
        for (int e = 1; e <= 2; ++e)
            if (Label* c = elementOf(s_.包吃費, e))
                texts.包吃費[e] = c->caption();
        applyStaffProducts(texts);
        for (int e : {3, 6, 7})
            if (Label* c = elementOf(s_.員工費用, e))
                c->setCaption(*texts.員工費用[e]);
        for (int e : {2, 1})
            if (Label* c = elementOf(s_.包吃費, e))
                c->setCaption(*texts.包吃費[e]);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------- the cell

const TargetCode* Keypad::target() const { return findTargetCode(s_.數字框目標); }

ControlArray<Label>* Keypad::arrayOf(const TargetCode& t) const
{
    switch (t.column) {
    case CellColumn::EquipmentQuantity:
        return s_.設備列[t.category].數量;
    case CellColumn::EquipmentAmount:
        return s_.設備列[t.category].金額;
    case CellColumn::MaterialAmount:
        return s_.材料金額;
    case CellColumn::MaterialQuantity:
        return s_.材料數量;
    case CellColumn::GoodsAmount:
        return s_.商品金額;
    case CellColumn::GoodsQuantity:
        return s_.商品數量;
    case CellColumn::GoodsPrice:
        return s_.商品售價;
    case CellColumn::Rent:
        return s_.基本租金;
    case CellColumn::Electricity:
        return s_.使用電費;
    case CellColumn::Water:
        return s_.使用水費;
    case CellColumn::Staff:
        return s_.員工費用;
    case CellColumn::Lodging:
        return s_.包住費;
    case CellColumn::LodgingCosts:
        return s_.住宿開銷;
    }
    return nullptr;
}

Label* Keypad::cellUnderEdit() const
{
    const TargetCode* t = target();
    return t ? elementOf(arrayOf(*t), s_.數字框列) : nullptr;
}
