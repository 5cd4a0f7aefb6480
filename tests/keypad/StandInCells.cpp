/*
 * Fills the frames of a Shell with label cells at fixed places in twips and wires their clicks to
 * the keypad. The constructor builds the equipment, materials and basic blocks, hands Shell
 * pointers to the arrays and timers kept here as members, and lastly has Shell lay the frames out.
 * A click on a numeric cell leaves a row and a target code in Shell before the keypad is placed,
 * and cell() turns such a code back into its label.
 */
#include "StandInCells.h"

#include "Numbers.h"
#include "Shell.h"

namespace {

const QColor kCell(255, 255, 255);

} // namespace

StandInCells::StandInCells(Shell& shell) : s_(shell)
{
    buildEquipment();
    buildMaterials();
    buildBasic();

    s_.設備合計 = &設備合計;
    s_.材料合計 = &材料合計;
    s_.基本總計算 = &基本總計算;

    // The row totals and the goods profit as the equipment and materials totals work them out.
    const auto product = [](Label* a, Label* b) { return parseLenient(a->caption()) * parseLenient(b->caption()); };
    // Captions are both input and output: a price of 12.5 and a quantity of 3 put 37.5 in 共計.
    // Switching off at the end leaves the timer idle until it is armed again.
    設備合計.onTimer = [this, product] {
        for (int k = 0; k < 10; ++k)
            for (int r = 0; r < equipmentRows(k); ++r)
                設備[k].共計(r)->setCaption(plainText(product(設備[k].金額(r), 設備[k].數量(r))));
        設備合計.switchOff();
    };
    材料合計.onTimer = [this, product] {
        for (int r = 0; r < 2; ++r)
            材料共計(r)->setCaption(plainText(product(材料金額(r), 材料數量(r))));
        商品共計(0)->setCaption(plainText(product(商品金額(0), 商品數量(0))));
        // The profit can be negative: bought at 12, sold at 10, 3 pieces give (10 - 12) * 3 = -6.
        const double margin = parseLenient(商品售價(0)->caption()) - parseLenient(商品金額(0)->caption());
        商品利潤(0)->setCaption(plainText(margin * parseLenient(商品數量(0)->caption())));
        材料合計.switchOff();
    };
    // Works out no total; firing only disarms it.
    基本總計算.onTimer = [this] { 基本總計算.switchOff(); };

    // The real layout stacks the frames, puts the summary bar below them and sizes the work area.
    Shell::call(s_.外框排列);
}

StandInCells::~StandInCells()
{
    // The callbacks capture this, so the timers stop before the members they use are destroyed.
    for (OneShotTimer* t : {&設備合計, &材料合計, &基本總計算})
        t->switchOff();
    s_.設備合計 = nullptr;
    s_.材料合計 = nullptr;
    s_.基本總計算 = nullptr;
}

Label* StandInCells::cellAt(ControlArray<Label>& cells, int i, QWidget* parent, float left, float top, float width,
                            const QString& caption)
{
    Label* c = cells.load(i, parent);
    // The height of 225 is 15 more than the 210 between rows, so neighbouring rows overlap
    // slightly and leave no gap.
    c->place(left, top, width, 225);
    c->setBackColor(kCell);
    c->setCaption(caption);
    c->show();
    return c;
}

void StandInCells::opensKeypad(ControlArray<Label>& cells, const std::function<int(int)>& codeOf)
{
    // The array is captured by reference and must outlive the handler, as the member arrays do;
    // codeOf is copied, so a temporary lambda will do.
    cells.onClick = [this, &cells, codeOf](int i) {
        const int code = codeOf(i);
        // A negative code marks a cell without a keypad, such as a name or a remark. Zero is a
        // real code: the quantities of equipment category 0.
        if (code < 0)
            return;
        cells(i)->setCaption(QString());
        // 數字框位置 takes no arguments, so row and code must stand in Shell before the call. In the
        // basic frame the row is the element index: 員工費用(4) leaves 4 and 54.
        s_.編輯列 = i;
        s_.輸入目標 = code;
        Shell::call(s_.數字框位置);
    };
}

// The basic frame beside the equipment tables, its three panels stacked with their tables shown
// at (-10, -10), as after the premises, utilities and staff have been set.
void StandInCells::buildBasic()
{
    PictureBox* frame = s_.基本開銷;
    frame->place(kBasicLeft, kBasicTop, 4095, 4760);
    frame->show();

    const auto panel = [frame](float top, float height, PictureBox*& table) {
        auto* p = new PictureBox(frame);
        p->place(120, top, 3855, height);
        p->show();
        table = new PictureBox(p);
        table->place(-10, -10, 3855, height);
        table->setBackColor(QColor(255, 236, 200));
        table->show();
        return p;
    };
    // Each panel starts 120 below the end of the one above: 360 + 1370 + 120 = 1850, then 1850 +
    // 650 + 120 = 2620.
    門面窗 = panel(360, 1370, 房租表格);
    電費窗 = panel(1850, 650, 水電表格);
    員工窗 = panel(2620, 1600, 員工表格);

    cellAt(基本租金, 0, 房租表格, 840, 0, 975, QStringLiteral("店面"));
    cellAt(基本租金, 1, 房租表格, 840, 300, 1095);
    cellAt(基本租金, 2, 房租表格, 2520, 300, 975);
    cellAt(基本租金, 3, 房租表格, 720, 510, 855);
    cellAt(基本租金, 4, 房租表格, 2640, 510, 855);
    cellAt(基本租金, 5, 房租表格, 720, 720, 3135, QStringLiteral("地址"));
    cellAt(基本租金, 6, 房租表格, 720, 1140, 3135, QStringLiteral("備註"));
    cellAt(基本租金, 7, 房租表格, 720, 930, 1455, QStringLiteral("電話"));
    cellAt(基本租金, 8, 房租表格, 2160, 930, 1695, QStringLiteral("電話"));

    // Columns of the utilities table and of the staff table's lower block.
    const float lefts[] = {0, 600, 1440, 2160};
    const float widths[] = {615, 855, 735, 1455};
    const auto row = [&](ControlArray<Label>& cells, PictureBox* table, float top, const QString& item) {
        cellAt(cells, 0, table, lefts[0], top, widths[0], item);
        for (int i = 1; i <= 2; ++i)
            cellAt(cells, i, table, lefts[i], top, widths[i]);
        // The empty caption is passed explicitly because cellAt would otherwise put "0" in the
        // remark.
        cellAt(cells, 3, table, lefts[3], top, widths[3], QString());
    };
    row(使用電費, 水電表格, 210, QStringLiteral("電費"));
    row(使用水費, 水電表格, 420, QStringLiteral("水費"));

    // The upper staff line has five columns of its own; elements 5 to 8 of the same array go into
    // the lower block, under the 說明項目C headings.
    const float upper[] = {0, 480, 1440, 2040, 3000};
    const float upperWidths[] = {495, 975, 615, 975, 855};
    for (int i = 0; i <= 4; ++i)
        cellAt(員工費用, i, 員工表格, upper[i], 210, upperWidths[i], i ? "0" : "員工");
    for (int i = 0; i <= 3; ++i) {
        cellAt(說明項目C, i, 員工表格, lefts[i], 540, widths[i], QStringList{"項目", "每月", "每天", "備註"}.at(i));
        cellAt(員工費用, 5 + i, 員工表格, lefts[i], 750, widths[i], i == 0 ? "員工" : i == 3 ? "" : "0");
    }
    row(包吃費, 員工表格, 960, QStringLiteral("伙食"));
    row(包住費, 員工表格, 1170, QStringLiteral("住宿"));
    row(住宿開銷, 員工表格, 1380, QStringLiteral("開銷"));

    // The code is a base plus the element index, and cell() must undo the same sums. 使用水費 counts
    // from 44, so its codes 45 and 46 stay clear of 41 and 42 for 使用電費.
    opensKeypad(基本租金, [](int i) { return i >= 1 && i <= 4 ? 30 + i : -1; });
    opensKeypad(使用電費, [](int i) { return i == 1 || i == 2 ? 40 + i : -1; });
    opensKeypad(使用水費, [](int i) { return i == 1 || i == 2 ? 44 + i : -1; });
    // Element 3 is left out because applyStaffProducts fills it from 1 and 2; 包吃費 gets no handler
    // for the same reason.
    opensKeypad(員工費用, [](int i) { return i == 1 || i == 2 || i == 4 ? 50 + i : -1; });
    opensKeypad(包住費, [](int i) { return i == 1 || i == 2 ? 60 + i : -1; });
    opensKeypad(住宿開銷, [](int i) { return i == 1 || i == 2 ? 70 + i : -1; });

    s_.門面窗 = 門面窗;
    s_.電費窗 = 電費窗;
    s_.員工窗 = 員工窗;
    s_.房租表格 = 房租表格;
    s_.水電表格 = 水電表格;
    s_.員工表格 = 員工表格;
    // Shell gets the addresses of members, so this object has to stay in place while Shell uses
    // them.
    s_.基本租金 = &基本租金;
    s_.使用電費 = &使用電費;
    s_.使用水費 = &使用水費;
    s_.員工費用 = &員工費用;
    s_.包吃費 = &包吃費;
    s_.包住費 = &包住費;
    s_.住宿開銷 = &住宿開銷;
    s_.說明項目C = &說明項目C;
}

// The ten tables stacked from 720, a heading line and then the rows of each category, 210 apart.
void StandInCells::buildEquipment()
{
    s_.增加設備框->place(0, kEquipmentTop, 7575, 6105);
    s_.增加設備框->show();
    PictureBox* panel = s_.設備類;
    panel->place(0, 0, 7575, 5865);

    const QString headers[] = {"名稱", "金額", "數量", "共計", "備註"};
    const float headerLefts[] = {1080, 2400, 3240, 3960, 4800};
    const float headerWidths[] = {1335, 855, 735, 855, 555};
    for (int i = 0; i < 5; ++i)
        cellAt(開頭說明, i, panel, headerLefts[i], 510, headerWidths[i], headers[i]);

    float y = 720;
    for (int k = 0; k < 10; ++k) {
        // Skips the heading line. A category with one row takes 420, so the rows of categories 0
        // to 2 lie at 930, 1350 and 1770, and category 3 has its two at 2190 and 2400.
        y += 210;
        Rows& rows = 設備[k];
        for (int r = 0; r < equipmentRows(k); ++r, y += 210) {
            cellAt(rows.名稱, r, panel, 1080, y, 1335, QStringLiteral("品項%1-%2").arg(k).arg(r));
            cellAt(rows.金額, r, panel, 2400, y, 855);
            cellAt(rows.數量, r, panel, 3240, y, 735);
            cellAt(rows.共計, r, panel, 3960, y, 855);
        }
        // The rows of a category share one code, so 編輯列 is what tells the two rows of category 3
        // apart.
        opensKeypad(rows.數量, [k](int) { return k; });
        opensKeypad(rows.金額, [k](int) { return 10 + k; });
        s_.設備列[k].名稱 = &rows.名稱;
        s_.設備列[k].金額 = &rows.金額;
        s_.設備列[k].數量 = &rows.數量;
        s_.設備列[k].共計 = &rows.共計;
    }
    s_.開頭說明 = &開頭說明;
}

// Two materials rows and one goods row, stacked as the materials layout puts them.
void StandInCells::buildMaterials()
{
    s_.增加材料框->place(0, kMaterialsTop, 7575, 2595);
    s_.增加材料框->show();
    PictureBox* panel = s_.材料類;
    panel->place(0, 0, 7575, 2355);

    // These headings go into the same array as the equipment headings, which hold 0 to 4, so their
    // indexes must stay clear of those.
    const struct {
        int index;
        float left, top, width;
        QString caption;
    } headers[] = {
        {10, 120, 510, 1455, "製造材料"}, {11, 1560, 510, 855, "金額"},      {12, 2400, 510, 735, "數量"},
        {13, 3120, 510, 855, "共計"},     {20, 120, 1200, 1455, "出售商品"}, {21, 1560, 1200, 855, "進貨價"},
        {22, 2400, 1200, 615, "數量"},    {23, 3000, 1200, 855, "共計"},     {24, 3840, 1200, 855, "出售價"},
        {25, 4680, 1200, 735, "利潤"},
    };
    for (const auto& h : headers)
        cellAt(開頭說明, h.index, panel, h.left, h.top, h.width, h.caption);
    s_.materials.開頭說明 = &開頭說明;

    for (int r = 0; r < 2; ++r) {
        const float y = 720 + 210 * r;
        cellAt(材料金額, r, panel, 1560, y, 855);
        cellAt(材料數量, r, panel, 2400, y, 735);
        cellAt(材料共計, r, panel, 3120, y, 855);
    }
    cellAt(商品金額, 0, panel, 1560, 1410, 855);
    cellAt(商品數量, 0, panel, 2400, 1410, 615);
    cellAt(商品共計, 0, panel, 3000, 1410, 855);
    cellAt(商品售價, 0, panel, 3840, 1410, 855);
    cellAt(商品利潤, 0, panel, 4680, 1410, 735);

    opensKeypad(材料金額, [](int) { return 20; });
    opensKeypad(材料數量, [](int) { return 21; });
    opensKeypad(商品金額, [](int) { return 22; });
    opensKeypad(商品數量, [](int) { return 23; });
    opensKeypad(商品售價, [](int) { return 24; });
    s_.材料金額 = &材料金額;
    s_.材料數量 = &材料數量;
    s_.材料共計 = &材料共計;
    s_.商品金額 = &商品金額;
    s_.商品數量 = &商品數量;
    s_.商品共計 = &商品共計;
    s_.商品售價 = &商品售價;
    s_.商品利潤 = &商品利潤;
}

// Reverses the codes given to opensKeypad. Codes 0 to 24 use the row; the basic codes carry their
// element and ignore it, so 46 gives 使用水費(2) whatever the row. A code without a cell, such as 53,
// gives nullptr.
Label* StandInCells::cell(int code, int row) const
{
    if (code >= 0 && code <= 9)
        return 設備[code].數量(row);
    if (code >= 10 && code <= 19)
        return 設備[code - 10].金額(row);
    switch (code) {
    case 20:
        return 材料金額(row);
    case 21:
        return 材料數量(row);
    case 22:
        return 商品金額(row);
    case 23:
        return 商品數量(row);
    case 24:
        return 商品售價(row);
    }
    // The basic cells: the code names its element.
    if (code >= 31 && code <= 34)
        return 基本租金(code - 30);
    if (code == 41 || code == 42)
        return 使用電費(code - 40);
    if (code == 45 || code == 46)
        return 使用水費(code - 44);
    if (code == 51 || code == 52 || code == 54)
        return 員工費用(code - 50);
    if (code == 61 || code == 62)
        return 包住費(code - 60);
    if (code == 71 || code == 72)
        return 住宿開銷(code - 70);
    return nullptr;
}

void StandInCells::setCell(int code, int row, const QString& text)
{
    if (Label* c = cell(code, row))
        c->setCaption(text);
}
