#include "Keypad.h"

#include "AnalysisDocument.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "KeypadText.h"
#include "LayoutServices.h"
#include "MaterialsPort.h"
#include "Numbers.h"
#include "PictureStore.h"
#include "Pictures.h"
#include "ShellCalls.h"
#include "TargetCodes.h"
#include "Timers.h"
#include "WindowPort.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <vector>

namespace {

// While the keypad is open the frame layouts bring frames to the front of the work area; the
// keypad goes back in front of them at once, or a press on a key would reach the cell beneath.
class StaysInFront : public QObject {
public:
    explicit StaysInFront(QWidget* keypad) : QObject(keypad), keypad_(keypad)
    {
        QWidget* area = keypad->parentWidget();
        area->installEventFilter(this);
        for (QObject* child : area->children())
            if (child != keypad && child->isWidgetType())
                child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && watched == keypad_->parentWidget()) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child != keypad_ && child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::ZOrderChange && watched != keypad_->parentWidget()
                   && !keypad_->isHidden()) {
            keypad_->raise();
        }
        return false;
    }

private:
    QWidget* keypad_;
};

const QColor kLight(122, 144, 124);
const QColor kDark(57, 68, 114);

// In the coordinates of 數字框. The same zone places a key's label and draws its frame, so the two
// cannot drift apart.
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

// Turns a missing array into a missing element, so callers test one null pointer for both.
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

// Where a column's cells stand in the analysis: a column of a cost table, or an array of the
// basic table.
constexpr int kCategoryTable = -1; // the table of the equipment category k
constexpr int kBasicTable = -2;
struct Home {
    int table; // a cost table, kCategoryTable or kBasicTable
    CostColumn column;
    BasicArray array;
};

// How the keypad finds a column's cells and stands below them. The Top is the Tops of the frames
// down to the row, the row's cell (of `rowCell`, which need not be the edited column) and the
// gap; the Left only the outer container's Left and the column's, taken from a header of
// 開頭說明 or from the row's cell of `leftCell`, not the frames and panels between them.
struct ColumnView {
    CellColumn column;
    Home home;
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
    {CellColumn::EquipmentQuantity,
     {kCategoryTable, CostColumn::Quantity, {}},
     [](const Ports& p, int k) { return p.equipment.設備列[k].數量; },
     equipmentDown,
     [](const Ports& p, int k) { return p.equipment.設備列[k].名稱; },
     240,
     equipmentAcross,
     equipmentHeaders,
     2,
     none},
    {CellColumn::EquipmentAmount,
     {kCategoryTable, CostColumn::Price, {}},
     [](const Ports& p, int k) { return p.equipment.設備列[k].金額; },
     equipmentDown,
     [](const Ports& p, int k) { return p.equipment.設備列[k].名稱; },
     240,
     equipmentAcross,
     equipmentHeaders,
     1,
     none},
    {CellColumn::MaterialAmount,
     {kMaterialsTable, CostColumn::Price, {}},
     [](const Ports& p, int) { return p.materials.材料金額; },
     materialsDown,
     [](const Ports& p, int) { return p.materials.材料金額; },
     240,
     materialsAcross,
     materialsHeaders,
     11,
     none},
    {CellColumn::MaterialQuantity,
     {kMaterialsTable, CostColumn::Quantity, {}},
     [](const Ports& p, int) { return p.materials.材料數量; },
     materialsDown,
     [](const Ports& p, int) { return p.materials.材料金額; },
     240,
     materialsAcross,
     materialsHeaders,
     12,
     none},
    {CellColumn::GoodsAmount,
     {kGoodsTable, CostColumn::Price, {}},
     [](const Ports& p, int) { return p.materials.商品金額; },
     materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; },
     240,
     materialsAcross,
     materialsHeaders,
     21,
     none},
    {CellColumn::GoodsQuantity,
     {kGoodsTable, CostColumn::Quantity, {}},
     [](const Ports& p, int) { return p.materials.商品數量; },
     materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; },
     240,
     materialsAcross,
     materialsHeaders,
     22,
     none},
    {CellColumn::GoodsPrice,
     {kGoodsTable, CostColumn::SalePrice, {}},
     [](const Ports& p, int) { return p.materials.商品售價; },
     materialsDown,
     [](const Ports& p, int) { return p.materials.商品數量; },
     240,
     materialsAcross,
     materialsHeaders,
     24,
     none},
    {CellColumn::Rent,
     {kBasicTable, {}, BasicArray::基本租金},
     [](const Ports& p, int) { return p.basic.基本租金; },
     premisesDown,
     [](const Ports& p, int) { return p.basic.基本租金; },
     300,
     basicAcross,
     noHeaders,
     -1,
     [](const Ports& p, int) { return p.basic.基本租金; }},
    {CellColumn::Electricity,
     {kBasicTable, {}, BasicArray::使用電費},
     [](const Ports& p, int) { return p.basic.使用電費; },
     utilitiesDown,
     [](const Ports& p, int) { return p.basic.使用電費; },
     300,
     basicAcross,
     noHeaders,
     -1,
     [](const Ports& p, int) { return p.basic.使用電費; }},
    {CellColumn::Water,
     {kBasicTable, {}, BasicArray::使用水費},
     [](const Ports& p, int) { return p.basic.使用水費; },
     utilitiesDown,
     [](const Ports& p, int) { return p.basic.使用水費; },
     300,
     basicAcross,
     noHeaders,
     -1,
     [](const Ports& p, int) { return p.basic.使用電費; }},
    {CellColumn::Staff,
     {kBasicTable, {}, BasicArray::員工費用},
     [](const Ports& p, int) { return p.basic.員工費用; },
     staffDown,
     [](const Ports& p, int) { return p.basic.員工費用; },
     300,
     basicAcross,
     noHeaders,
     -1,
     [](const Ports& p, int) { return p.basic.員工費用; }},
    {CellColumn::Lodging,
     {kBasicTable, {}, BasicArray::包住費},
     [](const Ports& p, int) { return p.basic.包住費; },
     staffDown,
     [](const Ports& p, int) { return p.basic.包住費; },
     300,
     basicAcross,
     noHeaders,
     -1,
     [](const Ports& p, int) { return p.basic.說明項目C; }},
    {CellColumn::LodgingCosts,
     {kBasicTable, {}, BasicArray::住宿開銷},
     [](const Ports& p, int) { return p.basic.住宿開銷; },
     staffDown,
     [](const Ports& p, int) { return p.basic.住宿開銷; },
     300,
     basicAcross,
     noHeaders,
     -1,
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
    // Decoded while the rest of the window is built, not at the first click on a cell.
    decodeInBackground({pictures::kKeypad});
    if (p_.window.圖庫)
        p_.window.圖庫->addFile(face, pictures::kKeypad);
    數字框->setPictureFile(pictures::kKeypad);
    數字框->place(0, 0, 1860, 1725);
    數字框->hide();
    new StaysInFront(數字框);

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
    if (const ColumnView* v = viewOf(t->column)) {
        const int row = k.數字框列;
        std::vector<const Control*> down = v->topFrames(p_);
        down.push_back(elementOf(v->rowCell(p_, t->category), row));
        std::vector<const Control*> across = v->leftFrames(p_);
        across.push_back(v->header >= 0 ? elementOf(v->headers(p_), v->header)
                                        : elementOf(v->leftCell(p_, t->category), row));
        // In one move: each placing of the keypad places its fourteen keys again.
        const float top = sumOf(down, &Control::top, v->gap).value_or(數字框->top());
        const float left = sumOf(across, &Control::left).value_or(數字框->left());
        if (top != 數字框->top() || left != 數字框->left())
            數字框->move(left, top);
    }
    // Shown once it stands below the cell: shown first, it would be painted where it was last
    // and that place painted again when it moves.
    數字框->show();
    數字框->bringToFront();
    ShellCalls::call(p_.layout.範圍調整);
}

// ---------------------------------------------------------------------------------- key looks

void Keypad::keyMove(int i)
{
    // A point that the target refuses does not light its key; with the Tag still 0, keyDown draws
    // no pressed look either.
    if (i == keys::kPoint) {
        const TargetCode* t = target();
        if (!t || !t->takesPoint)
            return;
    }
    Label* key = 數字按鈕(i);
    // A lit key is left alone, so further moves over it neither redraw the frame each time nor
    // replace the pressed look with the lit one.
    if (parseLenient(key->tag()) != 0)
        return;
    數字框->clearDrawing();
    drawFrame(i, false);
    key->setTag(QStringLiteral("1"));
}

void Keypad::backgroundMove()
{
    // Reached when the pointer is on the face between the keys. With every Tag back at 0, the next
    // key entered lights again.
    數字框->clearDrawing();
    for (int i = 0; i < keys::kCount; ++i)
        數字按鈕(i)->setTag(QStringLiteral("0"));
}

void Keypad::keyDown(int i)
{
    // Only the look hangs on the Tag: keyUp acts on a key whether or not it was lit.
    if (parseLenient(數字按鈕(i)->tag()) == 1)
        drawFrame(i, true);
}

// Lit: light along the top and left, dark along the right and bottom; pressed the other way round.
void Keypad::drawFrame(int i, bool pressed)
{
    const Zone& z = kZones[i];
    const QColor& topLeft = pressed ? kDark : kLight;
    const QColor& bottomRight = pressed ? kLight : kDark;
    // For the digit 7, at 90, 90 and 400 by 375 in size, the corners are 90, 90 and 490, 465.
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
    // With the Tags at 0, the next move over the key clears the pressed frame and draws the lit
    // one.
    for (int k = 0; k < keys::kCount; ++k)
        數字按鈕(k)->setTag(QStringLiteral("0"));
}

void Keypad::edit(int key)
{
    const TargetCode* t = target();
    if (!t || !cellUnderEdit())
        return;
    const QString text = textOf(*t);
    if (key == keys::kBackspace)
        數字框->setTag(text);
    if (const auto edited = editedText(text, key, *t))
        setText(*t, *edited);
}

void Keypad::confirm()
{
    if (const TargetCode* t = target()) {
        if (cellUnderEdit())
            if (const auto text = normalisedText(textOf(*t)))
                setText(*t, *text);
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
    const ColumnView* v = viewOf(t.column);
    if (!v || v->home.table != kBasicTable)
        return;
    AnalysisDocument& document = p_.document;
    const BasicArray array = v->home.array;
    const BasicPart& basic = document.value().basic;
    switch (t.rule) {
    case ConfirmRule::None:
        break;
    case ConfirmRule::MonthlyToDaily:
        if (const auto text = dailyFromMonthly(basic.cell(array, 1)))
            document.setBasicCell(array, 2, *text);
        break;
    case ConfirmRule::DailyToMonthly:
        if (const auto text = monthlyFromDaily(basic.cell(array, 2)))
            document.setBasicCell(array, 1, *text);
        break;
    case ConfirmRule::StaffProducts:
        document.applyStaffProducts();
        break;
    }
}

// ---------------------------------------------------------------------------------- the cell

const TargetCode* Keypad::target() const { return findTargetCode(p_.keypad.數字框目標); }

ControlArray<Label>* Keypad::arrayOf(const TargetCode& t) const
{
    const ColumnView* v = viewOf(t.column);
    return v ? v->cells(p_, t.category) : nullptr;
}

// The text of the cell under edit as the analysis holds it; the cell shows it.
QString Keypad::textOf(const TargetCode& t) const
{
    const ColumnView* v = viewOf(t.column);
    if (!v)
        return QString();
    const int row = p_.keypad.數字框列;
    const Analysis& value = p_.document.value();
    if (v->home.table == kBasicTable)
        return value.basic.cell(v->home.array, row);
    const int table = v->home.table == kCategoryTable ? t.category : v->home.table;
    if (!isCostTable(table) || row < 0 || static_cast<size_t>(row) >= value.tables[static_cast<size_t>(table)].size())
        return QString();
    return value.tables[static_cast<size_t>(table)][static_cast<size_t>(row)][v->home.column];
}

void Keypad::setText(const TargetCode& t, const QString& text)
{
    const ColumnView* v = viewOf(t.column);
    if (!v)
        return;
    const int row = p_.keypad.數字框列;
    if (v->home.table == kBasicTable)
        p_.document.setBasicCell(v->home.array, row, text);
    else
        p_.document.setCell(v->home.table == kCategoryTable ? t.category : v->home.table, row, v->home.column, text);
}

Label* Keypad::cellUnderEdit() const
{
    const TargetCode* t = target();
    return t ? elementOf(arrayOf(*t), p_.keypad.數字框列) : nullptr;
}
