#pragma once

#include "BasicExpenses.h"
#include "Cp950.h"
#include "Equipment.h"
#include "Keypad.h"
#include "MainWindow.h"
#include "StartWindow.h"
#include "TargetCodes.h"
#include "TextFile.h"
#include "Timer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <memory>

// One catalogue line of category `word` in the file's own bytes.
inline QByteArray catalogueLine(const QString& word, int i)
{
    return toCp950(QStringLiteral("\"%1\",\"品項%2\",%3,2,%4,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"備註%2\"")
                       .arg(word)
                       .arg(i)
                       .arg(100 + i)
                       .arg(2 * (100 + i)))
           + "\r\n";
}

// Forty tools, for tables whose neighbouring rows differ.
inline QByteArray fortyTools()
{
    QByteArray file;
    for (int i = 0; i < 40; ++i)
        file += catalogueLine(QStringLiteral("工具用品"), i);
    return file;
}

// One line of the record file: the fields quoted, the missing ones empty.
inline QByteArray recordLine(QStringList fields)
{
    while (fields.size() < 12)
        fields.append(QString());
    for (QString& f : fields)
        f = u'"' + f + u'"';
    return toCp950(fields.join(u',')) + "\r\n";
}

// The saved analysis `name` with `perTable` rows in each of the tools, electrical and lighting
// tables and in the materials and the goods, neighbouring rows differing.
inline QByteArray longAnalysis(const QString& name, int perTable)
{
    QByteArray file;
    for (const char* marker : {"設備_工具", "設備_電器", "設備_照明"})
        for (int i = 0; i < perTable; ++i)
            file += recordLine({name, QString::fromUtf8(marker), QStringLiteral("品項%1").arg(i),
                                QString::number(100 + i), QStringLiteral("2"), QString::number(2 * (100 + i)),
                                QStringLiteral("備註%1").arg(i), QStringLiteral("1")});
    for (int i = 0; i < perTable; ++i)
        file += recordLine({name, QStringLiteral("原料_材料"), QStringLiteral("材料%1").arg(i), QString::number(10 + i),
                            QStringLiteral("3"), QString::number(3 * (10 + i)), QString(), QStringLiteral("1")});
    for (int i = 0; i < perTable; ++i)
        file += recordLine({name, QStringLiteral("原料_商品"), QStringLiteral("商品%1").arg(i), QString::number(20 + i),
                            QStringLiteral("4"), QString::number(4 * (20 + i)), QString::number(30 + i),
                            QString::number(4 * 10), QStringLiteral("大杯"), QStringLiteral("1")});
    file += recordLine({name, QStringLiteral("回收期限"), QStringLiteral("500000"), QStringLiteral("3年"),
                        QStringLiteral("6月")});
    return file;
}

// The CPU the process has spent so far, in milliseconds: what the program itself works for a click,
// without the waits of its timers.
inline double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * double(t.tv_sec) + double(t.tv_nsec) / 1e6;
}

// The resident memory of the process, in megabytes.
inline double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Counts the paint events of every widget, to show how much of the window a click repaints.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

// The main window shown at the design's size in a temporary folder holding a catalogue; unless
// told otherwise, with a new analysis begun and the equipment frame and its catalogue area open,
// as a user opens them.
struct BenchWindow {
    explicit BenchWindow(const QByteArray& catalogue, bool begin = true, MessageBox* messages = nullptr)
    {
        writeBytes(QDir(dir.path()).filePath(QStringLiteral("已經同意使用條約.txt")), "\"x\"\r\n");
        writeBytes(QDir(dir.path()).filePath(QStringLiteral("成本_資料")), catalogue);
        services.endProgram = [] {};
        if (messages)
            services.messages = messages;
        window = std::make_unique<MainWindow>(dir.path(), services);
        window->showWindow = [this] {
            window->模擬分析->resize(800, 600);
            window->模擬分析->show();
        };
        window->load();
        settle();
        if (begin)
            beginAnalysis();
    }
    void beginAnalysis()
    {
        Image* newAnalysis = window->start->讀檔方式(0);
        QTest::mousePress(newAnalysis, Qt::LeftButton);
        QTest::mouseRelease(newAnalysis, Qt::LeftButton);
        settle();
        window->basic->基本完成->press();
        settle();
        e = window->equipment.get();
        e->設備功能->press();
        settle();
    }

    // What follows a click: the deferred work it switched on, then the repaint of what changed.
    static void settle()
    {
        OneShotTimer::runPending();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The start screen's list of saved analyses.
    void listSaved()
    {
        Image* saved = window->start->讀檔方式(1);
        QTest::mousePress(saved, Qt::LeftButton);
        QTest::mouseRelease(saved, Qt::LeftButton);
        settle();
    }
    // A click on line `line` of the listed analyses, which loads it.
    void clickSaved(int line)
    {
        ListBox* list = window->start->讀檔清單;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
        settle();
    }

    // A click on line `line` of the list of category k: one more row from that entry.
    void pick(int k, int line = 1)
    {
        ListBox* list = e->清單[k];
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
    }
    // n rows of category k taken from its entries in turn, so that neighbouring rows differ.
    void addRows(int k, int n)
    {
        const int entries = e->清單[k]->lineCount() - 1;
        for (int i = 0; i < n; ++i)
            pick(k, 1 + i % entries);
        settle();
    }
    int rows(int k) const { return window->shell.設備明細筆數[k]; }
    // The line of the list of category k that shows the entry of this name.
    int lineOf(int k, const QString& name) const
    {
        const ListBox* list = e->清單[k];
        for (int i = 1; i < list->lineCount(); ++i)
            if (list->line(i).startsWith(name + u' '))
                return i;
        return 1;
    }
    // The mouse on a key of the open keypad: pressed and released on it.
    void key(int i) { click(window->keypad->數字按鈕(i)); }

    QTemporaryDir dir;
    Services services;
    std::unique_ptr<MainWindow> window;
    Equipment* e = nullptr;
};
