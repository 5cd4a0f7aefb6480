/*
 * Reads the record file, turns the lines of one name into an analysis, hands it to the document,
 * then opens and stacks the frames that have something to show. The document goes first, so that
 * the cells and rows are filled before frames are measured. openFrames picks the frames from the
 * analysis, while arrange goes by what is visible, so arrange has to run second.
 */
#include "RecordLoad.h"

#include "AnalysisDocument.h"
#include "RecordBlock.h"
#include "RecordFile.h"
#include "WindowPort.h"
#include "Timers.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "MaterialsPort.h"
#include "ShellCalls.h"
#include "ShownTogether.h"

namespace {

// A frame the load shows stands at its design place; one already shown stays where it is.
void showAt(PictureBox* frame, float left, float top)
{
    if (!frame || frame->visible())
        return;
    frame->move(left, top);
    frame->show();
}

// Both ends count: first 0 and last 9 look at ten tables.
bool anyRows(const Analysis& a, int first, int last)
{
    for (int t = first; t <= last; ++t)
        if (!a.tables[static_cast<size_t>(t)].empty())
            return true;
    return false;
}

} // namespace

RecordLoad::RecordLoad(const Ports& ports, AnalysisDocument& document) : p_(ports), document_(document) {}

// Only a failed read gives false. A name with no line in the file goes on with an analysis made
// from an empty list and gives true.
bool RecordLoad::load(const QString& name)
{
    const std::optional<QByteArray> bytes = RecordFile(p_.window.folder).read();
    if (!bytes)
        return false;
    const Analysis analysis = analysisOfBlock(linesNamed(*bytes, name));
    // Lives until load returns, so it spans the filling, the opening and the arranging.
    const ShownTogether rows({p_.equipment.設備類, p_.materials.材料類});
    // The views fill their cells, include boxes and rows from the document.
    document_.load(analysis);
    openFrames(analysis);
    arrange();
    return true;
}

// Up to three tables ask for this frame in one load; once the first call has shown it, showAt
// leaves it in place.
void RecordLoad::showBasicFrame() { showAt(p_.basic.基本開銷, 240, 720); }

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
        p_.basic.房租表格->setLeft(-10);
        openTable(p_.basic.房租表格, p_.basic.門面窗);
        ShellCalls::call(p_.basic.場地輸入清除);
    }
    if (shown[static_cast<size_t>(BasicTable::Utilities)]) {
        showBasicFrame();
        openTable(p_.basic.水電表格, p_.basic.電費窗);
        p_.basic.水電設定->hide();
    }
    if (shown[static_cast<size_t>(BasicTable::Staff)]) {
        showBasicFrame();
        p_.basic.招聘人員->hide();
        openTable(p_.basic.員工表格, p_.basic.員工窗);
    }
    // The basic tables open by their stored flags, the equipment and materials frames by having at
    // least one row.
    if (anyRows(a, 0, kEquipmentTableCount - 1))
        showAt(p_.equipment.增加設備框, 0, 120);
    if (anyRows(a, kMaterialsTable, kGoodsTable))
        p_.materials.增加材料框->show();

    showAt(p_.window.總計框, p_.window.總計框->left(), 120);
}

void RecordLoad::arrange()
{
    if (p_.basic.基本開銷->visible()) {
        ShellCalls::call(p_.basic.基本表格排列);
        ShellCalls::switchOn(p_.timers.基本總計算);
    }
    if (p_.equipment.增加設備框->visible()) {
        ShellCalls::call(p_.equipment.表格排列);
        // Measured after the arrangement, so the frame ends at the lower edge the group has by
        // then: top 500 and height 3000 give 3500.
        p_.equipment.增加設備框->setHeight(p_.equipment.設備類->top() + p_.equipment.設備類->height());
    }
    if (p_.materials.增加材料框->visible()) {
        ShellCalls::call(p_.materials.表格排列二);
        p_.materials.增加材料框->bringToFront();
        p_.materials.增加材料框->setHeight(p_.materials.材料類->top() + p_.materials.材料類->height());
    }
}
