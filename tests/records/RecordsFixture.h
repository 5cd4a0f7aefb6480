#pragma once

#include "Equipment.h"
#include "InvestmentSummary.h"
#include "Materials.h"
#include "RecordFile.h"
#include "RecordLines.h"
#include "SaveWindow.h"
#include "StartWindow.h"
#include "WindowFixture.h"

#include <QListWidget>
#include <QTest>

// The real window in a temporary folder, with the start screen, the save window and the record
// file driven as a user drives them.
class RecordsWindow : public WindowFixture {
protected:
    void openWindow()
    {
        open();
        start = window->start.get();
        save = window->saveWindow.get();
    }
    // A fresh window in the same folder, as when the program is started again.
    void reopenWindow()
    {
        window.reset();
        while (OneShotTimer::runPending(1) > 0) {}
        openWindow();
    }

    static void pressAndRelease(QWidget* w)
    {
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }
    void startNew() { pressAndRelease(start->讀檔方式(0)); }
    void listSaved() { pressAndRelease(start->讀檔方式(1)); }
    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < start->讀檔清單->lineCount(); ++i)
            out << start->讀檔清單->line(i);
        return out;
    }
    void clickListed(int i)
    {
        ListBox* list = start->讀檔清單;
        QListWidgetItem* item = list->item(i);
        ASSERT_NE(item, nullptr) << "line " << i;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // Lists the saved analyses and clicks the first line of the name; the timers then run.
    void loadFromStartScreen(const QString& name)
    {
        listSaved();
        const int i = listed().indexOf(name);
        ASSERT_GE(i, 0) << name.toStdString();
        clickListed(i);
        runTimers();
    }

    void openSaveWindow() { pressAndRelease(shell->儲存此格式); }
    void choose(int option) { tick(save->存檔方式(option)); }
    void typeName(const QString& name) { type(save->記錄檔名, name); }
    void saveUnder(const QString& name)
    {
        typeName(name);
        click(save->成本存檔);
    }

    QString recordPath() const { return pathOf(kRecordFileName); }
    QByteArray recordBytes() const { return readAllBytes(recordPath()).value_or("<missing>"); }
    void writeRecords(const QByteArray& bytes) { ASSERT_TRUE(writeBytes(recordPath(), bytes)); }
    bool startScreenShown() const { return start->存取檔案窗(0)->visible(); }
    QString startTag() const { return start->存取檔案窗(0)->tag(); }

    StartWindow* start = nullptr;
    SaveWindow* save = nullptr;
};
