#include "StartWindow.h"

#include "Pictures.h"
#include "RecordFile.h"
#include "RecordLoad.h"
#include "Shell.h"

StartWindow::StartWindow(Shell& shell, AnalysisDocument& document)
    : 存取檔案窗(shell.模擬分析), 讀檔方式(nullptr), 讀檔清單(nullptr), s_(shell), document_(document)
{
    PictureBox* window = 存取檔案窗.load(0);
    window->place(240, 1560, 4095, 6150);
    window->setPictureFile(pictures::kStartWindow);
    window->show();

    s_.圖庫->addFile(QStringLiteral("建立圖(0)"), pictures::kStartNew);
    s_.圖庫->addFile(QStringLiteral("建立圖(1)"), pictures::kStartNewDown);
    s_.圖庫->addFile(QStringLiteral("讀取圖(0)"), pictures::kStartLoad);
    s_.圖庫->addFile(QStringLiteral("讀取圖(1)"), pictures::kStartLoadDown);

    讀檔方式.setParent(window);
    for (int i = 0; i < 2; ++i) {
        Image* button = 讀檔方式.load(i);
        button->setStretch(true);
        button->place(i == 0 ? 360 : 2160, 600, 1650, 1200);
        button->setPicture(*s_.圖庫, i == 0 ? QStringLiteral("建立圖(0)") : QStringLiteral("讀取圖(0)"));
        button->setToolTip(i == 0 ? QStringLiteral("開始新的成本分析") : QStringLiteral("讀取已儲存的成本分析"));
        button->show();
    }
    讀檔方式.onMouseDown = [this](int i, const MouseArgs&) { press(i); };
    讀檔方式.onMouseUp = [this](int i, const MouseArgs&) { release(i); };

    讀檔清單 = new ListBox(window);
    讀檔清單->place(240, 1920, 3615, 1605);
    讀檔清單->show();
    讀檔清單->onClick = [this] { listClicked(); };
}

void StartWindow::press(int i)
{
    Shell::call(s_.銀幕調整);
    讀檔方式(i)->setPicture(*s_.圖庫, i == 0 ? QStringLiteral("建立圖(1)") : QStringLiteral("讀取圖(1)"));
}

void StartWindow::release(int i)
{
    讀檔方式(i)->setPicture(*s_.圖庫, i == 0 ? QStringLiteral("建立圖(0)") : QStringLiteral("讀取圖(0)"));
    Image* 離開 = s_.離開;
    離開->setTop(0);
    離開->setLeft(s_.模擬分析->widthTwips() - 離開->width() - 120);
    if (s_.列印範圍) {
        s_.列印範圍->setTop(離開->height() + 120);
        s_.列印範圍->setLeft(離開->left());
    }
    if (i == 0) {
        s_.總計框->show();
        s_.總計框->setTop(120);
        存取檔案窗(0)->hide();
    } else {
        fillList();
    }
}

void StartWindow::fillList()
{
    讀檔清單->clearLines();
    const RecordFile file(s_.folder);
    placeholder_ = !file.exists();
    if (placeholder_) {
        讀檔清單->addLine(QStringLiteral("找不到 成本分析 記錄檔案"));
        return;
    }
    for (const QString& name : listedNames(file.read().value_or(QByteArray())))
        讀檔清單->addLine(name);
}

void StartWindow::selectQuietly(int i)
{
    quiet_ = true;
    讀檔清單->setListIndex(i);
    quiet_ = false;
}

void StartWindow::listClicked()
{
    if (quiet_ || placeholder_ || !存取檔案窗(0)->visible())
        return;
    const int i = 讀檔清單->listIndex();
    if (i < 0)
        return;
    const QString name = 讀檔清單->line(i);
    // A file that has gone since the list was filled loads nothing; the start screen stays.
    if (!RecordLoad(s_, document_).load(name))
        return;
    存取檔案窗(0)->setTag(QStringLiteral("1"));
    session.current = name;
    存取檔案窗(0)->hide();
}
