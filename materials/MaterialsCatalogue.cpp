// The catalogue area of the materials frame: opening and closing it, the options, adding,
// changing and deleting entries, reading the catalogue, filling the two lists and their clicks.

#include "BasicPort.h"
#include "CatalogueFile.h"
#include "CatalogueList.h"
#include "CatalogueSteps.h"
#include "Categories.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Materials.h"
#include "MaterialsLines.h"
#include "MaterialsPort.h"
#include "Numbers.h"
#include "ShellCalls.h"
#include "TempRewrite.h"
#include "Timers.h"
#include "WindowPort.h"

#include <QDir>
#include <QScrollBar>
#include <QStyle>

namespace mc = materials_catalogue;
namespace gc = goods_catalogue;

namespace {

void inform(WindowPort& s, const QString& text) { informUser(s.services, s.模擬分析, text); }

QString wordOf(int table) { return table == 0 ? rawMaterialsWord() : goodsWord(); }

// What a list needs beside the text of its lines: its frame, the margins of its lines and, when
// it has more lines than it is high, its scroll bar; in twips. Without it the widest line would
// lose its end.
float listChrome(ListBox* list, int lines)
{
    QStyle* style = list->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int pixels = 2 * list->frameWidth() + 2 * margin;
    if (210.0f * float(lines) > catalogueListHeight(lines - 1))
        pixels += style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return float(pixels) * 15.0f;
}

} // namespace

bool Materials::modifyMode() const { return 記錄選項鈕(2)->value(); }

void Materials::openCatalogueArea()
{
    修改材料->hide();
    記錄選項鈕(2)->setValue(false);
    modifyTable_ = -1;
    const std::optional<int> held = countRecords(catalogueFile(), kCatalogueFields, [](const QStringList& fields) {
        return fields.value(0) == rawMaterialsWord() || fields.value(0) == goodsWord();
    });
    // A file that cannot be read goes to the read, which says so.
    if (!held || *held > 0) {
        讀取材料檔案.switchOn();
    } else {
        材料類->setTop(800);
        增加材料框->setHeight(材料類->height() + 材料類->top());
        ShellCalls::call(layout_.外框排列);
        ShellCalls::call(layout_.基本框排列位置);
    }
    材料功能->hide();
}

void Materials::closeCatalogueArea()
{
    增加材料框->setHeight(材料類->height());
    記錄選項鈕(0)->setValue(false);
    記錄選項鈕(1)->setValue(false);
    for (int caption : {10, 11})
        if (Image* c = 清單說明.at(caption))
            c->hide();
    增加材料窗->hide();
    增加商品窗->hide();
    材料類->move(0, 0);
    材料功能->show();
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    材料清單->hide();
    商品清單->hide();
    增加材料框->setWidth(材料類->width() + 120);
}

void Materials::chooseOption(int i)
{
    if (材料類->top() != 800)
        材料類->setTop(800);
    增加材料窗->hide();
    增加商品窗->hide();
    // A new choice forgets the entry that was under change.
    modifyTable_ = -1;
    if (i == 0) {
        增加材料窗->show();
    } else if (i == 1) {
        增加商品窗->show();
    } else if (i == 2) {
        // With 修改 selected, a list that loses its line loads nothing.
        材料清單->setListIndex(-1);
        商品清單->setListIndex(-1);
    }
    // Only an entry chosen in modify mode can be deleted.
    刪除材料->setEnabled(false);
    if (材料類->left() + 材料類->width() < 增加材料窗->left() + 增加材料窗->width())
        增加材料框->setWidth(增加材料窗->left() + 增加材料窗->width() + 30);
    // The panel went down to 800: the frame grows to hold it before the basic frame and the
    // summary bar are placed.
    ShellCalls::call(layout_.外框排列);
}

void Materials::listClicked(int table)
{
    ListBox* list = table == 0 ? 材料清單 : 商品清單;
    const int count = table == 0 ? 材料目錄筆數 : 商品目錄筆數;
    const int p = list->listIndex();
    if (p < 0)
        return;
    const int entry = catalogueRowOfLine(list->lineCount(), p);
    if (modifyMode()) {
        if (entry >= 0 && entry <= count)
            chooseEntryToModify(table, entry);
    } else if (p >= 1 && entry >= 0 && entry < count) {
        addRow(table, entry);
    }
}

void Materials::chooseEntryToModify(int table, int entry)
{
    修改用字->setCaption(wordOf(table));
    修改用字->setTag(QString::number(table == 0 ? 材料目錄筆數 : 商品目錄筆數));
    modifyTable_ = table;
    modifyRow_ = entry;
    if (table == 0) {
        const TextTable& c = 材料目錄;
        製造名稱->setTextValue(c.at(entry, mc::kName));
        製造金額->setTextValue(c.at(entry, mc::kAmount));
        製造數量->setTextValue(c.at(entry, mc::kQuantity));
        製造備註->setTextValue(c.at(entry, mc::kNote));
        增加材料窗->show();
        增加商品窗->hide();
    } else {
        const TextTable& c = 商品目錄;
        出售名稱->setTextValue(c.at(entry, gc::kName));
        進貨價->setTextValue(c.at(entry, gc::kPurchase));
        出售數量->setTextValue(c.at(entry, gc::kQuantity));
        出售價->setTextValue(c.at(entry, gc::kSelling));
        出售備註->setTextValue(c.at(entry, gc::kNote));
        增加材料窗->hide();
        增加商品窗->show();
    }
    刪除材料->setEnabled(true);
}

void Materials::save()
{
    if (記錄選項鈕(0)->value())
        saveNew(0);
    else if (記錄選項鈕(1)->value())
        saveNew(1);
    else if (記錄選項鈕(2)->value())
        saveChanged();
}

void Materials::saveNew(int table)
{
    const QString word = wordOf(table);
    if (basic_.增加種類)
        basic_.增加種類(word);
    const QString path = catalogueFile();
    const std::optional<QByteArray> line =
        table == 0
            ? materialLine(製造名稱->textValue(), 製造金額->textValue(), 製造數量->textValue(), 製造備註->textValue())
            : goodsLine(出售名稱->textValue(), 進貨價->textValue(), 出售數量->textValue(), 出售價->textValue(),
                        出售備註->textValue());
    const CatalogueWrite written = appendCatalogueLine(path, word, line);
    if (written != CatalogueWrite::Done)
        inform(window_, catalogueWriteText(written, word, QString()));
    if (!catalogueWritten(written)) {
        // What was typed stays in the boxes.
        return;
    }
    emptyBoxes();
    讀取材料檔案.switchOn();
}

void Materials::saveChanged()
{
    const int table = modifyTable_;
    if (table < 0) {
        // Nothing was chosen to change: there is nothing to write.
        增加材料窗->hide();
        增加商品窗->hide();
        emptyBoxes();
        return;
    }
    const int row = modifyRow_;
    const int entries = toInt32HalfEven(parseLenient(修改用字->tag()));
    std::vector<std::optional<QByteArray>> lines;
    if (table == 0) {
        材料目錄.set(row, mc::kName, 製造名稱->textValue());
        材料目錄.set(row, mc::kAmount, 製造金額->textValue());
        材料目錄.set(row, mc::kQuantity, 製造數量->textValue());
        材料目錄.set(row, mc::kNote, 製造備註->textValue());
        lines = rewrittenMaterialLines(材料目錄, entries);
    } else {
        商品目錄.set(row, gc::kName, 出售名稱->textValue());
        商品目錄.set(row, gc::kPurchase, 進貨價->textValue());
        商品目錄.set(row, gc::kQuantity, 出售數量->textValue());
        商品目錄.set(row, gc::kSelling, 出售價->textValue());
        商品目錄.set(row, gc::kNote, 出售備註->textValue());
        lines = rewrittenGoodsLines(商品目錄, entries);
    }
    const CatalogueWrite written = rewriteCatalogueKind(
        catalogueFile(), QDir(window_.folder).filePath(catalogueTempFileName()), wordOf(table), entries, lines);
    if (written != CatalogueWrite::Done)
        inform(window_, catalogueWriteText(written, wordOf(table), QString()));
    if (!catalogueWritten(written)) {
        // What was typed stays in the boxes; the catalogue is read back from the unchanged file.
        讀取材料檔案.switchOn();
        return;
    }
    增加材料窗->hide();
    增加商品窗->hide();
    modifyTable_ = -1;
    emptyBoxes();
    讀取材料檔案.switchOn();
}

void Materials::deleteEntry()
{
    // Only an entry chosen in modify mode is deleted; in add mode the emptied boxes would make a
    // blank entry.
    if (modifyMode() && modifyTable_ >= 0 && (modifyTable_ == 0 ? 增加材料窗 : 增加商品窗)->visible()) {
        if (modifyTable_ == 0)
            for (TextBox* box : {製造名稱, 製造金額, 製造數量, 製造備註})
                box->setTextValue(QString());
        else
            for (TextBox* box : {出售名稱, 進貨價, 出售數量, 出售價, 出售備註})
                box->setTextValue(QString());
        儲存材料(modifyTable_)->press();
    }
    刪除材料->setEnabled(false);
}

void Materials::emptyBoxes()
{
    for (TextBox* box : {製造名稱, 製造金額, 製造數量, 製造備註, 出售名稱, 進貨價, 出售數量, 出售價, 出售備註})
        box->setTextValue(QString());
}

void Materials::readCatalogue()
{
    const CatalogueRead read = ::readCatalogue(catalogueFile(), {{materialsCatalogueKind(), &材料目錄, &材料目錄筆數},
                                                                 {goodsCatalogueKind(), &商品目錄, &商品目錄筆數}});
    if (read.unreadable)
        inform(window_, QStringLiteral("無法讀取 成本_資料 檔案。"));
    // A list whose last entry went is emptied by the fill, so nothing stale stays to be picked.
    if (材料目錄筆數 > 0 || 商品目錄筆數 > 0 || 材料清單->visible() || 商品清單->visible())
        排列材料清單.switchOn();
    讀取材料檔案.switchOff();
}

void Materials::fillList(int table)
{
    ListBox* list = table == 0 ? 材料清單 : 商品清單;
    const int count = table == 0 ? 材料目錄筆數 : 商品目錄筆數;
    Image* caption = 清單說明.at(10 + table);
    if (count == 0) {
        if (list->visible()) {
            list->clearLines();
            list->hide();
            if (caption)
                caption->hide();
        }
        return;
    }
    list->show();
    const QStringList lines = table == 0 ? catalogueListLines(材料目錄, count, mc::kListColumns, LastColumn::Padded)
                                         : catalogueListLines(商品目錄, count, gc::kListColumns, LastColumn::Padded);
    const float chrome = listChrome(list, int(lines.size()));
    list->setLines(lines);
    清單寬度->setTag(QStringLiteral("0"));
    for (const QString& line : lines) {
        清單寬度->setCaption(line);
        if (清單寬度->width() > parseLenient(清單寬度->tag())) {
            清單寬度->setTag(plainText(清單寬度->width()));
            list->setWidth(清單寬度->width() + chrome);
        }
    }
    list->setHeight(catalogueListHeight(count));
}

void Materials::fillLists()
{
    fillList(0);
    fillList(1);

    openOutToWindow(增加材料框, window_.模擬分析);

    layout_.清單縱座標 = 840;
    layout_.清單橫座標 = 0;
    bool anyShown = false;
    for (int table : {0, 1}) {
        ListBox* list = table == 0 ? 材料清單 : 商品清單;
        if (!list->visible())
            continue;
        anyShown = true;
        list->move(720, layout_.清單縱座標);
        if (Image* caption = 清單說明.at(10 + table)) {
            caption->setTop(layout_.清單縱座標);
            caption->show();
        }
        layout_.清單縱座標 += list->height() + 60;
        if (list->left() + list->width() > layout_.清單橫座標)
            layout_.清單橫座標 = float(toInt32HalfEven(list->left() + list->width()));
    }
    growToHoldLists(增加材料框, layout_.清單縱座標, window_.限制範圍);

    // With no list left, the panel goes back to the frame's left edge.
    材料類->setLeft(anyShown ? layout_.清單橫座標 + 120 : 0);
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    記錄選項鈕(2)->setEnabled(anyShown);
    刪除材料->setEnabled(false);
    排列材料清單.switchOff();
}
