/*
 * Asks whether staff are needed and turns the answers into rows of a cost table. The opening
 * button runs openQuestion(), which empties the form; chooseNeed() and mealsOrLodgingChanged()
 * then grow or shrink the panel as options are ticked; confirm() writes the figures into label
 * cells and swaps the form for the table. A click on an upper table header starts over. Much of
 * the form is not hidden but simply lies outside the panel's current size, so positions and
 * heights have to be changed together.
 */
#include "StaffPanel.h"

#include "BasicCells.h"
#include "BasicMath.h"
#include "BasicPort.h"
#include "Numbers.h"
#include "Pictures.h"
#include "ShellCalls.h"
#include "Timers.h"

using namespace basic_cells;

namespace {
const QColor kWageBack(255, 192, 128);
const QColor kMealBack(192, 192, 255);
const QColor kLodgingBack(255, 192, 255);
constexpr float kTableHeight = 1600;
} // namespace

// build() goes first: widgets created later stand in front of their siblings, so the table from
// buildTable() can cover the form.
StaffPanel::StaffPanel(const BasicPort& basic, const Timers& timers, PictureBox* frame,
                       ControlArray<CheckBox>& 基本勾選)
    : 員工窗(new PictureBox(frame)), basic_(basic), timers_(timers)
{
    build();
    buildTable(基本勾選);
}

void StaffPanel::build()
{
    // The panel starts just as large as its button. The two options begin at 1060, right of the
    // 975 width, and stay clipped until openQuestion() widens the panel.
    員工窗->place(120, 1080, 975, 255);
    員工窗->setBackColor(QColor(255, 240, 214));
    員工窗->setPictureFile(pictures::kStaffPanel);
    員工窗->show();

    招聘人員 = new CommandButton(員工窗);
    招聘人員->place(0, 0, 975, 255);
    招聘人員->setCaption(QStringLiteral("招聘人員"));
    招聘人員->show();
    招聘人員->onClick = [this] { openQuestion(); };

    const QString needs[] = {QStringLiteral("需要工作人員"), QStringLiteral("不用工作人員")};
    const float needLeft[] = {1060, 2440};
    const float needWidth[] = {1400, 1455};
    for (int i = 0; i < 2; ++i) {
        OptionButton* o = 人員需求.load(i, 員工窗);
        o->place(needLeft[i], 10, needWidth[i], 255);
        o->setCaption(needs[i]);
        o->show();
    }
    人員需求.onClick = [this](int i) { chooseNeed(i); };

    每月工資 = new TextBox(員工窗);
    每月工資->place(930, 335, 750, 225);
    styleInputBox(每月工資, kWageBack);
    員工人數 = new TextBox(員工窗);
    員工人數->place(2840, 335, 615, 225);
    styleInputBox(員工人數, kWageBack);

    CheckBox* meals = 包吃住選項.load(0, 員工窗);
    meals->place(120, 640, 735, 255);
    meals->setCaption(QStringLiteral("包吃"));
    meals->show();

    員工伙食 = new PictureBox(員工窗);
    員工伙食->place(900, 640, 2175, 235);
    員工伙食->setTransparent(true);
    員工伙食->setPictureFile(pictures::kStaffMeals);
    員工伙食->hide();
    每天伙食 = new TextBox(員工伙食);
    每天伙食->place(1345, 15, 615, 180);
    styleInputBox(每天伙食, kMealBack);

    // The other methods look this group up as 選項欄(2). It starts 225 high, so the rent box at 360
    // and the utilities box at 610 are clipped until ticking 包住 raises it to 855.
    PictureBox* lodging = 選項欄.load(2, 員工窗);
    lodging->place(120, 960, 810, 225);
    lodging->setTransparent(true);
    lodging->setPictureFile(pictures::kStaffLodging);
    lodging->show();
    CheckBox* lodged = 包吃住選項.load(1, lodging);
    lodged->place(0, 0, 735, 255);
    lodged->setCaption(QStringLiteral("包住"));
    lodged->show();
    可住人數 = new ComboBox(lodging);
    可住人數->place(1680, 0, 615, 300);
    可住人數->setBackColor(QColor(192, 255, 192));
    可住人數->setFontFace(QStringLiteral("新細明體"), 9);
    for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20", "25", "30"})
        可住人數->addLine(QString::fromLatin1(n));
    可住人數->setTextValue(QString());
    宿舍租金 = new TextBox(lodging);
    宿舍租金->place(1335, 360, 735, 180);
    styleInputBox(宿舍租金, kLodgingBack);
    水電開銷 = new TextBox(lodging);
    水電開銷->place(2670, 610, 735, 180);
    styleInputBox(水電開銷, kLodgingBack);
    包吃住選項.onClick = [this](int) { mealsOrLodgingChanged(); };
    // The amounts go into the cells as numbers; what is typed must come out unchanged.
    for (TextBox* box : {每月工資, 員工人數, 每天伙食, 宿舍租金, 水電開銷})
        box->setTextRule(fitsPlainText);

    // In front of the lodging group, which grows under it when opened.
    招聘確定 = new CommandButton(員工窗);
    招聘確定->place(3000, 640, 735, 495);
    招聘確定->setCaption(QStringLiteral("確  定"));
    招聘確定->show();
    招聘確定->onClick = [this] { confirm(); };
}

void StaffPanel::buildTable(ControlArray<CheckBox>& 基本勾選)
{
    員工表格 = new PictureBox(員工窗);
    // The table waits below the form: with lodging open the panel ends at 960 + 855 = 1815, or at
    // 1875 when chooseNeed() sets it, both short of 1920. It can be in the shown state here
    // without being seen.
    員工表格->place(-10, 1920, 3855, kTableHeight);
    員工表格->setBackColor(Qt::white);
    員工表格->show();
    for (auto* cells : {&說明項目B, &說明項目C, &員工費用, &包吃費, &包住費, &住宿開銷})
        cells->setParent(員工表格);

    const float upperLeft[] = {0, 480, 1440, 2040, 3000};
    const float upperWidth[] = {495, 975, 615, 975, 855};
    const QString upperHeaders[] = {QStringLiteral("項目"), QStringLiteral("每月工資"), QStringLiteral("人數"),
                                    QStringLiteral("共計"), QStringLiteral("每天伙食")};
    for (int c = 0; c < 5; ++c) {
        placeCaption(說明項目B, c, upperLeft[c], 0, upperWidth[c], upperHeaders[c]);
        placeCell(員工費用, c, upperLeft[c], 210, upperWidth[c]);
    }

    const float lowerLeft[] = {0, 600, 1440, 2160};
    const float lowerWidth[] = {615, 855, 735, 1455};
    const QString lowerHeaders[] = {QStringLiteral("項目"), QStringLiteral("每月"), QStringLiteral("每天"),
                                    QStringLiteral("備註")};
    for (int c = 0; c < 4; ++c) {
        placeCaption(說明項目C, c, lowerLeft[c], 540, c == 3 ? 1695 : lowerWidth[c], lowerHeaders[c]);
        // 員工費用 holds two rows, 0 to 4 above and 5 to 8 below, so the monthly cost is cell 6 and
        // the daily cost cell 7. confirm() and chooseNeed() rely on these numbers.
        placeCell(員工費用, 5 + c, lowerLeft[c], 750, lowerWidth[c]);
        placeCell(包吃費, c, lowerLeft[c], 960, lowerWidth[c]);
        placeCell(包住費, c, lowerLeft[c], 1170, lowerWidth[c]);
        placeCell(住宿開銷, c, lowerLeft[c], 1380, lowerWidth[c]);
    }
    員工費用(0)->setCaption(QStringLiteral("員工"));
    員工費用(5)->setCaption(QStringLiteral("員工"));
    包吃費(0)->setCaption(QStringLiteral("伙食"));
    包住費(0)->setCaption(QStringLiteral("住宿"));
    住宿開銷(0)->setCaption(QStringLiteral("開銷"));
    // Boxes 5 to 8 of the shared array go to the four lower rows in order, each 30 below its row's
    // top: box 6 stands at 990 for the meals row at 960.
    for (int i = 5; i <= 8; ++i)
        placeIncludeBox(基本勾選, i, 員工表格, 3630, 780 + 210 * (i - 5), 260);

    說明項目B.onClick = [this](int) {
        員工表格->hide();
        // confirm() hid this button, so it has to come back before the form is reopened through
        // it.
        招聘人員->show();
        招聘人員->press();
    };
}

void StaffPanel::openQuestion()
{
    員工表格->hide();
    員工窗->setHeight(270);
    員工窗->setWidth(3855);
    人員需求(0)->setValue(false);
    人員需求(1)->setValue(false);
    每月工資->setTextValue(QString());
    員工人數->setTextValue(QString());
    // Each box whose value changes runs its Click at once, which empties its inputs and resizes
    // the panel.
    包吃住選項(0)->setValue(0);
    包吃住選項(1)->setValue(0);
    ShellCalls::call(basic_.基本表格排列);
}

// Option 0 opens the rest of the form; the other shrinks the panel to 990 by 270, round the
// button, and blanks the wage figures but not the row names in cells 0 and 5.
void StaffPanel::chooseNeed(int i)
{
    if (i == 0) {
        員工窗->setHeight(選項欄(2)->top() + 選項欄(2)->height() + 60);
    } else {
        員工表格->hide();
        員工窗->setWidth(招聘人員->width() + 15);
        員工窗->setHeight(招聘人員->height() + 15);
        for (int c : {1, 2, 3, 6, 7, 8})
            員工費用(c)->setCaption(QString());
    }
    ShellCalls::call(basic_.基本表格排列);
}

// Serves both boxes and looks at both states whichever was clicked, so running it again changes
// nothing. Unticking also empties the inputs it puts away, so no old amount is waiting at the next
// tick.
void StaffPanel::mealsOrLodgingChanged()
{
    if (包吃住選項(0)->value() == 0) {
        每天伙食->setTextValue(QString());
        員工伙食->hide();
    } else {
        員工伙食->show();
    }
    PictureBox* lodging = 選項欄(2);
    if (包吃住選項(1)->value() == 0) {
        可住人數->setTextValue(QString());
        宿舍租金->setTextValue(QString());
        水電開銷->setTextValue(QString());
        lodging->setHeight(包吃住選項(1)->height());
        lodging->setWidth(包吃住選項(1)->width());
        員工窗->setHeight(lodging->top() + lodging->height() + 60);
    } else {
        lodging->setHeight(855);
        lodging->setWidth(3735);
        員工窗->setHeight(lodging->top() + lodging->height());
    }
    ShellCalls::call(basic_.基本表格排列);
}

// Figures are taken over only when option 0 is chosen; otherwise just the restacking and the
// totals timer run.
void StaffPanel::confirm()
{
    if (人員需求(0)->value()) {
        const double count = valueOf(員工人數);
        writeNumber(員工費用(1), valueOf(每月工資));
        writeNumber(員工費用(2), count);
        const StaffFigures staff = staffFigures(valueOf(每月工資), count);
        writeNumber(員工費用(3), staff.wages);
        writeNumber(員工費用(6), staff.monthlyCost);
        writeNumber(員工費用(7), staff.dailyCost);
        if (包吃住選項(0)->value() == 1) {
            writeNumber(員工費用(4), valueOf(每天伙食));
            // The head count is read back from the cell written above, so that write has to come
            // first.
            const MealFigures meals = mealFigures(valueOf(每天伙食), valueOf(員工費用(2)));
            writeNumber(包吃費(2), meals.daily);
            writeNumber(包吃費(1), meals.monthly);
        }
        if (包吃住選項(1)->value() == 1) {
            const double rent = valueOf(宿舍租金);
            writeNumber(包住費(1), rent);
            writeNumber(包住費(2), monthlyToDaily(rent));
            const double utilities = valueOf(水電開銷);
            // The rent row is filled even for zero; the utilities row needs a positive amount.
            if (utilities > 0) {
                writeNumber(住宿開銷(1), utilities);
                writeNumber(住宿開銷(2), monthlyToDaily(utilities));
            }
        }
        招聘人員->hide();
        showTableInPlace(員工窗, 員工表格, kTableHeight);
    }
    ShellCalls::call(basic_.基本表格排列);
    ShellCalls::switchOn(timers_.基本總計算);
}
