#include "RecordLoad.h"

#include "AnalysisDocument.h"
#include "RecordBlock.h"
#include "Shell.h"

namespace {

void setCaption(const ControlArray<Label>* cells, int i, const QString& text)
{
    if (Label* cell = cells ? cells->at(i) : nullptr)
        cell->setCaption(text);
}

// A frame the load shows stands at its design place; one already shown stays where it is.
void showAt(PictureBox* frame, float left, float top)
{
    if (!frame || frame->visible())
        return;
    frame->move(left, top);
    frame->show();
}

void showHeaders(const ControlArray<Label>* headers, int first, int last)
{
    const Label* head = headers ? headers->at(first) : nullptr;
    if (!head || head->visible())
        return;
    for (int i = first; i <= last; ++i)
        if (Label* h = headers->at(i))
            h->show();
}

} // namespace

RecordLoad::RecordLoad(Shell& shell, AnalysisDocument& document) : s_(shell), document_(document) {}

bool RecordLoad::load(const QString& name)
{
    const std::optional<QByteArray> bytes = RecordFile(s_.folder).read();
    if (!bytes)
        return false;
    for (int& count : s_.設備明細筆數)
        count = 0;
    const std::vector<記錄行> lines = linesNamed(*bytes, name);
    for (const 記錄行& line : lines)
        apply(line);
    document_.load(analysisOfBlock(lines));
    arrange();
    return true;
}

void RecordLoad::apply(const 記錄行& line)
{
    const QString& m = line.marker;
    if (m == marker::場地)
        premisesLine(line);
    else if (m == marker::電費)
        utilitiesLine(s_.使用電費, 3, line);
    else if (m == marker::水費)
        utilitiesLine(s_.使用水費, 4, line);
    else if (m == marker::員工 || m == marker::包吃 || m == marker::包住 || m == marker::開銷)
        staffLine(line);
    else if (const int k = marker::equipmentCategoryOf(m); k >= 0)
        equipmentLine(k, line);
    else if (m == marker::材料)
        materialsLine(0, line);
    else if (m == marker::商品)
        materialsLine(1, line);
    else if (m == marker::回收期限)
        paybackLine(line);
}

void RecordLoad::showBasicFrame() { showAt(s_.基本開銷, 240, 720); }

void RecordLoad::setBasicInclude(int box, const QString& value)
{
    if (CheckBox* b = s_.基本勾選 ? s_.基本勾選->at(box) : nullptr)
        b->setValue(includeLenient(value) ? 1 : 0);
}

void RecordLoad::openTable(PictureBox* table, PictureBox* panel)
{
    table->show();
    table->setTop(-10);
    panel->setHeight(table->height());
    panel->setWidth(table->width());
}

void RecordLoad::premisesLine(const 記錄行& line)
{
    for (int i = 0; i <= 6; ++i)
        setCaption(s_.基本租金, i, line.value(i + 1));
    for (int box = 0; box < 3; ++box)
        setBasicInclude(box, line.value(8 + box));
    showBasicFrame();
    s_.房租表格->setLeft(-10);
    openTable(s_.房租表格, s_.門面窗);
    Shell::call(s_.場地輸入清除);
}

void RecordLoad::utilitiesLine(ControlArray<Label>* cells, int box, const 記錄行& line)
{
    for (int i = 1; i <= 3; ++i)
        setCaption(cells, i, line.value(i));
    setBasicInclude(box, line.value(4));
    showBasicFrame();
    openTable(s_.水電表格, s_.電費窗);
    s_.水電設定->hide();
}

void RecordLoad::staffLine(const 記錄行& line)
{
    const QString& m = line.marker;
    if (m == marker::員工) {
        const int cells[] = {1, 2, 3, 6, 7, 8};
        for (int i = 0; i < 6; ++i)
            setCaption(s_.員工費用, cells[i], line.value(i + 1));
        setBasicInclude(5, line.value(7));
    } else if (m == marker::包吃) {
        setCaption(s_.員工費用, 4, line.value(1));
        for (int i = 1; i <= 3; ++i)
            setCaption(s_.包吃費, i, line.value(i + 1));
        setBasicInclude(6, line.value(5));
    } else {
        const bool rent = m == marker::包住;
        for (int i = 1; i <= 3; ++i)
            setCaption(rent ? s_.包住費 : s_.住宿開銷, i, line.value(i));
        setBasicInclude(rent ? 7 : 8, line.value(4));
    }
    showBasicFrame();
    s_.招聘人員->hide();
    openTable(s_.員工表格, s_.員工窗);
}

void RecordLoad::equipmentLine(int k, const 記錄行& line)
{
    // A row beyond the table is left out.
    if (!s_.設備明細[k] || !TextTable::validRow(s_.設備明細筆數[k]))
        return;
    showAt(s_.增加設備框, 0, 120);
    if (Label* heading = s_.設備說明 ? s_.設備說明->at(k) : nullptr)
        heading->show();
    if (s_.設備列建立)
        s_.設備列建立(k, s_.設備明細筆數[k]);
    const Shell::EquipmentRows& r = s_.設備列[k];
    fillRow({r.名稱, r.金額, r.數量, r.共計, r.備註}, r.勾選, *s_.設備明細[k], s_.設備明細筆數[k], line,
            equipmentInclude(k, line.value(6)));
}

void RecordLoad::materialsLine(int table, const 記錄行& line)
{
    const bool goods = table == 1;
    TextTable* store = goods ? s_.商品明細 : s_.材料明細;
    int& count = goods ? s_.商品明細筆數 : s_.材料明細筆數;
    if (!store || !TextTable::validRow(count))
        return;
    s_.增加材料框->show();
    showHeaders(s_.materials.開頭說明, goods ? 20 : 10, goods ? 26 : 14);
    if (s_.材料列建立)
        s_.材料列建立(table, count);
    const std::vector<const ControlArray<Label>*> cells =
        goods
            ? std::vector<const ControlArray<Label>*>{s_.商品名稱, s_.商品金額, s_.商品數量, s_.商品共計,
                                                      s_.商品售價, s_.商品利潤, s_.商品備註}
            : std::vector<const ControlArray<Label>*>{s_.材料名稱, s_.材料金額, s_.材料數量, s_.材料共計, s_.材料備註};
    const QString& include = line.value(static_cast<int>(cells.size()) + 1);
    fillRow(cells, goods ? s_.商品勾選 : s_.材料勾選, *store, count, line, includeLenient(include));
}

void RecordLoad::fillRow(const std::vector<const ControlArray<Label>*>& cells, ControlArray<CheckBox>* include,
                         TextTable& store, int& count, const 記錄行& line, std::optional<bool> included)
{
    const int n = count;
    const int columns = static_cast<int>(cells.size());
    for (int c = 0; c < columns; ++c)
        setCaption(cells[static_cast<size_t>(c)], n, line.value(c + 1));
    if (CheckBox* box = include ? include->at(n) : nullptr; box && included)
        box->setValue(*included ? 1 : 0);
    for (int c = 0; c < columns; ++c)
        store.set(n, c, line.value(c + 1));
    store.set(n, columns, includeFlag(line.value(columns + 1)));
    ++count;
}

void RecordLoad::paybackLine(const 記錄行& line)
{
    showAt(s_.總計框, s_.總計框->left(), 120);
    // The estimate's own change handling opens the basic frame when the estimate is not the
    // fresh window's.
    s_.預估金額->setTextValue(line.value(1));
    s_.回收期限->at(0)->setTextValue(line.value(2));
    s_.回收期限->at(1)->setTextValue(line.value(3));
}

void RecordLoad::arrange()
{
    showAt(s_.總計框, s_.總計框->left(), 120);
    if (s_.基本開銷->visible()) {
        Shell::call(s_.基本表格排列);
        Shell::switchOn(s_.基本總計算);
    }
    if (s_.增加設備框->visible()) {
        Shell::call(s_.表格排列);
        s_.增加設備框->setHeight(s_.設備類->top() + s_.設備類->height());
    }
    if (s_.增加材料框->visible()) {
        Shell::call(s_.表格排列二);
        s_.增加材料框->bringToFront();
        s_.增加材料框->setHeight(s_.材料類->top() + s_.材料類->height());
    }
}
