/*
 * Builds the equipment cost frame and connects it to the rest of the program. One half is the
 * catalogue area, with category buttons, an entry form and ten lists; the other is a panel with
 * ten groups of cost rows and a totals bar. The constructor creates the controls, wires their
 * handlers and last publishes member addresses and callbacks through the ports. The category index
 * k, 0 to 9, ties together a button, a list with its caption, a row group and a detail table, so
 * arrays indexed by k must keep the same order.
 */
#include "Equipment.h"

#include "CatalogueFile.h"
#include "CatalogueSteps.h"
#include "Categories.h"
#include "EquipmentTotals.h"
#include "Numbers.h"
#include "Pictures.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "ShellCalls.h"
#include "Timers.h"
#include "WindowPort.h"
#include "TextFilters.h"

#include <QDir>
#include <QEvent>

namespace {

const QColor kPanelYellow(255, 255, 212);
const QColor kHeaderBlue(72, 115, 255);

// Indexed by category k: the background of that category's five cells.
const QColor kRowColours[10] = {
    {255, 240, 212}, {212, 212, 255}, {255, 255, 212}, {255, 212, 255}, {212, 255, 240},
    {255, 255, 142}, {177, 255, 177}, {255, 177, 226}, {177, 177, 255}, {255, 177, 177},
};

// Tops of the lists and their caption pictures at design time.
constexpr float kListDesignTop[10] = {960, 1560, 2160, 2760, 3360, 3960, 4560, 5160, 5760, 6360};

// A left edge and a width, used for the cell columns and the entry boxes. Each cell column ends 15
// units past the left of the next, as 1080 + 1335 = 2415 against 2400, so neighbouring borders
// overlap instead of leaving a gap.
struct Column {
    float left, width;
};
// The five cell columns: 名稱, 金額, 數量, 共計, 備註.
constexpr Column kCellColumns[5] = {{1080, 1335}, {2400, 855}, {3240, 735}, {3960, 855}, {4800, 555}};

// The cells are one line high: the text stands in the middle, so the glyphs are not cut off.
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// 設備類 is created inside 增加設備框, and 總結說明 is given 設備類. Members are initialised in the order of
// their declaration, not of this list, so the class must declare them in that order.
Equipment::Equipment(const Ports& ports)
    : 增加設備框(new PictureBox(ports.window.限制範圍)), 設備類(new PictureBox(增加設備框)), 總結說明(設備類),
      設備目錄(10, TextTable(6)), 設備明細(10, TextTable(7)), 移除暫存(8), window_(ports.window),
      layout_(ports.layout), timers_(ports.timers), basic_(ports.basic), keypad_(ports.keypad), port_(ports.own)
{
    setUpCostFrame(增加設備框, 120, 設備類, 6495, 1455, kPanelYellow, pictures::kEquipmentTitle);

    // The names are the keys by which the mouse handlers in connectHandlers fetch a picture, so
    // the spelling must stay the same in both places. Those handlers use the numbers 0 to 9 of the
    // twelve.
    for (int i = 0; i < 12; ++i) {
        window_.圖庫->addFile(QStringLiteral("清單圖暗(%1)").arg(i), pictures::kListCaptionDark[i]);
        window_.圖庫->addFile(QStringLiteral("清單圖亮(%1)").arg(i), pictures::kListCaptionLit[i]);
    }

    buildCatalogueArea();
    buildLists();
    buildTables();
    buildTotalsBar();
    // Closed, the tables panel covers the catalogue area's buttons.
    設備類->bringToFront();
    // The handlers are set on controls that the build methods create, so this call has to follow
    // all of them.
    connectHandlers();

    // The ports receive addresses of members and callbacks that capture this, so they may be used
    // only while this object lives.
    port_.增加設備框 = 增加設備框;
    port_.設備類 = 設備類;
    port_.總結說明 = &總結說明;
    for (int k = 0; k < 10; ++k) {
        CategoryRows& r = 列[k];
        port_.設備列[k] = {&r.名稱, &r.金額, &r.數量, &r.共計, &r.備註, &r.勾選, &r.移除};
        port_.設備明細[k] = &設備明細[k];
    }
    port_.開頭說明 = &開頭說明;
    port_.設備說明 = &設備說明;
    port_.修改設備 = 修改設備;
    port_.共計框 = &共計框;
    port_.結束寬 = &結束寬;
    port_.清單說明 = &清單說明;
    port_.移除暫存 = &移除暫存;
    timers_.設備合計 = &設備合計;
    port_.表格排列 = [this] { 表格排列(); };
    port_.設備列建立 = [this](int k, int row) { createRow(k, row); };
}

Equipment::~Equipment() = default;

void Equipment::buildCatalogueArea()
{
    設備功能 = new CommandButton(設備類);
    設備功能->place(3360, 120, 975, 255);
    設備功能->setCaption(QStringLiteral("增加設備"));
    設備功能->show();

    結束設增 = newCloseAreaButton(增加設備框);

    設備按鈕.setParent(增加設備框);
    // Number 10 in the same array as the categories 0 to 9, so a click on it also arrives in
    // chooseCategory, with 10 as the index.
    OptionButton* modify = 設備按鈕.load(10);
    modify->place(600, 0, 615, 375);
    modify->setCaption(QStringLiteral("修改"));
    modify->setEnabled(false);
    modify->show();

    刪除設備 = newDeleteEntryButton(增加設備框);

    for (int k = 0; k < 10; ++k) {
        OptionButton* b = 設備按鈕.load(k);
        // Two rows of five: k = 7 is placed at 1200 + 840 * 2 = 2880 in the lower row, at top 360.
        b->place(1200 + 840 * float(k % 5), k < 5 ? 0 : 360, 855, 375);
        b->setCaption(k == 9 ? QStringLiteral("其 他") : equipmentCategories()[k].word);
        b->show();
    }
    // Runs after the loop above so that the modify button gets the same font and spacing as the
    // categories.
    for (auto& [i, b] : 設備按鈕.elements()) {
        (void)i;
        b->setFontFace(QStringLiteral("新細明體"), 8.25);
        b->setStyleSheet(QStringLiteral("QRadioButton { spacing: 1px; }"));
    }

    增加設備窗 = new PictureBox(增加設備框);
    增加設備窗->place(5520, 0, 5775, 735);
    增加設備窗->setPictureFile(pictures::kEquipmentAddWindow);
    增加設備窗->hide();

    增加文字 = new Label(增加設備窗);
    增加文字->place(120, 240, 720, 180);
    增加文字->setTransparent(true);
    增加文字->setFontFace(QStringLiteral("新細明體"), 9);
    增加文字->setCaption(QStringLiteral("增加設備"));
    增加文字->show();

    // Each entry pairs the address of a member pointer with a place, so one loop can create the
    // box and store it in its member.
    const struct {
        TextBox** box;
        Column place;
    } boxes[] = {
        {&設備名稱, {960, 1335}}, {&設備金額, {2400, 735}}, {&設備數量, {3240, 615}}, {&設備備註, {3960, 1575}}};
    for (const auto& b : boxes) {
        TextBox* t = new TextBox(增加設備窗);
        t->place(b.place.left, 400, b.place.width, 180);
        t->setBorder(false);
        t->setFontFace(QStringLiteral("新細明體"), 9);
        t->setCharFilter(isDataTextChar);
        t->show();
        *b.box = t;
    }
    // The price and quantity are written as numbers; what is typed must read back unchanged.
    for (TextBox* t : {設備金額, 設備數量})
        t->setTextRule(fitsPlainText);

    儲存設備 = new CommandButton(增加設備窗);
    儲存設備->place(5160, 0, 615, 255);
    儲存設備->setCaption(QStringLiteral("儲存"));
    儲存設備->show();
}

void Equipment::buildLists()
{
    清單說明.setParent(增加設備框);
    for (int k = 0; k < 10; ++k) {
        清單[k] = newCatalogueList(增加設備框, 600, kListDesignTop[k], 4335, 420);

        Image* caption = 清單說明.load(k);
        caption->setPictureFile(pictures::kListCaptionDark[k]);
        caption->move(0, kListDesignTop[k]);
        caption->hide();
    }
}

// Settles the left edge, width and look of the cells of category k. Every template lies at top 0,
// so a row's height on the panel is not decided here.
void Equipment::buildRowTemplates(int k)
{
    CategoryRows& r = 列[k];
    ControlArray<Label>* cells[5] = {&r.名稱, &r.金額, &r.數量, &r.共計, &r.備註};
    for (int c = 0; c < 5; ++c) {
        cells[c]->setParent(設備類);
        Label* t = cells[c]->loadTemplate();
        t->place(kCellColumns[c].left, 0, kCellColumns[c].width, 225);
        t->setBackColor(kRowColours[k]);
        t->setBorder(true);
        t->setAlignment(kCellAlignment);
        setCellFont(t);
    }
    r.勾選.setParent(設備類);
    CheckBox* box = r.勾選.loadTemplate();
    box->place(5415, 0, 260, 225);
    box->setBackColor(kCatalogueListBlue);
    r.移除.setParent(設備類);
    Label* mark = r.移除.loadTemplate();
    mark->place(5665, 0, 180, 180);
    mark->setForeColor(QColor(192, 0, 0));
    mark->setFontFace(QStringLiteral("新細明體"), 9);
    mark->setCaption(QStringLiteral("╳"));
    // The cell arrays are listed in the order of kCellColumns, here and in cells above; a changed
    // column order must be carried through all three and the header texts.
    rows_[k] = CostRowControls{{&r.名稱, &r.金額, &r.數量, &r.共計, &r.備註}, &r.勾選, &r.移除};
}

void Equipment::buildTables()
{
    開頭說明.setParent(設備類);
    static const char* const headers[5] = {"名稱", "金額", "數量", "共計", "備註"};
    for (int c = 0; c < 5; ++c) {
        Label* h = 開頭說明.load(c);
        h->place(kCellColumns[c].left, 510, kCellColumns[c].width, 225);
        h->setBackColor(kHeaderBlue);
        h->setForeColor(Qt::white);
        h->setBorder(true);
        h->setAlignment(kCellAlignment);
        setCellFont(h);
        h->setCaption(QString::fromUtf8(headers[c]));
        h->show();
    }

    設備說明.setParent(設備類);
    for (int k = 0; k < 10; ++k) {
        Label* heading = 設備說明.load(k);
        if (k == 9)
            heading->place(480, 0, 420, 195);
        else
            heading->place(120, 0, 840, 195);
        heading->setTransparent(true);
        setCellFont(heading);
        heading->setCaption(equipmentCategories()[k].word);
        heading->hide();
        buildRowTemplates(k);
    }

    修改設備 = new TextBox(設備類);
    // The editor lies 15 units inside the remark column on either side: 4815 to 5340 within 4800
    // to 5355.
    修改設備->place(4815, 0, 525, 195);
    修改設備->setBackColor(QColor(255, 192, 192));
    修改設備->setBorder(false);
    setCellFont(修改設備);
    // The remark goes into the record file: nothing that breaks its lines may arrive, by any path.
    修改設備->setCharFilter(isDataTextChar);
    修改設備->hide();
}

void Equipment::buildTotalsBar()
{
    共計框.setParent(設備類);
    PictureBox* bar = 共計框.load(0);
    bar->place(120, 480, 6180, 495);
    bar->setPictureFile(pictures::kEquipmentTotalsBar);
    bar->show();

    結束寬.setParent(bar);
    Image* end = 結束寬.load(0);
    end->setPictureFile(pictures::kEquipmentTotalsEnd);
    end->move(6120, 0);
    end->show();

    總結說明.setParent(bar);
    constexpr float lefts[6] = {120, 1080, 2040, 3000, 3960, 4920};
    // Labels go in pairs, i / 2 choosing the column and the even one standing on top. Label 7
    // lands in column 3 at left 3000 on the second line, at 240 where the others have 255; labels
    // 10 and 11 are the grand totals at 4920.
    for (int i = 0; i < 12; ++i) {
        Label* l = 總結說明.load(i, bar);
        const bool grand = i >= 10;
        l->setTransparent(true);
        l->setFontFace(QStringLiteral("新細明體"), 9.75, grand);
        l->setForeColor(grand ? QColor(255, 192, 192) : QColor(255, 255, 255));
        l->setAutoSize(true);
        const bool firstLine = grand ? i == 10 : i % 2 == 0;
        l->move(lefts[i / 2], firstLine ? 45 : (i == 7 ? 240 : 255));
        if (i < 10)
            l->setCaption(initialText(i));
        else
            l->setCaption(i == 10 ? QStringLiteral("共計金額 0") : QStringLiteral("共計數量 0"));
        l->setTag(QStringLiteral("0"));
        l->show();
    }
    // The array returns to the parent it had from the constructor. The twelve labels above were
    // loaded with the bar named as their parent.
    總結說明.setParent(設備類);
}

QString Equipment::catalogueFile() const { return QDir(window_.folder).filePath(catalogueFileName()); }

void Equipment::connectHandlers()
{
    設備功能->onClick = [this] { openCatalogueArea(); };
    結束設增->onClick = [this] { closeCatalogueArea(); };
    設備按鈕.onClick = [this](int i) { chooseCategory(i); };
    儲存設備->onClick = [this] { saveEntry(); };
    刪除設備->onClick = [this] { deleteEntry(); };

    讀取設備檔案.onTimer = [this] { readCatalogue(); };
    排列設備清單.onTimer = [this] { fillLists(); };
    // This timer is also handed out through timers_, so the totals can be started from outside
    // this class.
    設備合計.onTimer = [this] { totals(); };

    // Every handler captures k by value; the loop variable is gone by the time one runs.
    for (int k = 0; k < 10; ++k) {
        清單[k]->onClick = [this, k] { listClicked(k); };
        清單[k]->onMouseMove = [this, k](const MouseArgs&) {
            清單說明(k)->setPicture(*window_.圖庫, QStringLiteral("清單圖亮(%1)").arg(k));
        };
        CategoryRows& r = 列[k];
        r.移除.onClick = [this, k](int i) { removeRow(k, i); };
        r.備註.onDblClick = [this, k](int i) { openRemarkEditor(k, i); };
        r.勾選.onClick = [this, k](int i) { includeClicked(k, i); };
        // The last argument tells the two numeric columns apart: true for the price, false for the
        // quantity.
        r.金額.onClick = [this, k](int i) { numericCellClicked(k, i, true); };
        r.數量.onClick = [this, k](int i) { numericCellClicked(k, i, false); };
    }
    // A list's handler only lights its own caption. Darkening is left to the frame beneath, which
    // resets all ten because it does not know which one was lit.
    增加設備框->onMouseMove = [this](const MouseArgs&) {
        for (int k = 0; k < 10; ++k)
            清單說明(k)->setPicture(*window_.圖庫, QStringLiteral("清單圖暗(%1)").arg(k));
    };
    // A click on the panel itself only hides the editor; its text is handled through onChange
    // while it is typed.
    設備類->onClick = [this] { 修改設備->hide(); };
    修改設備->onChange = [this] { remarkChanged(); };
    // The key is passed by reference, so remarkKey can change what the text box goes on to
    // process.
    修改設備->onKeyPress = [this](int& key) { remarkKey(key); };
}
