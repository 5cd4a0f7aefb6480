// The materials and goods cost tables: adding and removing rows, include boxes, the note editor,
// the numeric cells, the row layout and the totals.

#include "CatalogueSteps.h"
#include "EquipmentPort.h"
#include "Figures.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Materials.h"
#include "MaterialsPort.h"
#include "MaterialsLines.h"
#include "MaterialsTotals.h"
#include "Numbers.h"
#include "RowStore.h"
#include "ShellCalls.h"
#include "TargetCodes.h"
#include "Timers.h"
#include "WindowPort.h"

#include <array>
#include <vector>

namespace mc = materials_catalogue;
namespace gc = goods_catalogue;
namespace mr = materials_rows;
namespace gr = goods_rows;

namespace {

// The first header of a table, 10 or 20; its visibility says that the table has rows.
int firstHeaderOf(int table) { return table == 0 ? 10 : 20; }
// Headers 10 to 14 belong to the materials table, 20 to 26 to the goods table.
int headerCountOf(int table) { return table == 0 ? 5 : 7; }

// A code that is not found belongs to neither table.
bool isCodeOf(int table, int code)
{
    const TargetCode* target = findTargetCode(code);
    return target && target->rowTable == table;
}

// Only widens the frame; a panel that still fits leaves it alone.
void growFrameTo(PictureBox* frame, const PictureBox* panel)
{
    if (panel->left() + panel->width() > frame->width())
        frame->setWidth(panel->left() + panel->width());
}

} // namespace

void Materials::addRow(int table, int entry)
{
    int& count = table == 0 ? port_.材料明細筆數 : port_.商品明細筆數;
    if (!TextTable::validRow(count)) {
        informUser(window_.services, window_.模擬分析, QStringLiteral("這個表格最多 %1 筆，已經滿了。").arg(kCostTableRowLimit));
        return;
    }
    const int first = firstHeaderOf(table);
    if (Label* h = 開頭說明.at(first); h && !h->visible())
        for (int i = first; i < first + headerCountOf(table); ++i)
            開頭說明.at(i)->show();

    QStringList values;
    if (table == 0) {
        const TextTable& c = 材料目錄;
        values = {c.at(entry, mc::kName), c.at(entry, mc::kAmount), c.at(entry, mc::kQuantity), QString(),
                  c.at(entry, mc::kNote)};
        appendCostRow(materialsRows_, 材料明細, count, values);
    } else {
        const TextTable& c = 商品目錄;
        values = {c.at(entry, gc::kName),     c.at(entry, gc::kPurchase),
                  c.at(entry, gc::kQuantity), QString(),
                  c.at(entry, gc::kSelling),  QString(),
                  c.at(entry, gc::kNote)};
        appendCostRow(goodsRows_, 商品明細, count, values);
    }
    // Only a goods change leaves the materials rows where they are.
    port_.排列範圍 = table == 1 ? 2 : 0;
    表格排列二();
}

void Materials::removeRow(int table, int i)
{
    int& count = table == 0 ? port_.材料明細筆數 : port_.商品明細筆數;
    if (i < 0 || i >= count)
        return;
    修改材料->hide();
    closeEditorsOn(table);
    if (count == 1) {
        const int first = firstHeaderOf(table);
        const std::vector<int> totals = table == 0 ? std::vector<int>{20, 21} : std::vector<int>{22, 23, 26};
        for (int label : totals)
            if (Label* l = 總結說明.at(label))
                l->setCaption(materialsTotalsResetText(label));
        for (int h = first; h < first + headerCountOf(table); ++h)
            if (Label* l = 開頭說明.at(h))
                l->hide();
    }
    removeCostRow(rowsOf(table), table == 0 ? 材料明細 : 商品明細, count, i, *equipment_.移除暫存, equipment_.暫存筆數);
    port_.排列範圍 = table == 1 ? 2 : 0;
    表格排列二();
}

// The keypad open on a cell of this table would write into a row that moves or disappears.
void Materials::closeEditorsOn(int table)
{
    if (keypad_.數字框 && keypad_.數字框->visible() && isCodeOf(table, keypad_.數字框目標))
        keypad_.數字框->hide();
}

// Ticking a box changes no positions, so only the totals are renewed, not the layout.
void Materials::includeClicked(int table, int i)
{
    修改材料->hide();
    const CostRowControls& rows = rowsOf(table);
    if (CheckBox* box = rows.include->at(i))
        (table == 0 ? 材料明細 : 商品明細).set(i, rows.includeColumn(), QString::number(box->value()));
    材料合計.switchOn();
}

void Materials::createRow(int table, int row)
{
    // rowsOf() takes every number but 0 for the goods table, so other table numbers must be
    // stopped here.
    if ((table == 0 || table == 1) && TextTable::validRow(row))
        rowsOf(table).create(row);
}

void Materials::openNoteEditor(int table, int i)
{
    openRowEditor(修改材料, (table == 0 ? 材料備註 : 商品備註)(i), QString::number(table), i, noteRow_, keypad_.編輯列);
}

void Materials::noteChanged()
{
    const QString tag = 修改材料->tag();
    const int table = tag == QLatin1String("0") ? 0 : tag == QLatin1String("1") ? 1 : -1;
    if (table < 0 || noteRow_ < 0 || noteRow_ >= (table == 0 ? port_.材料明細筆數 : port_.商品明細筆數))
        return;
    const QString text = 修改材料->textValue();
    if (Label* cell = (table == 0 ? 材料備註 : 商品備註)(noteRow_))
        cell->setCaption(text);
    if (table == 0)
        材料明細.set(noteRow_, mr::kNote, text);
    else
        商品明細.set(noteRow_, gr::kNote, text);
}

void Materials::noteKey(int& key) { remarkEditorKey(key, 修改材料, timers_.格寬自調2, QStringLiteral("2")); }

void Materials::numericCellClicked(ControlArray<Label>& cells, int i, CellColumn column)
{
    Label* cell = cells(i);
    if (!cell)
        return;
    cell->setCaption(QString());
    keypad_.編輯列 = i;
    keypad_.輸入目標 = targetCodeOf(column);
    ShellCalls::call(keypad_.數字框位置);
}

void Materials::表格排列二()
{
    const auto header = [this](int i) { return 開頭說明.at(i); };
    const auto shown = [&](int i) {
        const Label* h = header(i);
        return h && h->visible();
    };
    const auto placeHeaders = [&](int first, int n, float top) {
        for (int i = first; i < first + n; ++i)
            if (Label* h = header(i); h && h->top() != top)
                h->setTop(top);
    };

    // Kept in a float: every row of both tables gets its line, however many there are.
    float y = 510;
    if (port_.排列範圍 != 2) {
        if (shown(10)) {
            placeHeaders(10, 5, y);
            y += 210;
            for (int i = 0; i < port_.材料明細筆數; ++i) {
                materialsRows_.place(i, y);
                y += 210;
            }
        }
        商品清單->setTag(plainText(y));
    }
    y = float(parseLenient(商品清單->tag()));
    if (shown(20)) {
        y += 60;
        placeHeaders(20, 7, y);
        y += 210;
        for (int i = 0; i < port_.商品明細筆數; ++i) {
            goodsRows_.place(i, y);
            y += 210;
        }
    }

    if (PictureBox* bar = 共計框.at(1)) {
        bar->setTop(y + 120);
        材料類->setHeight(bar->top() + bar->height() + 120);
    }
    ShellCalls::call(layout_.外框重繪);
    if (timers_.格寬自調2) {
        timers_.格寬自調2->setTag(QStringLiteral("2"));
        timers_.格寬自調2->switchOn();
    }
    材料合計.switchOn();
}

void Materials::totals()
{
    ControlArray<Label>* labels = &總結說明;
    PictureBox* bar = 共計框.at(1);
    const auto label = [labels](int i) { return labels->at(i); };
    const auto add = [&](int i, const QString& amount) { label(i)->setTag(addedTo(label(i)->tag(), amount)); };
    const auto shown = [this](int i) {
        const Label* h = 開頭說明.at(i);
        return h && h->visible();
    };

    for (int i = kFirstMaterialsTotal; i < kFirstMaterialsTotal + kMaterialsTotals; ++i)
        label(i)->setTag(QStringLiteral("0"));

    if (shown(10)) {
        for (int i = 0; i < port_.材料明細筆數; ++i) {
            Label* total = 材料共計(i);
            if (!total || !材料金額(i) || !材料數量(i) || !材料勾選(i))
                continue;
            total->setCaption(rowTotalText(材料金額(i)->caption(), 材料數量(i)->caption()));
            if (材料勾選(i)->value() == 1) {
                add(20, total->caption());
                add(21, 材料數量(i)->caption());
            }
        }
        for (int i : {20, 21})
            label(i)->setCaption(materialsTotalsCaption(i, label(i)->tag()));
    }

    if (shown(20)) {
        for (int i = 0; i < port_.商品明細筆數; ++i) {
            Label* total = 商品共計(i);
            Label* profit = 商品利潤(i);
            if (!total || !profit || !商品金額(i) || !商品數量(i) || !商品售價(i) || !商品勾選(i))
                continue;
            const QString purchase = 商品金額(i)->caption();
            const QString quantity = 商品數量(i)->caption();
            total->setCaption(rowTotalText(purchase, quantity));
            profit->setCaption(goodsProfitText(purchase, 商品售價(i)->caption(), quantity));
            if (商品勾選(i)->value() == 1) {
                add(22, total->caption());
                add(23, quantity);
                add(26, profit->caption());
            }
        }
        for (int i : {22, 23, 26})
            label(i)->setCaption(materialsTotalsCaption(i, label(i)->tag()));
    }

    const QString amount = addedTo(label(20)->tag(), label(22)->tag());
    label(24)->setCaption(materialsTotalsCaption(24, amount));
    label(24)->setTag(amount);
    const QString quantity = addedTo(label(21)->tag(), label(23)->tag());
    label(25)->setCaption(materialsTotalsCaption(25, quantity));
    label(25)->setTag(quantity);

    std::array<float, kMaterialsTotals> widths{};
    for (int i = 0; i < kMaterialsTotals; ++i)
        widths[i] = label(kFirstMaterialsTotal + i)->width();
    const MaterialsBarLayout layout = materialsBarLayout(label(20)->left(), label(21)->left(), widths);
    for (int i = 2; i < kMaterialsTotals; ++i)
        if (Label* l = label(kFirstMaterialsTotal + i); l->left() != layout.lefts[i])
            l->setLeft(layout.lefts[i]);
    bar->setWidth(layout.barWidth);
    if (Image* end = 結束寬.at(1))
        end->setLeft(bar->width() - end->width());
    if (bar->width() + 360 > 材料類->width()) {
        材料類->setWidth(bar->width() + 360);
        growFrameTo(增加材料框, 材料類);
        ShellCalls::call(layout_.外框重繪);
    }

    ShellCalls::switchOn(timers_.總結合計);
    材料合計.switchOff();
}
