#include "Materials.h"

#include "CatalogueFile.h"
#include "CatalogueSteps.h"
#include "MaterialsLines.h"
#include "MaterialsTotals.h"
#include "Numbers.h"
#include "Pictures.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "MaterialsPort.h"
#include "ShellCalls.h"
#include "Timers.h"
#include "WindowPort.h"
#include "TextFilters.h"

#include <QDir>

namespace {

const QColor kPanelPink(255, 212, 255);
const QColor kMaterialsHeader(255, 192, 128);
const QColor kGoodsHeader(0, 128, 0);
const QColor kMaterialsCell(255, 224, 192);
const QColor kGoodsCell(192, 255, 192);
const QColor kEditorPink(255, 192, 192);

// header is UTF-8 text, so it goes through fromUtf8 before it is shown.
struct Column {
    float left, width;
    const char* header;
};
// The columns of the two tables: a header and the cells under it share Left and Width.
constexpr Column kMaterialsColumns[5] = {
    {120, 1455, "製造材料"}, {1560, 855, "金額"}, {2400, 735, "數量"}, {3120, 855, "共計"}, {3960, 2895, "備註"},
};
// In both tables each column begins 15 before the one to its left ends, as 120 + 1455 = 1575
// against 1560, so the borders of neighbouring cells overlap. Both tables end at 6855, left of the
// check boxes at 6900.
constexpr Column kGoodsColumns[7] = {
    {120, 1455, "出售商品"}, {1560, 855, "進貨價"}, {2400, 615, "數量"},  {3000, 855, "共計"},
    {3840, 855, "出售價"},   {4680, 735, "利潤"},   {5400, 1455, "備註"},
};
// What a new row's cells show before they are filled.
constexpr const char* kMaterialsDesignCaptions[5] = {"名稱", "0", "0", "共計", "備註"};
// Must keep one caption for each column, in the column order, because the templates read both by
// the same index.
constexpr const char* kGoodsDesignCaptions[7] = {"名稱", "金額", "0", "0", "0", "0", "備註"};

// The cells are one line high: the text stands in the middle, so the glyphs are not cut off.
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

Materials::Materials(const Ports& ports)
    : 增加材料框(new PictureBox(ports.window.限制範圍)), 材料類(new PictureBox(增加材料框)),
      增加材料窗(new PictureBox(增加材料框)), 增加商品窗(new PictureBox(增加材料框)),
      材料目錄(materials_catalogue::kColumns), 商品目錄(goods_catalogue::kColumns), 材料明細(materials_rows::kColumns),
      商品明細(goods_rows::kColumns), window_(ports.window), layout_(ports.layout), timers_(ports.timers),
      basic_(ports.basic), equipment_(ports.equipment), keypad_(ports.keypad), port_(ports.own)
{
    // The equipment frame, built first, holds the button that opens this one and the removal
    // scratch both share.
    ShellCalls::required(equipment_.移除暫存, "移除暫存 (equipment)");
    ShellCalls::required(equipment_.設備類, "設備類 (equipment)");
    buildFrame();
    buildCatalogueArea();
    buildLists();
    buildTables();
    buildTotalsBar();
    // Closed, the tables panel covers the catalogue area's buttons.
    材料類->bringToFront();
    connectHandlers();
    publish();
}

void Materials::buildFrame()
{
    setUpCostFrame(增加材料框, 1320, 材料類, 7575, 1215, kPanelPink, pictures::kMaterialsTitle);

    增加原材料 = new CommandButton(equipment_.設備類);
    增加原材料->place(4320, 120, 1575, 255);
    增加原材料->setCaption(QStringLiteral("增加原材料 費用"));
    增加原材料->show();

    不需原材料 = new CommandButton(材料類);
    不需原材料->place(4440, 120, 1215, 255);
    不需原材料->setCaption(QStringLiteral("關閉 原材料"));
    不需原材料->show();

    材料功能 = new CommandButton(材料類);
    材料功能->place(3480, 120, 975, 255);
    材料功能->setCaption(QStringLiteral("增加資料"));
    材料功能->show();
}

void Materials::buildCatalogueArea()
{
    結束材增 = newCloseAreaButton(增加材料框);

    記錄選項鈕.setParent(增加材料框);
    // Options 0 and 1 carry the names of the materials and goods, in the order of the table
    // numbers; option 2 starts disabled.
    const struct {
        float left, top, width;
        const char* caption;
        bool enabled;
    } options[3] = {{1200, 0, 975, "製造材料", true}, {1200, 360, 975, "出售商品", true}, {600, 0, 615, "修改", false}};
    for (int i = 0; i < 3; ++i) {
        OptionButton* o = 記錄選項鈕.load(i);
        o->place(options[i].left, options[i].top, options[i].width, 375);
        o->setCaption(QString::fromUtf8(options[i].caption));
        o->setFontFace(QStringLiteral("新細明體"), 9);
        o->setEnabled(options[i].enabled);
        o->show();
    }

    刪除材料 = newDeleteEntryButton(增加材料框);

    增加材料窗->place(2280, 0, 7095, 735);
    增加材料窗->setPictureFile(pictures::kMaterialsAddWindow);
    增加材料窗->hide();
    // Has the same place and size as the materials window, so showing both at once would cover one
    // of them.
    增加商品窗->place(2280, 0, 7095, 735);
    增加商品窗->setPictureFile(pictures::kGoodsAddWindow);
    增加商品窗->hide();

    const struct {
        // The address of the member to fill: the loop creates each box in its window and stores it
        // there. The loop after it uses some of these members, so they must be filled first.
        TextBox** box;
        PictureBox* window;
        float left, width;
    } boxes[9] = {
        {&製造名稱, 增加材料窗, 1320, 1335}, {&製造金額, 增加材料窗, 2760, 735},  {&製造數量, 增加材料窗, 3600, 735},
        {&製造備註, 增加材料窗, 4440, 2525}, {&出售名稱, 增加商品窗, 1320, 1335}, {&進貨價, 增加商品窗, 2760, 735},
        {&出售數量, 增加商品窗, 3600, 615},  {&出售價, 增加商品窗, 4320, 725},    {&出售備註, 增加商品窗, 5150, 1815},
    };
    for (const auto& b : boxes) {
        TextBox* t = new TextBox(b.window);
        t->place(b.left, 400, b.width, 180);
        t->setBorder(false);
        t->setFontFace(QStringLiteral("新細明體"), 9);
        // Everything typed here goes into the catalogue file: nothing that breaks its lines or
        // that its code page cannot hold may arrive, by any path.
        t->setCharFilter(isDataTextChar);
        t->show();
        *b.box = t;
    }
    // The amounts and quantities are written as numbers; what is typed must read back unchanged.
    for (TextBox* t : {製造金額, 製造數量, 進貨價, 出售數量, 出售價})
        t->setTextRule(fitsPlainText);

    for (int i = 0; i < 2; ++i) {
        // Each window has its own save button, 0 for materials and 1 for goods, but both run the
        // same save().
        CommandButton* save = 儲存材料.load(i, i == 0 ? 增加材料窗 : 增加商品窗);
        save->place(6480, 0, 615, 255);
        save->setCaption(QStringLiteral("儲存"));
        save->show();
    }

    修改用字 = new Label(增加材料框);
    修改用字->move(2160, 0);
    修改用字->hide();
}

void Materials::buildLists()
{
    const struct {
        ListBox** list;
        float top, width;
        int caption;
        float captionHeight;
    } lists[2] = {{&材料清單, 840, 4335, 10, 420}, {&商品清單, 2520, 5535, 11, 405}};
    for (const auto& l : lists) {
        *l.list = newCatalogueList(增加材料框, 720, l.top, l.width, 1590);

        Image* caption = 清單說明.load(l.caption, 增加材料框);
        caption->setPicture(*window_.圖庫, QStringLiteral("清單圖暗(%1)").arg(l.caption));
        caption->move(0, l.top);
        caption->hide();
    }
    商品清單->setTag(QStringLiteral("510"));

    清單寬度 = new Label(增加材料框);
    清單寬度->move(120, 2880);
    清單寬度->setFontFace(QStringLiteral("細明體"), 9.75);
    清單寬度->setAutoSize(true);
    清單寬度->hide();
}

void Materials::buildTables()
{
    const auto header = [this](int i, const Column& c, const QColor& back, const QColor& ink) {
        Label* h = 開頭說明.load(i, 材料類);
        h->place(c.left, 510, c.width, 225);
        h->setBackColor(back);
        h->setForeColor(ink);
        h->setBorder(true);
        h->setAlignment(kCellAlignment);
        setCellFont(h);
        h->setCaption(QString::fromUtf8(c.header));
        h->hide();
    };
    for (int c = 0; c < 5; ++c)
        header(10 + c, kMaterialsColumns[c], kMaterialsHeader, Qt::black);
    for (int c = 0; c < 7; ++c)
        header(20 + c, kGoodsColumns[c], kGoodsHeader, Qt::white);
    buildRowTemplates();

    修改材料 = new TextBox(材料類);
    修改材料->place(0, 0, 525, 195);
    修改材料->setBackColor(kEditorPink);
    修改材料->setBorder(false);
    setCellFont(修改材料);
    // The note goes into the record file: nothing that breaks its lines may arrive, by any path.
    修改材料->setCharFilter(isDataTextChar);
    修改材料->hide();
}

void Materials::buildRowTemplates()
{
    // Array c takes column c and caption c, so columns and captions need at least as many entries
    // as there are arrays. The list of arrays is returned for the caller to keep as the cells of
    // its table.
    const auto cells = [this](std::vector<ControlArray<Label>*> arrays, const Column* columns,
                              const char* const* captions, const QColor& back) {
        for (size_t c = 0; c < arrays.size(); ++c) {
            arrays[c]->setParent(材料類);
            Label* t = arrays[c]->loadTemplate();
            t->place(columns[c].left, 0, columns[c].width, 225);
            t->setBackColor(back);
            t->setBorder(true);
            t->setAlignment(kCellAlignment);
            setCellFont(t);
            t->setCaption(QString::fromUtf8(captions[c]));
        }
        return arrays;
    };
    // Left 6900 puts the box just past the tables, whose last column ends at 6855.
    const auto box = [this](ControlArray<CheckBox>& a) {
        a.setParent(材料類);
        CheckBox* t = a.loadTemplate();
        t->place(6900, 0, 260, 225);
        t->setBackColor(kPanelPink);
    };
    // At 7200 the mark clears the check box, which ends at 6900 + 260 = 7160.
    const auto mark = [this](ControlArray<Label>& a) {
        a.setParent(材料類);
        Label* t = a.loadTemplate();
        t->place(7200, 0, 180, 180);
        t->setForeColor(QColor(192, 0, 0));
        t->setFontFace(QStringLiteral("新細明體"), 9);
        t->setCaption(QStringLiteral("╳"));
    };

    // The arrays must stand in the order of kMaterialsColumns, from name to note, or the cells
    // land under the wrong headers.
    materialsRows_.cells = cells({&材料名稱, &材料金額, &材料數量, &材料共計, &材料備註}, kMaterialsColumns,
                                 kMaterialsDesignCaptions, kMaterialsCell);
    box(材料勾選);
    mark(材料移除);
    // These point to members of this object. connectHandlers sets the click handlers through them,
    // so they have to be filled by then.
    materialsRows_.include = &材料勾選;
    materialsRows_.remove = &材料移除;

    // 商品金額 comes second, under the header 進貨價, and 商品售價 fifth, under 出售價.
    goodsRows_.cells = cells({&商品名稱, &商品金額, &商品數量, &商品共計, &商品售價, &商品利潤, &商品備註},
                             kGoodsColumns, kGoodsDesignCaptions, kGoodsCell);
    box(商品勾選);
    mark(商品移除);
    goodsRows_.include = &商品勾選;
    goodsRows_.remove = &商品移除;
}

void Materials::buildTotalsBar()
{
    PictureBox* bar = 共計框.load(1, 材料類);
    bar->place(120, 480, 5705, 495);
    bar->setPictureFile(pictures::kMaterialsTotalsBar);
    bar->show();

    Image* end = 結束寬.load(1, bar);
    end->setPictureFile(pictures::kMaterialsTotalsEnd);
    end->move(5640, 0);
    end->show();

    const struct {
        float left, top;
        QColor ink;
    } labels[kMaterialsTotals] = {
        {120, 45, Qt::white},
        {120, 255, Qt::white},
        {1440, 45, Qt::white},
        {1440, 255, Qt::white},
        {2760, 45, QColor(255, 192, 192)},
        {2760, 255, QColor(255, 192, 192)},
        {4080, 45, QColor(255, 255, 0)},
    };
    for (int i = 0; i < kMaterialsTotals; ++i) {
        const int label = kFirstMaterialsTotal + i;
        Label* l = 總結說明.load(label, bar);
        l->setTransparent(true);
        l->setFontFace(QStringLiteral("新細明體"), 9.75, true);
        l->setForeColor(labels[i].ink);
        l->setAutoSize(true);
        l->move(labels[i].left, labels[i].top);
        l->setCaption(materialsTotalsCaption(label, QStringLiteral("0")));
        l->show();
    }
    總結說明.at(24)->setTag(QStringLiteral("0"));
}

void Materials::connectHandlers()
{
    增加原材料->onClick = [this] { openFrame(); };
    不需原材料->onClick = [this] { closeFrame(); };

    材料功能->onClick = [this] { openCatalogueArea(); };
    結束材增->onClick = [this] { closeCatalogueArea(); };
    記錄選項鈕.onClick = [this](int i) { chooseOption(i); };
    儲存材料.onClick = [this](int) { save(); };
    刪除材料->onClick = [this] { deleteEntry(); };

    讀取材料檔案.onTimer = [this] { readCatalogue(); };
    排列材料清單.onTimer = [this] { fillLists(); };
    材料合計.onTimer = [this] { totals(); };

    材料清單->onClick = [this] { listClicked(0); };
    商品清單->onClick = [this] { listClicked(1); };
    const auto light = [this](int caption) {
        if (Image* c = 清單說明.at(caption))
            c->setPicture(*window_.圖庫, QStringLiteral("清單圖亮(%1)").arg(caption));
    };
    材料清單->onMouseMove = [light](const MouseArgs&) { light(10); };
    商品清單->onMouseMove = [light](const MouseArgs&) { light(11); };
    增加材料框->onMouseMove = [this](const MouseArgs&) {
        for (int caption : {10, 11})
            if (Image* c = 清單說明.at(caption))
                c->setPicture(*window_.圖庫, QStringLiteral("清單圖暗(%1)").arg(caption));
    };

    for (int table : {0, 1}) {
        const CostRowControls& rows = rowsOf(table);
        rows.remove->onClick = [this, table](int i) { removeRow(table, i); };
        rows.include->onClick = [this, table](int i) { includeClicked(table, i); };
    }
    材料備註.onDblClick = [this](int i) { openNoteEditor(0, i); };
    商品備註.onDblClick = [this](int i) { openNoteEditor(1, i); };
    材料金額.onClick = [this](int i) { numericCellClicked(材料金額, i, CellColumn::MaterialAmount); };
    材料數量.onClick = [this](int i) { numericCellClicked(材料數量, i, CellColumn::MaterialQuantity); };
    商品金額.onClick = [this](int i) { numericCellClicked(商品金額, i, CellColumn::GoodsAmount); };
    商品數量.onClick = [this](int i) { numericCellClicked(商品數量, i, CellColumn::GoodsQuantity); };
    商品售價.onClick = [this](int i) { numericCellClicked(商品售價, i, CellColumn::GoodsPrice); };
    材料類->onClick = [this] { 修改材料->hide(); };
    修改材料->onChange = [this] { noteChanged(); };
    修改材料->onKeyPress = [this](int& key) { noteKey(key); };
}

void Materials::publish()
{
    port_.增加材料框 = 增加材料框;
    port_.材料類 = 材料類;
    port_.增加材料窗 = 增加材料窗;
    port_.增加商品窗 = 增加商品窗;
    timers_.材料合計 = &材料合計;
    port_.表格排列二 = [this] { 表格排列二(); };

    port_.材料名稱 = &材料名稱;
    port_.材料金額 = &材料金額;
    port_.材料數量 = &材料數量;
    port_.材料共計 = &材料共計;
    port_.材料備註 = &材料備註;
    port_.材料勾選 = &材料勾選;
    port_.材料移除 = &材料移除;
    port_.商品名稱 = &商品名稱;
    port_.商品金額 = &商品金額;
    port_.商品數量 = &商品數量;
    port_.商品共計 = &商品共計;
    port_.商品售價 = &商品售價;
    port_.商品利潤 = &商品利潤;
    port_.商品備註 = &商品備註;
    port_.商品勾選 = &商品勾選;
    port_.商品移除 = &商品移除;
    port_.材料明細 = &材料明細;
    port_.商品明細 = &商品明細;
    port_.修改材料 = 修改材料;
    port_.materials = {&開頭說明, &總結說明, &共計框, &結束寬, &清單說明};
    port_.材料列建立 = [this](int table, int row) { createRow(table, row); };
}

QString Materials::catalogueFile() const { return QDir(window_.folder).filePath(catalogueFileName()); }

// ------------------------------------------------------------------------------------ the frame

void Materials::openFrame()
{
    // Held whole: the panel may stand lower or further right after the catalogue area was open.
    增加材料框->setHeight(材料類->top() + 材料類->height());
    增加材料框->setWidth(材料類->left() + 材料類->width());
    增加材料框->show();
    增加材料框->bringToFront();
    ShellCalls::call(layout_.外框重繪);
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    ShellCalls::call(layout_.總計框排列位置);
    增加原材料->setEnabled(false);
    // The total investment takes the materials amount in as soon as the frame shows.
    ShellCalls::switchOn(timers_.總結合計);
}

void Materials::closeFrame()
{
    增加原材料->setEnabled(true);
    增加材料框->hide();
    ShellCalls::call(layout_.外框排列);
    ShellCalls::call(layout_.基本框排列位置);
    ShellCalls::switchOn(timers_.總結合計);
}
