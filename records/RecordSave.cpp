/*
 * Collects the texts, ticks and live rows shown in the window into an Analysis, reading the
 * controls without changing them. The helpers turn a missing array or cell into an empty text or
 * an unticked box, so analysisTextsOf needs no checks of its own for these.
 */
#include "RecordSave.h"

#include "Shell.h"

namespace {

QString captionOf(const ControlArray<Label>* cells, int i)
{
    const Label* cell = cells ? cells->at(i) : nullptr;
    return cell ? cell->caption() : QString();
}

// Only value 1 is a tick; 0, a third state such as 2 and a missing box all give false.
bool ticked(const ControlArray<CheckBox>* boxes, int i)
{
    const CheckBox* box = boxes ? boxes->at(i) : nullptr;
    return box && box->value() == 1;
}

// N is deduced from the target array, so its length alone sets how many cells are read.
template <size_t N>
void readCells(std::array<QString, N>& out, const ControlArray<Label>* cells)
{
    for (size_t i = 0; i < N; ++i)
        out[i] = captionOf(cells, static_cast<int>(i));
}

// The order of the columns is the order of the texts costRowOfCells gets: five for equipment and
// materials, seven for goods. A count of 0 gives an empty table.
std::vector<CostRow> rowsOf(std::initializer_list<const ControlArray<Label>*> cells,
                            const ControlArray<CheckBox>* include, int count, bool goods)
{
    std::vector<CostRow> rows;
    for (int n = 0; n < count; ++n) {
        QStringList texts;
        for (const ControlArray<Label>* column : cells)
            texts.append(captionOf(column, n));
        rows.push_back(costRowOfCells(texts, goods, ticked(include, n)));
    }
    return rows;
}

} // namespace

Analysis analysisTextsOf(const Shell& s)
{
    Analysis a;
    BasicPart& t = a.basic;
    readCells(t.基本租金, s.基本租金);
    readCells(t.使用電費, s.使用電費);
    readCells(t.使用水費, s.使用水費);
    readCells(t.員工費用, s.員工費用);
    readCells(t.包吃費, s.包吃費);
    readCells(t.包住費, s.包住費);
    readCells(t.住宿開銷, s.住宿開銷);
    for (size_t i = 0; i < t.基本勾選.size(); ++i)
        t.基本勾選[i] = ticked(s.基本勾選, static_cast<int>(i));

    for (int k = 0; k < 10; ++k) {
        const Shell::EquipmentRows& r = s.設備列[k];
        a.tables[static_cast<size_t>(k)] =
            rowsOf({r.名稱, r.金額, r.數量, r.共計, r.備註}, r.勾選, s.設備明細筆數[k], false);
    }
    a.tables[kMaterialsTable] =
        rowsOf({s.材料名稱, s.材料金額, s.材料數量, s.材料共計, s.材料備註}, s.材料勾選, s.材料明細筆數, false);
    a.tables[kGoodsTable] = rowsOf({s.商品名稱, s.商品金額, s.商品數量, s.商品共計, s.商品售價, s.商品利潤, s.商品備註},
                                   s.商品勾選, s.商品明細筆數, true);

    a.預估金額 = s.預估金額 ? s.預估金額->textValue() : QString();
    // Element 0 gives the years and element 1 the months; a missing box leaves its field as
    // Analysis initialises it.
    if (s.回收期限) {
        if (const ComboBox* years = s.回收期限->at(0))
            a.回收年 = years->textValue();
        if (const ComboBox* months = s.回收期限->at(1))
            a.回收月 = months->textValue();
    }
    return a;
}
