/*
 * Asks how electricity and water are paid and writes each as a monthly and a daily figure into a
 * two-row table. Both halves work alike: choosePayment() puts an amount box beside the chosen
 * option, and confirm() passes choice and amount to utilityCellsFor() and stores what comes back.
 * The finished cells then decide whether the panel shows the table, shrinks to its button or stays
 * as it is. openForm() clears the inputs but leaves the table's figures in place.
 */
#include "UtilitiesPanel.h"

#include "BasicCells.h"
#include "BasicMath.h"
#include "BasicPort.h"
#include "Numbers.h"
#include "Pictures.h"
#include "ShellCalls.h"
#include "Timers.h"

using namespace basic_cells;

namespace {
const QColor kElectricityBack(255, 224, 192);
const QColor kWaterBack(192, 255, 192);
const QColor kFrameBorder(0, 0, 192);
constexpr float kTableHeight = 650;

// Relies on the options being loaded in the order monthly, daily, not needed. None is set after
// 水電清除(), hence the fourth result.
Payment paymentOf(const ControlArray<OptionButton>& options)
{
    if (options(0)->value())
        return Payment::Monthly;
    if (options(1)->value())
        return Payment::Daily;
    if (options(2)->value())
        return Payment::NotNeeded;
    return Payment::NotChosen;
}
} // namespace

UtilitiesPanel::UtilitiesPanel(const BasicPort& basic, const Timers& timers, PictureBox* frame,
                               ControlArray<CheckBox>& 基本勾選)
    : 電費窗(new PictureBox(frame)), basic_(basic), timers_(timers)
{
    build(基本勾選);
}

void UtilitiesPanel::build(ControlArray<CheckBox>& 基本勾選)
{
    電費窗->place(120, 720, 1095, 255);
    電費窗->setBackColor(QColor(255, 240, 214));
    電費窗->setPictureFile(pictures::kPanelGradient);
    電費窗->show();

    水電設定 = new CommandButton(電費窗);
    水電設定->place(0, 0, 1095, 255);
    水電設定->setCaption(QStringLiteral("水電費設定"));
    水電設定->show();
    水電設定->onClick = [this] { openForm(); };

    水電確定 = new CommandButton(電費窗);
    水電確定->place(2280, 0, 615, 315);
    水電確定->setCaption(QStringLiteral("確 定"));
    水電確定->show();
    水電確定->onClick = [this] { confirm(); };

    電費重設 = new CommandButton(電費窗);
    電費重設->place(2880, 0, 975, 315);
    電費重設->setCaption(QStringLiteral("重新設定"));
    電費重設->show();
    電費重設->onClick = [this] {
        水電預設值();
        水電清除();
    };

    // The frames go first so that the amount boxes and their 元 stand in front of them.
    const auto amountGroup = [this](QWidget* parent, int index, float top, const QColor& back) {
        Shape* shape = 水電費框.load(index, parent);
        shape->setKind(Shape::RoundedRectangle);
        shape->setFillColor(back);
        shape->setBorderColor(kFrameBorder);
        shape->place(1410, top - 15, 1275, 255);
        auto* amount = new TextBox(parent);
        amount->place(1440, top, 975, 225);
        styleInputBox(amount, back);
        // The amount goes into the cells as a number; what is typed must come out unchanged.
        amount->setTextRule(fitsPlainText);
        amount->hide();
        // Electricity uses frame 0 and 元 2, water frame 1 and 元 3; the click handlers below pass
        // the same pairs to choosePayment().
        Label* yuan = 元字.load(index + 2, parent);
        yuan->setFontFace(QStringLiteral("新細明體"), 9);
        yuan->setTransparent(true);
        yuan->place(2445, top + (index == 0 ? 10 : 15), 195, 195);
        yuan->setCaption(QStringLiteral("元"));
        return amount;
    };

    const QString electricity[] = {QStringLiteral("每月繳電費"), QStringLiteral("每天繳電費"),
                                   QStringLiteral("不需電費")};
    const float electricityWidth[] = {1215, 1215, 1060};
    for (int i = 0; i < 3; ++i) {
        OptionButton* o = 繳電方式.load(i, 電費窗);
        o->place(120, 360 + 240 * i, electricityWidth[i], 255);
        o->setCaption(electricity[i]);
        o->show();
    }
    電費金額 = amountGroup(電費窗, 0, 360, kElectricityBack);
    繳電方式.onClick = [this](int i) { choosePayment(繳電方式, i, 電費金額, 0, 2); };

    // The water controls count their positions from this group, so its options stand at 10, 250
    // and 490. The amount box has the same parent, which lets choosePayment() copy an option's top
    // to it directly.
    PictureBox* water = 選項欄.load(10, 電費窗);
    water->setTransparent(true);
    water->place(0, 1200, 2775, 745);
    water->show();
    const QString waterCaptions[] = {QStringLiteral("每月繳水費"), QStringLiteral("每天繳水費"),
                                     QStringLiteral("不需水費")};
    const float waterWidth[] = {1215, 1215, 1095};
    for (int i = 0; i < 3; ++i) {
        OptionButton* o = 繳水方式.load(i, water);
        o->place(120, 10 + 240 * i, waterWidth[i], 255);
        o->setCaption(waterCaptions[i]);
        o->show();
    }
    水費金額 = amountGroup(water, 1, 240, kWaterBack);
    繳水方式.onClick = [this](int i) { choosePayment(繳水方式, i, 水費金額, 1, 3); };

    buildTable(基本勾選);
}

void UtilitiesPanel::buildTable(ControlArray<CheckBox>& 基本勾選)
{
    水電表格 = new PictureBox(電費窗);
    // Lies below the open form, which is 2000 high, until confirm() brings it up.
    水電表格->place(-10, 2160, 3855, kTableHeight);
    水電表格->setBackColor(Qt::white);
    水電表格->hide();
    水電項目.setParent(水電表格);
    使用電費.setParent(水電表格);
    使用水費.setParent(水電表格);

    const float left[] = {0, 600, 1440, 2160};
    const float width[] = {615, 855, 735, 1455};
    const QString headers[] = {QStringLiteral("項目"), QStringLiteral("每月"), QStringLiteral("每天"),
                               QStringLiteral("備註")};
    for (int c = 0; c < 4; ++c) {
        // The last header runs to 2160 + 1695 = 3855, while the cells under it end at 3615 and
        // leave room for the include boxes at 3630.
        placeCaption(水電項目, c, left[c], 0, c == 3 ? 1695 : width[c], headers[c]);
        placeCell(使用電費, c, left[c], 210, width[c]);
        placeCell(使用水費, c, left[c], 420, width[c]);
    }
    使用電費(0)->setCaption(QStringLiteral("電費"));
    使用水費(0)->setCaption(QStringLiteral("水費"));
    // The array is shared between panels: 3 and 4 belong here, 5 to 8 to the staff table, so the
    // numbers must not overlap.
    placeIncludeBox(基本勾選, 3, 水電表格, 3630, 240, 260);
    placeIncludeBox(基本勾選, 4, 水電表格, 3630, 450, 260);

    水電項目.onClick = [this](int) {
        水電設定->show();
        openForm();
    };
}

// Leaves the payment options as they are. Both callers run 水電清除() as well, so that no option stays
// chosen without its amount box.
void UtilitiesPanel::水電預設值()
{
    電費金額->setTextValue(QString());
    電費金額->hide();
    水電費框(0)->hide();
    元字(2)->hide();
    水費金額->setTextValue(QString());
    水費金額->hide();
    水電費框(1)->hide();
    元字(3)->hide();
    水電表格->hide();
}

void UtilitiesPanel::水電清除()
{
    for (int i = 0; i < 3; ++i) {
        繳電方式(i)->setValue(false);
        繳水方式(i)->setValue(false);
    }
}

void UtilitiesPanel::openForm()
{
    水電預設值();
    水電清除();
    電費窗->setWidth(3855);
    電費窗->setHeight(2000);
    ShellCalls::call(basic_.基本表格排列);
}

// Moves the amount box, its frame and its 元 to the line of option i. Daily electricity stands at
// 360 + 240 = 600, so the frame goes to 590 and the 元 to 615. Each choice empties the box, so an
// amount typed as monthly is not taken for a daily one.
void UtilitiesPanel::choosePayment(ControlArray<OptionButton>& options, int i, TextBox* amount, int frameIndex,
                                   int yuanIndex)
{
    amount->show();
    amount->setTextValue(QString());
    amount->setTop(options(i)->top());
    水電費框(frameIndex)->setTop(amount->top() - 10);
    水電費框(frameIndex)->show();
    元字(yuanIndex)->setTop(amount->top() + 15);
    元字(yuanIndex)->show();
    if (i == 2) {
        amount->setTextValue(QString());
        amount->hide();
        水電費框(frameIndex)->hide();
        元字(yuanIndex)->hide();
    } else {
        amount->setFocus();
    }
}

void UtilitiesPanel::confirm()
{
    MonthlyDaily cells;
    if (utilityCellsFor(paymentOf(繳電方式), valueOf(電費金額), &cells)) {
        writeNumber(使用電費(1), cells.monthly);
        writeNumber(使用電費(2), cells.daily);
    }
    if (utilityCellsFor(paymentOf(繳水方式), valueOf(水費金額), &cells)) {
        writeNumber(使用水費(1), cells.monthly);
        writeNumber(使用水費(2), cells.daily);
    }
    // Judged from the monthly cells, not from the inputs, so a row that was not rewritten just now
    // counts with what it already held.
    switch (utilitiesLookAfterConfirm(valueOf(使用電費(1)), valueOf(使用水費(1)))) {
    case UtilitiesLook::Table:
        showTableInPlace(電費窗, 水電表格, kTableHeight);
        水電設定->hide();
        break;
    case UtilitiesLook::Collapsed:
        // The button is still visible here, since it is hidden only when the table is shown; the
        // panel shrinks round it to 1110 by 270.
        電費窗->setWidth(水電設定->width() + 15);
        電費窗->setHeight(水電設定->height() + 15);
        break;
    case UtilitiesLook::Unchanged:
        break;
    }
    ShellCalls::call(basic_.基本表格排列);
    ShellCalls::switchOn(timers_.基本總計算);
}
