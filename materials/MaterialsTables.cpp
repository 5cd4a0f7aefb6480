// The materials and goods cost tables: adding and removing rows, include boxes, the note editor,
// the numeric cells, the row layout and the totals.

#include "AnalysisDocument.h"
#include "CatalogueSteps.h"
#include "EquipmentPort.h"
#include "Figures.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Materials.h"
#include "MaterialsLines.h"
#include "MaterialsPort.h"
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

namespace {

// The first header of a table, 10 or 20; its visibility says that the table has rows.
int firstHeaderOf(int table) { return table == 0 ? 10 : 20; }
int headerCountOf(int table) { return table == 0 ? 5 : 7; }

bool isCodeOf(int table, int code)
{
    const TargetCode* target = findTargetCode(code);
    return target && target->rowTable == table;
}

void growFrameTo(PictureBox* frame, const PictureBox* panel)
{
    if (panel->left() + panel->width() > frame->width())
        frame->setWidth(panel->left() + panel->width());
}

} // namespace

void Materials::addRow(int table, int entry)
{
    if (!TextTable::validRow(table == 0 ? port_.材料明細筆數 : port_.商品明細筆數)) {
        informUser(window_.services, window_.模擬分析,
                   QStringLiteral("這個表格最多 %1 筆，已經滿了。").arg(kCostTableRowLimit));
        return;
    }
    const int first = firstHeaderOf(table);
    if (Label* h = 開頭說明.at(first); h && !h->visible())
        for (int i = first; i < first + headerCountOf(table); ++i)
            開頭說明.at(i)->show();

    CostRow row;
    row.included = true;
    if (table == 0) {
        const TextTable& c = 材料目錄;
        row.name = c.at(entry, mc::kName);
        row.price = c.at(entry, mc::kAmount);
        row.quantity = c.at(entry, mc::kQuantity);
        row.remark = c.at(entry, mc::kNote);
    } else {
        const TextTable& c = 商品目錄;
        row.name = c.at(entry, gc::kName);
        row.price = c.at(entry, gc::kPurchase);
        row.quantity = c.at(entry, gc::kQuantity);
        row.salePrice = c.at(entry, gc::kSelling);
        row.remark = c.at(entry, gc::kNote);
    }
    document_.addRow(viewOf(table).table(), row);
    // Only a goods change leaves the materials rows where they are.
    port_.排列範圍 = table == 1 ? 2 : 0;
    表格排列二();
}

void Materials::removeRow(int table, int i)
{
    const int count = table == 0 ? port_.材料明細筆數 : port_.商品明細筆數;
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
    document_.removeRow(viewOf(table).table(), i);
    port_.排列範圍 = table == 1 ? 2 : 0;
    表格排列二();
}

// The keypad open on a cell of this table would write into a row that moves or disappears.
void Materials::closeEditorsOn(int table)
{
    if (keypad_.數字框 && keypad_.數字框->visible() && isCodeOf(table, keypad_.數字框目標))
        keypad_.數字框->hide();
}

void Materials::includeClicked(int table, int i)
{
    修改材料->hide();
    // A box the view sets from the document says nothing new to it.
    const CostTableView& view = viewOf(table);
    if (CheckBox* box = rowsOf(table).include->at(i); box && !view.following())
        document_.setIncluded(view.table(), i, box->value() == 1);
    材料合計.switchOn();
}

void Materials::follow(const AnalysisChange& change)
{
    for (CostTableView& view : views_)
        view.follow(change);
    if (change.part != AnalysisPart::Whole)
        return;
    // A table's headers stand while it has rows.
    for (int table : {0, 1}) {
        const int first = firstHeaderOf(table);
        const bool rows = !rowsIn(table).empty();
        for (int h = first; h < first + headerCountOf(table); ++h)
            if (Label* l = 開頭說明.at(h)) {
                if (rows)
                    l->show();
                else
                    l->hide();
            }
    }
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
    document_.setCell(viewOf(table).table(), noteRow_, CostColumn::Remark, text);
}

void Materials::noteKey(int& key) { remarkEditorKey(key, 修改材料, timers_.格寬自調2, QStringLiteral("2")); }

void Materials::numericCellClicked(int table, CostColumn cell, int i, CellColumn column)
{
    const CostTableView& view = viewOf(table);
    Label* shown = view.cellsOf(cell) ? view.cellsOf(cell)->at(i) : nullptr;
    if (!shown)
        return;
    shown->setCaption(QString());
    document_.setCell(view.table(), i, cell, QString());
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
    const auto shown = [this](int i) {
        const Label* h = 開頭說明.at(i);
        return h && h->visible();
    };
    const Figures& figures = document_.figures();
    // A table without rows keeps the captions its labels have.
    const struct {
        int header;
        int view;
        std::vector<int> labels;
    } tables[] = {{10, 0, {20, 21}}, {20, 1, {22, 23, 26}}};
    for (const auto& t : tables) {
        if (!shown(t.header))
            continue;
        views_[static_cast<size_t>(t.view)].showWorkedCells();
        const TotalsLook look = document_.tableLook(views_[static_cast<size_t>(t.view)].table());
        for (int i : t.labels)
            label(i)->setCaption(materialsBarCaption(i, figures, look));
    }
    for (int i : {24, 25})
        label(i)->setCaption(materialsBarCaption(i, figures, TotalsLook::Worked));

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
