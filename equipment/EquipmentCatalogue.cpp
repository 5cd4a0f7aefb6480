// The catalogue area of the equipment frame: opening and closing it, adding, modifying and
// deleting entries, reading the catalogue and filling the lists, and the list clicks.

#include "BasicPort.h"
#include "CatalogueFile.h"
#include "CatalogueList.h"
#include "CatalogueSteps.h"
#include "Categories.h"
#include "Equipment.h"
#include "EquipmentLines.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Numbers.h"
#include "RowStore.h"
#include "ShellCalls.h"
#include "TextFile.h"
#include "Timers.h"
#include "WindowPort.h"

#include <QDir>

namespace ec = equipment_catalogue;

namespace {

QString wordOf(int k) { return equipmentCategories()[k].word; }

void inform(WindowPort& s, const QString& text) { informUser(s.services, s.模擬分析, text); }

} // namespace

// The mode is not stored anywhere else: button 10 itself is the state, so clearing the buttons
// also leaves modify mode.
bool Equipment::modifyMode() const { return 設備按鈕(10)->value(); }

// With a catalogue file this only starts the reading timer; readCatalogue then starts the list
// timer, and fillLists ends the chain with the layout. Without a file that chain does not run, so
// the layout is done here.
void Equipment::openCatalogueArea()
{
    修改設備->hide();
    for (int i = 0; i <= 10; ++i)
        設備按鈕(i)->setValue(false);
    if (fileExists(catalogueFile())) {
        讀取設備檔案.switchOn();
    } else {
        設備類->setTop(800);
        // The frame must end where the lowered panel ends: a panel 3000 high at Top 800 gives a
        // frame height of 3800.
        增加設備框->setHeight(設備類->top() + 設備類->height());
        ShellCalls::call(layout_.外框排列);
    }
    設備功能->hide();
}

void Equipment::closeCatalogueArea()
{
    for (int k = 0; k < 10; ++k) {
        設備按鈕(k)->setValue(false);
        清單說明(k)->hide();
    }
    增加設備窗->hide();
    設備類->move(0, 0);
    if (basic_.基本開銷)
        basic_.基本開銷->bringToFront();
    設備功能->show();
    // fillLists places whatever list is visible, so the lists are hidden here and shown again only
    // for categories that have entries.
    for (ListBox* list : 清單)
        list->hide();
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    ShellCalls::call(layout_.總計框排列位置);
    增加設備框->setWidth(設備類->width() + 120);
}

void Equipment::chooseCategory(int i)
{
    if (設備類->top() != 800)
        設備類->setTop(800);
    if (!增加設備窗->visible()) {
        增加設備窗->show();
        // The frame takes the further of two right edges, that of the entry window plus 30 or that
        // of the tables panel, so neither is cut off.
        float width = 增加設備窗->left() + 增加設備窗->width() + 30;
        if (設備類->left() + 設備類->width() > width)
            width = 設備類->left() + 設備類->width();
        增加設備框->setWidth(width);
        ShellCalls::call(layout_.基本框排列位置);
    }
    if (i >= 0 && i < 10) {
        // This caption is more than a label: saveEntry finds the category to write under from it.
        增加文字->setCaption(wordOf(i));
    } else if (i == 10) {
        // In modify mode the entry window stays hidden until chooseEntryToModify fills it.
        // Clearing the selections drops picks made in add mode; listClicked ignores an index of
        // -1.
        增加設備窗->hide();
        for (ListBox* list : 清單)
            list->setListIndex(-1);
        刪除設備->setEnabled(false);
    }
}

void Equipment::saveEntry()
{
    const QString word = 增加文字->caption();
    const int k = categoryOfWord(word);
    if (k < 0)
        return; // no category chosen yet: there is nothing to register or write under
    if (basic_.增加種類)
        basic_.增加種類(word);
    const QString path = catalogueFile();

    CatalogueWrite written;
    // Modify mode changes the chosen row in memory, then rewrites the lines of the whole category.
    // Add mode leaves the table alone and appends one line; the new entry reaches memory through
    // the re-read started at the end.
    if (modifyMode()) {
        const int chosen = chosenEntry_;
        TextTable& catalogue = 設備目錄[k];
        catalogue.set(chosen, ec::kName, 設備名稱->textValue());
        catalogue.set(chosen, ec::kPrice, 設備金額->textValue());
        catalogue.set(chosen, ec::kQuantity, 設備數量->textValue());
        catalogue.set(chosen, ec::kNote, 設備備註->textValue());
        // The Tag holds the entry count chooseEntryToModify put there, which tells the rewrite how
        // many rows to go through.
        const int entries = toInt32HalfEven(parseLenient(增加文字->tag()));
        written = rewriteCatalogueKind(path, QDir(window_.folder).filePath(catalogueTempFileName()), word, entries,
                                       rewrittenEquipmentLines(word, catalogue, entries));
        if (catalogueWritten(written))
            增加設備窗->hide();
    } else {
        written = appendCatalogueLine(path, word,
                                      addedEquipmentLine(word, 設備名稱->textValue(), 設備金額->textValue(),
                                                         設備數量->textValue(), 設備備註->textValue()));
    }

    // Reporting and success are separate tests: any result other than Done is told to the user,
    // but only catalogueWritten decides whether the boxes are cleared.
    if (written != CatalogueWrite::Done)
        inform(window_, catalogueWriteText(written, word, QStringLiteral("設備")));
    if (!catalogueWritten(written)) {
        // What was typed stays in the boxes; the tables are read back from the unchanged file.
        if (modifyMode())
            讀取設備檔案.switchOn();
        return;
    }
    for (TextBox* box : {設備名稱, 設備金額, 設備數量, 設備備註})
        box->setTextValue(QString());
    讀取設備檔案.switchOn();
}

// Deletion is a save with empty boxes: the chosen row gets an empty name, and
// rewrittenEquipmentLines leaves out rows without a name.
void Equipment::deleteEntry()
{
    // Only an entry chosen in modify mode is deleted; in add mode the empty boxes would make a
    // blank entry.
    if (增加設備窗->visible() && modifyMode()) {
        for (TextBox* box : {設備名稱, 設備金額, 設備數量, 設備備註})
            box->setTextValue(QString());
        儲存設備->press();
    }
    刪除設備->setEnabled(false);
}

void Equipment::readCatalogue()
{
    std::vector<CatalogueTarget> targets;
    // The targets point at the member tables and counts, so the read fills them in place.
    for (int k = 0; k < 10; ++k)
        targets.push_back({equipmentCatalogueKinds()[k], &設備目錄[k], &設備目錄筆數[k]});
    // The leading :: is needed because the member function of the same name would otherwise hide
    // the free one.
    const CatalogueRead read = ::readCatalogue(catalogueFile(), targets);
    if (read.unreadable)
        inform(window_, QStringLiteral("無法讀取 成本_資料 檔案。"));
    // The list step is started even after a failed read, so the lists still get laid out from what
    // the tables hold.
    排列設備清單.switchOn();
    讀取設備檔案.switchOff();
}

void Equipment::第二列()
{
    layout_.清單縱座標 = 960;
    layout_.清單橫座標 = 5520;
}

void Equipment::fillLists()
{
    for (int k = 0; k < 10; ++k) {
        ListBox* list = 清單[k];
        const int n = 設備目錄筆數[k];
        if (n > 0) {
            list->show();
            list->setLines(catalogueListLines(設備目錄[k], n, 5));
            list->setHeight(catalogueListHeight(n));
        } else if (list->visible()) {
            // Its last entry went while the area was open: nothing stale stays to be picked.
            list->clearLines();
            list->hide();
            清單說明(k)->hide();
        }
    }

    openOutToWindow(增加設備框, window_.模擬分析);

    layout_.清單縱座標 = 960;
    layout_.清單橫座標 = 600;
    for (int k = 0; k < 10; ++k) {
        ListBox* list = 清單[k];
        if (!list->visible())
            continue;
        Image* caption = 清單說明(k);
        const auto place = [&] {
            list->move(layout_.清單橫座標, layout_.清單縱座標);
            // Captions sit at Left 0 in the first column and 480 left of the list in the second,
            // which is 5520 - 480 = 5040.
            caption->move(layout_.清單橫座標 == 600 ? 0 : layout_.清單橫座標 - 480, layout_.清單縱座標);
            caption->show();
            layout_.清單縱座標 += list->height() + 60;
        };
        place();
        // A list that runs past the frame's bottom is placed a second time, at the top of the
        // second column. The test on Left 600 allows this once only; later lists stay in the
        // second column however long it gets.
        if (list->left() == 600 && layout_.清單縱座標 > 增加設備框->height()) {
            第二列();
            place();
        }
    }
    growToHoldLists(增加設備框, layout_.清單縱座標, window_.限制範圍);

    // The tables panel starts right of the last column used: 600 + 4335 + 120 = 5055 with one
    // column, 9975 with two.
    設備類->move(layout_.清單橫座標 + 4335 + 120, 800);
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    ShellCalls::call(layout_.總計框排列位置);
    設備按鈕(10)->setEnabled(true);
    刪除設備->setEnabled(false);
    排列設備清單.switchOff();
}

void Equipment::listClicked(int k)
{
    ListBox* list = 清單[k];
    const int p = list->listIndex();
    if (p < 0)
        return;
    const int entry = catalogueRowOfLine(list->lineCount(), p);
    if (modifyMode()) {
        if (entry >= 0 && entry <= 設備目錄筆數[k])
            chooseEntryToModify(k, entry);
    } else if (p >= 1 && entry >= 0 && entry < 設備目錄筆數[k]) {
        addRowFromEntry(k, entry);
    }
}

void Equipment::addRowFromEntry(int k, int entry)
{
    int& count = port_.設備明細筆數[k];
    // The count is also the index the new row would get, so checking it as a row tells whether the
    // table is full.
    if (!TextTable::validRow(count)) {
        inform(window_, QStringLiteral("每一類設備最多 %1 筆，這一類已經滿了。").arg(kCostTableRowLimit));
        return;
    }
    // The heading must be visible before the layout runs, since 表格排列 and totals skip a category
    // whose heading is hidden.
    設備說明(k)->show();
    const TextTable& catalogue = 設備目錄[k];
    // The order is that of a cost row, not of the catalogue: the stored total comes fourth and the
    // note fifth, at index 4.
    const QStringList values{catalogue.at(entry, ec::kName), catalogue.at(entry, ec::kPrice),
                             catalogue.at(entry, ec::kQuantity), catalogue.at(entry, ec::kStoredTotal),
                             catalogue.at(entry, ec::kNote)};
    appendCostRow(rowsOf(k), 設備明細[k], count, values);
    表格排列();
}

void Equipment::chooseEntryToModify(int k, int entry)
{
    // Caption and Tag are what saveEntry reads back as category and entry count, so they must be
    // set together with chosenEntry_.
    增加文字->setCaption(wordOf(k));
    增加文字->setTag(QString::number(設備目錄筆數[k]));
    chosenEntry_ = entry;
    const TextTable& catalogue = 設備目錄[k];
    設備名稱->setTextValue(catalogue.at(entry, ec::kName));
    設備金額->setTextValue(catalogue.at(entry, ec::kPrice));
    設備數量->setTextValue(catalogue.at(entry, ec::kQuantity));
    設備備註->setTextValue(catalogue.at(entry, ec::kNote));
    增加設備窗->show();
    刪除設備->setEnabled(true);
}
