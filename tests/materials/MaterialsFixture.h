/*
 * Builds catalogue files and drives the materials frame the way a user does, for the tests that
 * derive from it. A test writes its lines with the text helpers, opens the frame and then the
 * catalogue area, which reads the file, and picks list lines to add table rows. After each step
 * the pending timers are run, because layout and totals are finished by timers. The results can be
 * read back in two ways: as captions on the screen and as values in the store, which may differ
 * until the timers have run. Table 0 is the materials and table 1 the goods throughout.
 */
#pragma once

#include "CatalogueFile.h"
#include "Cp950.h"
#include "Cp950Lines.h"
#include "Materials.h"
#include "TextFile.h"
#include "WindowFixture.h"

#include <QListWidget>
#include <QTest>

// A line has 13 fields: the kind, three quoted values, the bare total, seven empty fields and the
// note. The single arg call puts the values in together, so a percent sign inside a name is not
// taken for a place marker.
inline QString materialLineText(const QString& name, const QString& amount, const QString& quantity,
                                const QString& total, const QString& note = QString())
{
    return QStringLiteral("\"製造材料\",\"%1\",\"%2\",\"%3\",%4,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"%5\"")
        .arg(name, amount, quantity, total, note);
}

// The same 13 fields as a materials line, but with four quoted values and two bare ones, total and
// profit, so five empty fields are left before the note.
inline QString goodsLineText(const QString& name, const QString& purchase, const QString& quantity,
                             const QString& selling, const QString& total, const QString& profit,
                             const QString& note = QString())
{
    return QStringLiteral("\"出售商品\",\"%1\",\"%2\",\"%3\",\"%4\",%5,%6,\"\",\"\",\"\",\"\",\"\",\"%7\"")
        .arg(name, purchase, quantity, selling, total, profit, note);
}

// Premises with bare numbers, equipment, raw materials and goods interleaved; one goods field is
// written bare.
inline QStringList mixedCatalogue()
{
    // Of the seven lines two are raw materials and two are goods, so each list shows three lines
    // with its header. Both raw materials have the same amount and quantity; the name and the note
    // tell them apart.
    return {
        QStringLiteral("\"房租\",\"店面\",30000,1,2,3,\"台北市\",\"02-1234\",\"0912\",\"\",\"\",\"\",\"備註\""),
        materialLineText(QStringLiteral("麵粉"), QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("2")),
        QStringLiteral("\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        goodsLineText(QStringLiteral("汽水"), QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("10"),
                      QStringLiteral("36"), QStringLiteral("-6"), QStringLiteral("冰")),
        materialLineText(QStringLiteral("砂糖"), QStringLiteral("2.5"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("二砂")),
        QStringLiteral("\"照明設備\",\"吸頂燈\",1200,4,4800,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"LED\""),
        QStringLiteral("\"出售商品\",\"豆漿\",8,\"10\",\"15\",80,70,\"\",\"\",\"\",\"\",\"\",\"大杯\""),
    };
}

// The real window with the equipment frame open and the materials frame opened by its button.
class MaterialsFrame : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base set-up and open() come first, since shell and window are read right after them.
        // The equipment frame has to be open too, because the button that opens the materials
        // frame lies in its panel.
        WindowFixture::SetUp();
        open();
        s = shell;
        m = window->materials.get();
        s->增加設備框->place(0, 120, s->設備類->width(), s->設備類->height());
        s->增加設備框->show();
        Shell::call(s->外框排列);
    }

    void openFrame()
    {
        m->增加原材料->press();
        runTimers();
    }
    void openArea()
    {
        m->材料功能->press();
        runTimers();
    }
    // Opens the frame and its catalogue area on a catalogue file of these lines.
    void openOn(const QStringList& lines)
    {
        // The file is written before the area opens, because opening the area reads it.
        writeCatalogue(lines);
        openFrame();
        openArea();
    }
    ListBox* list(int table) const { return table == 0 ? m->材料清單 : m->商品清單; }
    QStringList lines(int table) const
    {
        QStringList out;
        for (int i = 0; i < list(table)->lineCount(); ++i)
            out << list(table)->line(i);
        return out;
    }
    // A click of the user on a line of a list; the timers it starts run unless told not to.
    void pick(int table, int line, bool runTheTimers = true)
    {
        // The list scrolls first, so that the middle of the line lies inside the viewport, which
        // is the widget that takes the mouse. The assertion ends only this helper and not the
        // calling test, which goes on after a failure.
        ListBox* l = list(table);
        QListWidgetItem* item = l->item(line);
        ASSERT_NE(item, nullptr) << "list " << table << " line " << line;
        l->scrollToItem(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
        if (runTheTimers)
            runTimers();
    }
    void addMaterial(const QString& name, const QString& amount, const QString& quantity, const QString& note = {})
    {
        // Option 0 stands for raw materials, and its save button has the same index. setTextValue
        // puts text in past a character filter, so a test can also give values that typing would
        // not let through.
        m->記錄選項鈕(0)->setValue(true);
        m->製造名稱->setTextValue(name);
        m->製造金額->setTextValue(amount);
        m->製造數量->setTextValue(quantity);
        m->製造備註->setTextValue(note);
        m->儲存材料(0)->press();
        runTimers();
    }
    void addGoods(const QString& name, const QString& purchase, const QString& quantity, const QString& selling,
                  const QString& note = {})
    {
        m->記錄選項鈕(1)->setValue(true);
        m->出售名稱->setTextValue(name);
        m->進貨價->setTextValue(purchase);
        m->出售數量->setTextValue(quantity);
        m->出售價->setTextValue(selling);
        m->出售備註->setTextValue(note);
        m->儲存材料(1)->press();
        runTimers();
    }
    // Captions of row i: the five materials cells or the seven goods cells.
    QStringList row(int table, int i) const { return m->rowsOf(table).captions(i); }
    // Store columns 0..5 of a materials row, 0..7 of a goods row.
    QStringList stored(int table, int i) const
    {
        // Reads the document's table and not the labels. The last column taken, 5 for materials
        // and 7 for goods, is the include flag as 1 or 0.
        const TextTable& t = table == 0 ? m->材料明細 : m->商品明細;
        QStringList out;
        for (int c = 0; c < (table == 0 ? 6 : 8); ++c)
            out << t.at(i, c);
        return out;
    }
    int count(int table) const { return table == 0 ? s->材料明細筆數 : s->商品明細筆數; }
    Label* header(int i) const { return s->materials.開頭說明->at(i); }
    Label* total(int i) const { return s->materials.總結說明->at(i); }

    // Both pointers are borrowed from the window of the base fixture and set anew in SetUp for
    // each test.
    Shell* s = nullptr;
    Materials* m = nullptr;
};
