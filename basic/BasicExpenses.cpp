/*
 * Builds the frame of the running costs, creates its three panels and the cell editor, and
 * publishes their controls in the shared port. 基本表格排列 stacks the panels again after a change of
 * size and redraws the border. The include boxes and the premises panel start the timer 基本總計算,
 * whose handler adds up the ticked amounts, writes the totals and starts the summary timer. The
 * button 基本完成 leads on to the equipment frame.
 */
#include "BasicExpenses.h"

#include "BasicCellEditing.h"
#include "BasicCells.h"
#include "BasicMath.h"
#include "BasicPort.h"
#include "CategoryRegistry.h"
#include "EquipmentPort.h"
#include "KeypadPort.h"
#include "LayoutServices.h"
#include "Numbers.h"
#include "Pictures.h"
#include "PremisesPanel.h"
#include "ShellCalls.h"
#include "StaffPanel.h"
#include "Timers.h"
#include "UtilitiesPanel.h"
#include "WindowPort.h"

#include <QDir>

namespace {
const QColor kOuterBorder(0, 48, 166);
const QColor kInnerBorder(128, 128, 255);
} // namespace

BasicExpenses::BasicExpenses(const Ports& ports)
    : 基本開銷(new PictureBox(ports.window.限制範圍)), 基本統計框(new PictureBox(基本開銷)), 基本共計(基本統計框),
      p_(ports)
{
    // The order matters: the panels need the frame, publish needs the finished panels and the
    // editor, and connectCells takes its cell arrays from the port that publish fills.
    buildFrame();
    premises = std::make_unique<PremisesPanel>(p_.window, p_.basic, p_.timers, 基本開銷, 基本勾選);
    utilities = std::make_unique<UtilitiesPanel>(p_.basic, p_.timers, 基本開銷, 基本勾選);
    staff = std::make_unique<StaffPanel>(p_.basic, p_.timers, 基本開銷, 基本勾選);
    editing = std::make_unique<BasicCellEditing>(p_.basic, p_.keypad, 基本開銷);
    publish();
    editing->connectCells();
}

// Defined here, where the panel classes are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
BasicExpenses::~BasicExpenses() = default;

void BasicExpenses::buildFrame()
{
    基本開銷->place(0, 0, 4095, 1500);
    基本開銷->setBackColor(QColor(255, 212, 142));
    基本開銷->setPictureFile(pictures::kBasicTitle);
    基本開銷->hide();
    // A click on the frame itself, not on one of its controls.
    基本開銷->onClick = [this] { editing->修改基本->hide(); };

    基本統計框->place(120, 1800, 3855, 360);
    基本統計框->setPictureFile(pictures::kBasicTotals);
    基本統計框->show();
    const QString captions[] = {QStringLiteral("每月基本開支 : 0"), QStringLiteral("每天基本開支 : 0")};
    for (int i = 0; i < 2; ++i) {
        Label* total = 基本共計.load(i);
        total->setFontFace(QStringLiteral("新細明體"), 9.75);
        total->setForeColor(Qt::white);
        total->setTransparent(true);
        total->place(i == 0 ? 120 : 1920, 60, 1395, 195);
        total->setAutoSize(true);
        total->setCaption(captions[i]);
        total->show();
    }

    基本完成 = new CommandButton(基本開銷);
    基本完成->place(3000, 30, 975, 285);
    基本完成->setCaption(QStringLiteral("完成設定"));
    基本完成->show();
    基本完成->onClick = [this] { openEquipment(); };

    // A click on an include box does not add anything up by itself; it starts the timer, whose
    // handler works the totals out afresh.
    基本勾選.onClick = [this](int) { 基本總計算.switchOn(); };
    基本總計算.onTimer = [this] { runTotals(); };
}

void BasicExpenses::publish()
{
    // The port gets plain pointers and callbacks that capture this object, so they are valid only
    // while it and its panels live.
    p_.basic.基本開銷 = 基本開銷;
    p_.basic.基本共計 = &基本共計;
    p_.timers.基本總計算 = &基本總計算;
    p_.basic.基本勾選 = &基本勾選;
    p_.basic.基本表格排列 = [this] { 基本表格排列(); };
    p_.basic.增加種類 = [this](const QString& word) { 增加種類(word); };
    p_.basic.修改基本 = editing->修改基本;

    p_.basic.門面窗 = premises->門面窗;
    p_.basic.房租表格 = premises->房租表格;
    p_.basic.基本租金 = &premises->基本租金;
    p_.basic.說明項目A = &premises->說明項目A;
    p_.basic.門面地址 = premises->門面地址;
    p_.basic.收租方式 = &premises->收租方式;
    p_.basic.門面租金 = premises->門面租金;
    p_.basic.押金 = premises->押金;
    p_.basic.轉讓費 = premises->轉讓費;
    p_.basic.場地輸入清除 = [this] { premises->clearRentInputs(); };

    p_.basic.電費窗 = utilities->電費窗;
    p_.basic.水電表格 = utilities->水電表格;
    p_.basic.使用電費 = &utilities->使用電費;
    p_.basic.使用水費 = &utilities->使用水費;
    p_.basic.水電設定 = utilities->水電設定;

    p_.basic.員工窗 = staff->員工窗;
    p_.basic.員工表格 = staff->員工表格;
    p_.basic.員工費用 = &staff->員工費用;
    p_.basic.包吃費 = &staff->包吃費;
    p_.basic.包住費 = &staff->包住費;
    p_.basic.住宿開銷 = &staff->住宿開銷;
    p_.basic.說明項目C = &staff->說明項目C;
    p_.basic.招聘人員 = staff->招聘人員;
}

void BasicExpenses::基本表格排列()
{
    PictureBox* 門面窗 = premises->門面窗;
    PictureBox* 電費窗 = utilities->電費窗;
    PictureBox* 員工窗 = staff->員工窗;
    // Stacked from the top down, because each position is taken from the part above as it now
    // stands: 門面窗 at 360 with a height of 255 puts 電費窗 at 360 + 255 + 120 = 735.
    電費窗->setTop(門面窗->top() + 門面窗->height() + 120);
    員工窗->setTop(電費窗->top() + 電費窗->height() + 120);
    基本統計框->setTop(員工窗->top() + 員工窗->height() + 120);
    基本開銷->setHeight(基本統計框->top() + 基本統計框->height() + 60);

    const float w = 基本開銷->width();
    const float h = 基本開銷->height();
    // The border drawn for the earlier height has to go before the new one is drawn.
    基本開銷->clearDrawing();
    基本開銷->drawBox(0, 0, w - 15, h - 15, kOuterBorder);
    基本開銷->drawBox(15, 15, w - 30, h - 30, kInnerBorder);
    ShellCalls::call(p_.layout.總計框排列位置);
}

void BasicExpenses::runTotals()
{
    editing->修改基本->hide();
    // The box of each row and the cell it adds.
    const std::pair<ControlArray<Label>*, int> added[] = {
        {p_.basic.基本租金, 1}, {p_.basic.基本租金, 3}, {p_.basic.基本租金, 4},
        {p_.basic.使用電費, 1}, {p_.basic.使用水費, 1}, {p_.basic.員工費用, 3},
        {p_.basic.包吃費, 1},   {p_.basic.包住費, 1},   {p_.basic.住宿開銷, 1},
    };
    // Include box i belongs to row i above, so the rows must keep the order in which the panels
    // number their boxes; boxes 0 to 2 are the monthly rent, the deposit and the transfer fee.
    std::vector<double> ticked;
    for (int i = 0; i < 9; ++i)
        if (基本勾選(i)->value() == 1)
            ticked.push_back(basic_cells::valueOf(added[i].first->at(added[i].second)));
    const double total = basicMonthlyTotal(ticked);

    基本共計(0)->setCaption(monthlyTotalCaption(total));
    基本共計(1)->setCaption(dailyTotalCaption(total));
    // Placed once the first caption is set, since that label sizes itself to its text.
    基本共計(1)->setLeft(基本共計(0)->left() + 基本共計(0)->width() + 120);
    // Carries the bare number beside the worded caption, and is set before the summary timer
    // starts.
    基本共計(0)->setTag(plainText(total));
    ShellCalls::switchOn(p_.timers.總結合計);
    基本總計算.switchOff();
}

void BasicExpenses::openEquipment()
{
    PictureBox* 增加設備框 = p_.equipment.增加設備框;
    增加設備框->move(0, 120);
    增加設備框->setHeight(p_.equipment.設備類->height());
    增加設備框->setWidth(p_.equipment.設備類->width());
    增加設備框->show();
    ShellCalls::call(p_.layout.外框重繪);
    ShellCalls::call(p_.layout.基本框排列位置);
    ShellCalls::call(p_.layout.總計框排列位置);
    // Nothing in this class shows the button again.
    基本完成->hide();
}

// The result of the registration is dropped, so a caller does not learn whether the word was
// stored.
void BasicExpenses::增加種類(const QString& word)
{
    registerCategoryWord(QDir(p_.window.folder).filePath(kRegistryFile), word);
}
