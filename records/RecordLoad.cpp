#include "RecordLoad.h"

#include "AnalysisDocument.h"
#include "RecordBlock.h"
#include "RecordFile.h"
#include "Shell.h"

namespace {

// A frame the load shows stands at its design place; one already shown stays where it is.
void showAt(PictureBox* frame, float left, float top)
{
    if (!frame || frame->visible())
        return;
    frame->move(left, top);
    frame->show();
}

bool anyRows(const Analysis& a, int first, int last)
{
    for (int t = first; t <= last; ++t)
        if (!a.tables[static_cast<size_t>(t)].empty())
            return true;
    return false;
}

} // namespace

RecordLoad::RecordLoad(Shell& shell, AnalysisDocument& document) : s_(shell), document_(document) {}

bool RecordLoad::load(const QString& name)
{
    const std::optional<QByteArray> bytes = RecordFile(s_.folder).read();
    if (!bytes)
        return false;
    const Analysis analysis = analysisOfBlock(linesNamed(*bytes, name));
    // The views fill their cells, include boxes and rows from the document.
    document_.load(analysis);
    openFrames(analysis);
    arrange();
    return true;
}

void RecordLoad::showBasicFrame() { showAt(s_.基本開銷, 240, 720); }

void RecordLoad::openTable(PictureBox* table, PictureBox* panel)
{
    table->show();
    table->setTop(-10);
    panel->setHeight(table->height());
    panel->setWidth(table->width());
}

void RecordLoad::openFrames(const Analysis& a)
{
    const auto& shown = a.basic.tableShown;
    if (shown[static_cast<size_t>(BasicTable::Premises)]) {
        showBasicFrame();
        s_.房租表格->setLeft(-10);
        openTable(s_.房租表格, s_.門面窗);
        Shell::call(s_.場地輸入清除);
    }
    if (shown[static_cast<size_t>(BasicTable::Utilities)]) {
        showBasicFrame();
        openTable(s_.水電表格, s_.電費窗);
        s_.水電設定->hide();
    }
    if (shown[static_cast<size_t>(BasicTable::Staff)]) {
        showBasicFrame();
        s_.招聘人員->hide();
        openTable(s_.員工表格, s_.員工窗);
    }
    if (anyRows(a, 0, kEquipmentTableCount - 1))
        showAt(s_.增加設備框, 0, 120);
    if (anyRows(a, kMaterialsTable, kGoodsTable))
        s_.增加材料框->show();

    showAt(s_.總計框, s_.總計框->left(), 120);
    // The estimate's own change handling opens the basic frame when the estimate is not the
    // fresh window's.
    s_.預估金額->setTextValue(a.預估金額);
    s_.回收期限->at(0)->setTextValue(a.回收年);
    s_.回收期限->at(1)->setTextValue(a.回收月);
}

void RecordLoad::arrange()
{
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
