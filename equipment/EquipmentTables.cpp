// The equipment cost tables: row removal, the remark editor, include boxes and numeric cells,
// the row layout and the totals.

#include "CatalogueSteps.h"
#include "Equipment.h"
#include "EquipmentPort.h"
#include "EquipmentTotals.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Numbers.h"
#include "ShellCalls.h"
#include "TargetCodes.h"
#include "Timers.h"

#include <array>

namespace {
// Columns of a row in 設備明細, which differ from those of the catalogue table, where the note is
// column 3.
constexpr int kNoteColumn = 4;
constexpr int kIncludeColumn = 5;
} // namespace

void Equipment::createRow(int k, int row)
{
    // rowsOf does not check its index, so a category or row out of range has to be turned away
    // here.
    if (k < 0 || k >= 10 || !TextTable::validRow(row))
        return;
    rowsOf(k).create(row);
}

void Equipment::removeRow(int k, int i)
{
    int& count = port_.設備明細筆數[k];
    if (i < 0 || i >= count)
        return;
    // The editor remembers its row by index, and after a removal that index may name another row
    // or none.
    修改設備->hide();
    // A keypad left open on this table would write into a row that moves or disappears.
    if (keypad_.數字框 && keypad_.數字框->visible()
        && (keypad_.輸入目標 == targetCodeOf(CellColumn::EquipmentQuantity, k)
            || keypad_.輸入目標 == targetCodeOf(CellColumn::EquipmentAmount, k)))
        keypad_.數字框->hide();
    // Tested before the removal, while the count still includes this row, so 1 means the table is
    // about to become empty. totals skips a category with a hidden heading and would leave its old
    // caption standing, hence the reset here.
    if (count == 1) {
        設備說明(k)->hide();
        總結說明(k)->setCaption(resetText(k));
    }
    removeCostRow(rowsOf(k), 設備明細[k], count, i, 移除暫存, port_.暫存筆數);
    表格排列();
}

void Equipment::openRemarkEditor(int k, int i)
{
    openRowEditor(修改設備, 列[k].備註(i), QString::number(k), i, remarkRow_, keypad_.編輯列);
}

// The editor's Tag carries the category and remarkRow_ the row. The text goes into both the label
// and the stored row so that the two agree; a Tag matching no category changes nothing.
void Equipment::remarkChanged()
{
    const double tag = parseLenient(修改設備->tag());
    for (int k = 0; k < 10; ++k) {
        if (tag != k)
            continue;
        const QString text = 修改設備->textValue();
        if (Label* cell = 列[k].備註(remarkRow_))
            cell->setCaption(text);
        設備明細[k].set(remarkRow_, kNoteColumn, text);
        return;
    }
}

void Equipment::remarkKey(int& key) { remarkEditorKey(key, 修改設備, timers_.格寬自調1, QStringLiteral("1")); }

void Equipment::includeClicked(int k, int i)
{
    修改設備->hide();
    if (CheckBox* box = 列[k].勾選(i))
        設備明細[k].set(i, kIncludeColumn, QString::number(box->value()));
    設備合計.switchOn();
}

void Equipment::numericCellClicked(int k, int i, bool price)
{
    Label* cell = price ? 列[k].金額(i) : 列[k].數量(i);
    if (!cell)
        return;
    cell->setCaption(QString());
    // Row and target must be set before 數字框位置 is called, because it reads both to find the cell it
    // stands below.
    keypad_.編輯列 = i;
    keypad_.輸入目標 = targetCodeOf(price ? CellColumn::EquipmentAmount : CellColumn::EquipmentQuantity, k);
    if (!price && k == 1 && keypad_.數字框)
        keypad_.數字框->show();
    ShellCalls::call(keypad_.數字框位置);
}

void Equipment::表格排列()
{
    // Kept in a float, never wrapped: every row of every category gets its line.
    float y = 720;
    for (int k = 0; k < 10; ++k) {
        if (!設備說明(k)->visible())
            continue;
        設備說明(k)->setTop(y);
        const CostRowControls& rows = rowsOf(k);
        const int n = port_.設備明細筆數[k];
        for (int i = 0; i < n; ++i) {
            // The first row shares its heading's line. With three rows in the first shown
            // category, heading and row 0 are at 720, the others at 930 and 1140, and the next
            // category starts at 1350.
            rows.place(i, y);
            y += 210;
        }
    }
    PictureBox* bar = 共計框(0);
    bar->setTop(y + 120);
    設備類->setHeight(bar->top() + bar->height() + 120);
    if (timers_.格寬自調1) {
        timers_.格寬自調1->setTag(QStringLiteral("1"));
        timers_.格寬自調1->switchOn();
    }
    設備合計.switchOn();
}

void Equipment::totals()
{
    // Categories skipped below keep this 0 as their Tag instead of a sum from an earlier run.
    for (int i = 0; i <= 11; ++i)
        總結說明(i)->setTag(QStringLiteral("0"));
    Label* amount = 總結說明(10);
    Label* quantity = 總結說明(11);
    // The sums are kept as numbers and written once; each step rounds as adding their texts would.
    double amountSum = 0;
    double quantitySum = 0;
    for (int k = 0; k < 10; ++k) {
        if (!設備說明(k)->visible())
            continue;
        const CategoryRows& r = 列[k];
        Label* sum = 總結說明(k);
        double categorySum = 0;
        const int n = port_.設備明細筆數[k];
        for (int i = 0; i < n; ++i) {
            Label* total = r.共計(i);
            if (!total || !r.金額(i) || !r.數量(i) || !r.勾選(i))
                continue;
            const double count = parseLenient(r.數量(i)->caption());
            const double product = parseLenient(r.金額(i)->caption()) * count;
            // Each complete row shows its product, but only ticked rows count towards the sums. A
            // ticked row of price 120 and quantity 3 adds 360 to the category and the amount, and
            // 3 to the quantity.
            total->setCaption(plainText(product));
            if (r.勾選(i)->value() == 1) {
                const double shown = plainValue(product);
                categorySum = plainValue(categorySum + shown);
                quantitySum = plainValue(quantitySum + count);
                amountSum = plainValue(amountSum + shown);
            }
        }
        // The Tag holds the bare number, the caption the same number behind its word.
        sum->setTag(plainText(categorySum));
        sum->setCaption(totalsWord(k) + sum->tag());
    }
    quantity->setTag(plainText(quantitySum));
    amount->setTag(plainText(amountSum));
    quantity->show();
    amount->show();
    quantity->setCaption(QStringLiteral("共計數量 ") + quantity->tag());
    amount->setCaption(QStringLiteral("共計金額 ") + amount->tag());

    // Widths are read only after the captions are written, so that the spacing fits the new texts.
    std::array<float, 12> widths{};
    for (int i = 0; i < 12; ++i)
        widths[i] = 總結說明(i)->width();
    const std::array<float, 12> lefts = totalsBarLefts(總結說明(0)->left(), 總結說明(1)->left(), widths);
    for (int i = 2; i < 12; ++i)
        總結說明(i)->setLeft(lefts[i]);

    PictureBox* bar = 共計框(0);
    bar->setWidth(amount->left() + amount->width() + 120);
    結束寬(0)->setLeft(bar->width() - 結束寬(0)->width());
    // The panel is only ever widened here: a bar of 9000 in a panel of 9100 fails the 120 margin,
    // and the panel becomes 9240.
    if (bar->width() + 120 > 設備類->width()) {
        設備類->setWidth(bar->width() + 240);
        if (設備類->left() + 設備類->width() > 增加設備框->width())
            增加設備框->setWidth(設備類->left() + 設備類->width());
        ShellCalls::call(layout_.外框重繪);
    }
    ShellCalls::switchOn(timers_.總結合計);
    // Switching the timer off ends this run; the next change to a row switches it on again.
    設備合計.switchOff();
}
