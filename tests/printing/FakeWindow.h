/*
 * Keeps window state in hashes and sets keyed by control name, and builds an Analysis or a
 * SheetTotals from it on request. The chainable setters fill the stores; analysis() and totals()
 * read them without changing them, so a case can alter the window and build again. Totals are
 * captions as written, not sums of the rows, so the two results agree only as far as the case
 * makes them.
 */
#pragma once

#include "Analysis.h"
#include "Categories.h"
#include "Sheet.h"

#include <QHash>
#include <QSet>
#include <QString>

// An analysis and its totals written the way the window names them: captions, ticks, shown tables
// and row counts by control name and index, so a case reads like the window it stands for.
class FakeWindow {
public:
    // A negative index means a control without one: 預估金額 with -1 stays 預估金額, while 回收期限 with 1
    // becomes 回收期限(1). Captions, ticks and counts are stored and looked up through this one form,
    // or they would not be found.
    static QString key(const QString& name, int index)
    {
        return index < 0 ? name : QString("%1(%2)").arg(name).arg(index);
    }

    FakeWindow& set(const QString& name, int index, const QString& text)
    {
        captions_[key(name, index)] = text;
        return *this;
    }
    FakeWindow& set(const QString& name, const QString& text) { return set(name, -1, text); }
    FakeWindow& tick(const QString& name, int index = -1, bool on = true)
    {
        if (on)
            ticks_.insert(key(name, index));
        else
            ticks_.remove(key(name, index));
        return *this;
    }
    // Tables go in under their plain name, without key(), and analysis() looks them up the same
    // way.
    FakeWindow& show(const QString& name, bool on = true)
    {
        if (on)
            shown_.insert(name);
        else
            shown_.remove(name);
        return *this;
    }
    FakeWindow& setCount(const QString& name, int index, int n)
    {
        counts_[key(name, index)] = n;
        return *this;
    }

    Analysis analysis() const
    {
        Analysis a;
        BasicPart& b = a.basic;
        const char* const tables[3] = {"房租表格", "水電表格", "員工表格"};
        for (size_t t = 0; t < 3; ++t)
            b.tableShown[t] = shown_.contains(QString::fromUtf8(tables[t]));
        const std::pair<BasicArray, const char*> arrays[] = {
            {BasicArray::基本租金, "基本租金"}, {BasicArray::使用電費, "使用電費"}, {BasicArray::使用水費, "使用水費"},
            {BasicArray::員工費用, "員工費用"}, {BasicArray::包吃費, "包吃費"},     {BasicArray::包住費, "包住費"},
            {BasicArray::住宿開銷, "住宿開銷"},
        };
        // cellAt points into a.basic, so writing through it fills the analysis being built.
        for (const auto& [array, name] : arrays)
            for (int i = 0; i < basicArraySize(array); ++i)
                *b.cellAt(array, i) = caption(QString::fromUtf8(name), i);
        for (int i = 0; i < 9; ++i)
            b.基本勾選[static_cast<size_t>(i)] = ticks_.contains(key("基本勾選", i));

        // c.k picks both the slot in a.tables and the index of the row count: category 6 reads
        // 設備明細筆數(6). Materials and goods pass -1 and read a count without an index.
        for (const Category& c : equipmentCategories())
            a.tables[static_cast<size_t>(c.k)] = rowsOf(c.prefix, "設備明細筆數", c.k, false);
        a.tables[kMaterialsTable] = rowsOf("材料", "材料明細筆數", -1, false);
        a.tables[kGoodsTable] = rowsOf("商品", "商品明細筆數", -1, true);
        a.預估金額 = caption("預估金額");
        a.回收年 = caption("回收期限", 0);
        a.回收月 = caption("回收期限", 1);
        return a;
    }

    SheetTotals totals() const
    {
        SheetTotals t;
        for (size_t i = 0; i < t.基本共計.size(); ++i)
            t.基本共計[i] = caption("基本共計", static_cast<int>(i));
        for (size_t i = 0; i < t.總結說明.size(); ++i)
            t.總結說明[i] = caption("總結說明", static_cast<int>(i));
        for (size_t i = 0; i < t.成本總計.size(); ++i)
            t.成本總計[i] = caption("成本總計", static_cast<int>(i));
        return t;
    }

private:
    // A caption that was not set reads as an empty string.
    QString caption(const QString& name, int index = -1) const { return captions_.value(key(name, index)); }

    std::vector<CostRow> rowsOf(const QString& prefix, const QString& count, int index, bool goods) const
    {
        std::vector<CostRow> rows;
        // The count decides how many rows exist, whatever captions are set: with 2, captions at
        // index 2 and above are ignored. A missing count gives 0 rows, -5 becomes 0 and 40000
        // becomes 32767.
        const int n = std::clamp(counts_.value(key(count, index)), 0, 32767);
        for (int i = 0; i < n; ++i) {
            CostRow r;
            r.name = caption(prefix + "名稱", i);
            r.price = caption(prefix + "金額", i);
            r.quantity = caption(prefix + "數量", i);
            r.total = caption(prefix + "共計", i);
            r.remark = caption(prefix + "備註", i);
            if (goods) {
                r.salePrice = caption(prefix + "售價", i);
                r.profit = caption(prefix + "利潤", i);
            }
            r.included = ticks_.contains(key(prefix + "勾選", i));
            rows.push_back(r);
        }
        return rows;
    }

    QHash<QString, QString> captions_;
    QSet<QString> ticks_;
    QSet<QString> shown_;
    QHash<QString, int> counts_;
};
