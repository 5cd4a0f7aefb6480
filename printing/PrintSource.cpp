/*
 * Answers the sheet's questions about captions, ticks, visibility and row counts by looking names
 * up in the Shell. The first three go through find, and caption and ticked then go by the
 * control's actual type; count reads the Shell's numbers directly. An unknown name, an index out
 * of place or a control not registered gives an empty text, false or 0.
 */
#include "PrintSource.h"

#include "Categories.h"
#include "Shell.h"

namespace {

template <class T>
Control* element(ControlArray<T>* array, int index)
{
    // An array that is not registered or a negative index gives null, which the callers read as no
    // control.
    return array && index >= 0 ? array->at(index) : nullptr;
}

} // namespace

ShellSheetSource::ShellSheetSource(const Shell& shell) : s_(shell) {}

Control* ShellSheetSource::find(const QString& name, int index) const
{
    // Without an index only these four single controls match; an array's name gives null here. The
    // tables are built anew on each call, so they see the pointers the Shell holds at that moment.
    if (index < 0) {
        const std::pair<const char16_t*, Control*> singles[] = {
            {u"房租表格", s_.房租表格},
            {u"水電表格", s_.水電表格},
            {u"員工表格", s_.員工表格},
            {u"預估金額", s_.預估金額},
        };
        for (const auto& [n, control] : singles)
            if (name == QStringView(n))
                return control;
        return nullptr;
    }

    const std::pair<const char16_t*, ControlArray<Label>*> labels[] = {
        {u"說明項目A", s_.說明項目A}, {u"基本租金", s_.基本租金}, {u"使用電費", s_.使用電費},
        {u"使用水費", s_.使用水費},   {u"員工費用", s_.員工費用}, {u"包吃費", s_.包吃費},
        {u"包住費", s_.包住費},       {u"住宿開銷", s_.住宿開銷}, {u"基本共計", s_.基本共計},
        {u"成本總計", s_.成本總計},   {u"材料名稱", s_.材料名稱},
        {u"材料金額", s_.材料金額},   {u"材料數量", s_.材料數量}, {u"材料共計", s_.材料共計},
        {u"材料備註", s_.材料備註},   {u"商品名稱", s_.商品名稱}, {u"商品金額", s_.商品金額},
        {u"商品數量", s_.商品數量},   {u"商品共計", s_.商品共計}, {u"商品售價", s_.商品售價},
        {u"商品利潤", s_.商品利潤},   {u"商品備註", s_.商品備註},
    };
    for (const auto& [n, array] : labels)
        if (name == QStringView(n))
            return element(array, index);
    // The totals labels from 20 on are the materials frame's.
    if (name == u"總結說明")
        return element(index >= 20 ? s_.materials.總結說明 : s_.總結說明, index);

    const std::pair<const char16_t*, ControlArray<CheckBox>*> boxes[] = {
        {u"基本勾選", s_.基本勾選},
        {u"材料勾選", s_.材料勾選},
        {u"商品勾選", s_.商品勾選},
    };
    for (const auto& [n, array] : boxes)
        if (name == QStringView(n))
            return element(array, index);

    if (name == u"回收期限")
        return element(s_.回收期限, index);

    // The equipment row controls: the category's prefix, then the column.
    const int k = name.size() == 4 ? categoryOfPrefix(name.left(2)) : -1;
    // Four characters split two and two: a prefix followed by 金額 reads the 金額 column of that
    // prefix's category. Names such as 材料金額 also have four, but the tables above have already
    // answered them.
    if (k < 0)
        return nullptr;
    const Shell::EquipmentRows& rows = s_.設備列[k];
    const QStringView column = QStringView(name).mid(2);
    if (column == u"勾選")
        return element(rows.勾選, index);
    const std::pair<const char16_t*, ControlArray<Label>*> columns[] = {
        {u"名稱", rows.名稱}, {u"金額", rows.金額}, {u"數量", rows.數量}, {u"共計", rows.共計}, {u"備註", rows.備註},
    };
    for (const auto& [n, array] : columns)
        if (column == QStringView(n))
            return element(array, index);
    return nullptr;
}

QString ShellSheetSource::caption(const QString& name, int index) const
{
    // A null control fails every cast below and ends as the empty text, so it needs no test of its
    // own.
    Control* c = find(name, index);
    if (auto* label = dynamic_cast<Label*>(c))
        return label->caption();
    if (auto* box = dynamic_cast<TextBox*>(c))
        return box->textValue();
    if (auto* combo = dynamic_cast<ComboBox*>(c))
        return combo->textValue();
    if (auto* check = dynamic_cast<CheckBox*>(c))
        return check->caption();
    return {};
}

bool ShellSheetSource::ticked(const QString& name, int index) const
{
    Control* c = find(name, index);
    if (auto* check = dynamic_cast<CheckBox*>(c))
        return check->value() == 1;
    if (auto* option = dynamic_cast<OptionButton*>(c))
        return option->value();
    return false;
}

bool ShellSheetSource::visible(const QString& name, int index) const
{
    Control* c = find(name, index);
    return c && c->visible();
}

int ShellSheetSource::count(const QString& name, int index) const
{
    // The one count that takes an index, the equipment category; with the default of -1 it is 0.
    if (name == u"設備明細筆數")
        return index >= 0 && index < kEquipmentCategoryCount ? s_.設備明細筆數[index] : 0;
    if (index >= 0)
        return 0;
    if (name == u"材料明細筆數")
        return s_.材料明細筆數;
    if (name == u"商品明細筆數")
        return s_.商品明細筆數;
    return 0;
}
