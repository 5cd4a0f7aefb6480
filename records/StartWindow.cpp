/*
 * Shows the first screen, where one button starts a new analysis and the other fills a list of
 * saved ones. Choosing a line loads it through RecordLoad, and only a successful load hides the
 * screen. The session and the tag of the first frame carry the result on to the save window, which
 * also selects lines in the list.
 */
#include "StartWindow.h"

#include "Pictures.h"
#include "RecordFile.h"
#include "RecordLoad.h"
#include "WindowPort.h"
#include "LayoutServices.h"
#include "Timers.h"
#include "BasicPort.h"
#include "EquipmentPort.h"
#include "MaterialsPort.h"
#include "PrintingPort.h"
#include "ShellCalls.h"

// The picture names are registered before the buttons are made, since each button looks up its
// first picture by name.
StartWindow::StartWindow(const Ports& ports, AnalysisDocument& document)
    : 存取檔案窗(ports.window.模擬分析), 讀檔方式(nullptr), 讀檔清單(nullptr), p_(ports), document_(document)
{
    PictureBox* window = 存取檔案窗.load(0);
    window->place(240, 1560, 4095, 6150);
    window->setPictureFile(pictures::kStartWindow);
    window->show();

    p_.window.圖庫->addFile(QStringLiteral("建立圖(0)"), pictures::kStartNew);
    p_.window.圖庫->addFile(QStringLiteral("建立圖(1)"), pictures::kStartNewDown);
    p_.window.圖庫->addFile(QStringLiteral("讀取圖(0)"), pictures::kStartLoad);
    p_.window.圖庫->addFile(QStringLiteral("讀取圖(1)"), pictures::kStartLoadDown);

    讀檔方式.setParent(window);
    for (int i = 0; i < 2; ++i) {
        Image* button = 讀檔方式.load(i);
        button->setStretch(true);
        button->place(i == 0 ? 360 : 2160, 600, 1650, 1200);
        button->setPicture(*p_.window.圖庫, i == 0 ? QStringLiteral("建立圖(0)") : QStringLiteral("讀取圖(0)"));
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
    ShellCalls::call(p_.layout.銀幕調整);
    讀檔方式(i)->setPicture(*p_.window.圖庫, i == 0 ? QStringLiteral("建立圖(1)") : QStringLiteral("讀取圖(1)"));
}

void StartWindow::release(int i)
{
    讀檔方式(i)->setPicture(*p_.window.圖庫, i == 0 ? QStringLiteral("建立圖(0)") : QStringLiteral("讀取圖(0)"));
    Image* 離開 = p_.window.離開;
    離開->setTop(0);
    // Keeps the image 120 twips from the right edge: a width of 12000 and an image of 1050 give
    // 10830.
    離開->setLeft(p_.window.模擬分析->widthTwips() - 離開->width() - 120);
    if (p_.printing.列印範圍) {
        p_.printing.列印範圍->setTop(離開->height() + 120);
        p_.printing.列印範圍->setLeft(離開->left());
    }
    // Button 0 leaves the start screen for an empty analysis; button 1 keeps it open so that a
    // line can be chosen.
    if (i == 0) {
        p_.window.總計框->show();
        p_.window.總計框->setTop(120);
        存取檔案窗(0)->hide();
    } else {
        fillList();
    }
}

void StartWindow::fillList()
{
    讀檔清單->clearLines();
    const RecordFile file(p_.window.folder);
    // Tells a missing file from one that cannot be read: the first gives the message line, the
    // second an empty list.
    placeholder_ = !file.exists();
    if (placeholder_) {
        讀檔清單->addLine(QStringLiteral("找不到 成本分析 記錄檔案"));
        return;
    }
    for (const QString& name : listedNames(file.read().value_or(QByteArray())))
        讀檔清單->addLine(name);
}

// quiet_ covers clicks raised while the index is being set, so listClicked ignores them and a name
// typed in the save window loads nothing.
void StartWindow::selectQuietly(int i)
{
    quiet_ = true;
    讀檔清單->setListIndex(i);
    quiet_ = false;
}

void StartWindow::listClicked()
{
    // The message line is no record name, and a hidden start screen must not load over the
    // analysis in work.
    if (quiet_ || placeholder_ || !存取檔案窗(0)->visible())
        return;
    const int i = 讀檔清單->listIndex();
    if (i < 0)
        return;
    const QString name = 讀檔清單->line(i);
    // A file that has gone since the list was filled loads nothing; the start screen stays.
    if (!RecordLoad({p_.window, p_.timers, p_.basic, p_.equipment, p_.materials}, document_).load(name))
        return;
    // Set only after a successful load, so a failed one leaves the previous state for the save
    // window.
    存取檔案窗(0)->setTag(QStringLiteral("1"));
    session.current = name;
    存取檔案窗(0)->hide();
}
