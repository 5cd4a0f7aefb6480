/*
 * Sets up the equipment frame inside the real window and offers short helpers that work it through
 * its controls: opening the entry area, typing and saving an entry, clicking a list line. Other
 * helpers read back what the rows show and what the document stores, so a test can compare the
 * two. The helpers that act run the timers afterwards, since part of the work waits for them.
 */
#pragma once

#include "CatalogueFile.h"
#include "CatalogueFixtures.h"
#include "Categories.h"
#include "Equipment.h"
#include "WindowFixture.h"

#include <QTest>

// The real window with the equipment frame open as the basic frame's button leaves it, a
// recording category registry and a recording keypad placement.
class EquipmentFrame : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base must run first: shell and window, used below, come from it.
        WindowFixture::SetUp();
        open();
        s = shell;
        e = window->equipment.get();
        s->增加種類 = [this](const QString& word) { registered << word; };
        s->數字框位置 = [this] { ++keypadCalls; };
        s->增加設備框->place(0, 120, s->設備類->width(), s->設備類->height());
        s->增加設備框->show();
        Shell::call(s->外框排列);
    }

    // Builds one catalogue line of thirteen fields: two quoted texts, three bare numbers, seven
    // empty fields and the note. The total is taken as given and not computed, so a test may store
    // one that does not match price times quantity.
    static QString line(const QString& word, const QString& name, const QString& price, const QString& quantity,
                        const QString& total, const QString& note = QString())
    {
        return QStringLiteral("\"%1\",\"%2\",%3,%4,%5,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"%6\"")
            .arg(word, name, price, quantity, total, note);
    }

    void openArea()
    {
        e->設備功能->press();
        runTimers();
    }
    void type(const QString& name, const QString& price, const QString& quantity, const QString& note)
    {
        e->設備名稱->setTextValue(name);
        e->設備金額->setTextValue(price);
        e->設備數量->setTextValue(quantity);
        e->設備備註->setTextValue(note);
    }
    void addEntry(int k, const QString& name, const QString& price, const QString& quantity, const QString& note = {})
    {
        e->設備按鈕(k)->setValue(true);
        type(name, price, quantity, note);
        e->儲存設備->press();
        runTimers();
    }
    // A click of the user on a line of a list.
    void pick(int k, int line)
    {
        ListBox* list = e->清單[k];
        QListWidgetItem* item = list->item(line);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(item, nullptr) << "list " << k << " line " << line;
        // The click is aimed in viewport coordinates, so the item has to be scrolled into view
        // first.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        runTimers();
    }
    QStringList lines(int k) const
    {
        QStringList out;
        for (int i = 0; i < e->清單[k]->lineCount(); ++i)
            out << e->清單[k]->line(i);
        return out;
    }
    // Captions of row i of category k: 名稱, 金額, 數量, 共計, 備註.
    QStringList row(int k, int i) const { return e->rowsOf(k).captions(i); }
    // The six stored columns of row i: name, price, quantity, total, remark, and the tick as "1"
    // or "0", which row() does not give.
    QStringList stored(int k, int i) const
    {
        QStringList out;
        for (int c = 0; c < 6; ++c)
            out << e->設備明細[k].at(i, c);
        return out;
    }
    int count(int k) const { return s->設備明細筆數[k]; }
    QString total(int i) const { return e->總結說明(i)->caption(); }

    // Both point into objects owned elsewhere and are null until SetUp has run.
    Shell* s = nullptr;
    Equipment* e = nullptr;
    QStringList registered;
    int keypadCalls = 0;
};
