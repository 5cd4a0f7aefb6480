/*
 * Runs the summary bar, which takes an estimate and a payback period and shows the investment and
 * income they lead to. Edits go to the document through setEstimate and setPayback; results come
 * back through its figures, which runTotals writes into the labels when the timer 總結合計 fires. A
 * whole analysis loaded into the document travels the other way, through showLoaded into the input
 * boxes. The constructor publishes the controls and the timer through the ports, so that other
 * parts can place the bar or start a run.
 */
#include "InvestmentSummary.h"

#include "AnalysisDocument.h"
#include "Figures.h"
#include "Fonts.h"
#include "Numbers.h"
#include "Pictures.h"
#include "WindowPort.h"
#include "LayoutServices.h"
#include "Timers.h"
#include "BasicPort.h"
#include "ShellCalls.h"
#include "TextFilters.h"

namespace {
// The same colour as the work area's ground. FrameLayout measures a frame of that colour by its
// visible controls instead of its own edges, so another colour here would change how far the bar
// is taken to reach.
const QColor kBarGreen(212, 255, 212);
}

InvestmentSummary::InvestmentSummary(const Ports& ports, AnalysisDocument& document)
    : 總計框(new PictureBox(ports.window.限制範圍)), 預估金額(new TextBox(總計框)), 成本總計(總計框), 回收期限(總計框),
      儲存此格式(new Image(總計框)), p_(ports), document_(document)
{
    build();
    p_.window.總計框 = 總計框;
    p_.window.預估金額 = 預估金額;
    // The ports keep the addresses of these members, and the handlers capture this, so the object
    // must stay where it was built.
    p_.window.回收期限 = &回收期限;
    p_.window.儲存此格式 = 儲存此格式;
    p_.timers.總結合計 = &總結合計;
    總結合計.onTimer = [this] { runTotals(); };
    // With 總計框 as the context object, Qt drops the connection when the bar is deleted. Changes to
    // single parts are ignored, since the boxes are reloaded only for a whole analysis.
    QObject::connect(&document_, &AnalysisDocument::changed, 總計框, [this](const AnalysisChange& change) {
        if (change.part == AnalysisPart::Whole)
            showLoaded();
    });
}

void InvestmentSummary::showLoaded()
{
    const Analysis& a = document_.value();
    // While this is set, onEstimateChange does not write the loaded estimate back to the document.
    // It must be cleared again afterwards, or the user's own edits would not reach the document.
    following_ = true;
    預估金額->setTextValue(a.預估金額);
    回收期限(0)->setTextValue(a.回收年);
    回收期限(1)->setTextValue(a.回收月);
    following_ = false;
}

void InvestmentSummary::build()
{
    總計框->place(0, 0, 11200, 435);
    總計框->setBackColor(kBarGreen);
    總計框->setPictureFile(pictures::kSummaryBar);
    總計框->hide();

    預估金額->place(1475, 130, 855, 195);
    // Set before onChange is assigned below, so the starting 0 does not count as an edit and does
    // not open the basic frame.
    預估金額->setTextValue(QStringLiteral("0"));
    預估金額->setForeColor(Qt::white);
    預估金額->setBackColor(QColor(128, 0, 0));
    預估金額->setBorder(false);
    預估金額->setCharFilter(isDigitChar);
    預估金額->setTextRule(fitsPlainText);
    預估金額->show();
    預估金額->onKeyPress = [](int& key) {
        // Enter, Backspace, Tab and Escape pass along with the digits; another key, such as 65 for
        // A, becomes 0.
        const bool control = key == 13 || key == 8 || key == 9 || key == 27;
        if (!control && !(key >= '0' && key <= '9'))
            key = 0;
    };
    預估金額->setSelectAllOnFocus(true);
    預估金額->onChange = [this] { onEstimateChange(); };

    struct LabelDesign {
        float left;
        QString caption;
        QColor color;
        bool bold;
    };
    // The order follows the numbers summaryCaption uses, and the texts match what it gives before
    // anything is worked out.
    const LabelDesign labels[] = {
        {2520, QStringLiteral("共計投資金額：0"), QColor(128, 255, 128), true},
        {4320, QStringLiteral("回本期限"), QColor(255, 255, 128), true},
        {6840, QStringLiteral("每月需收入：0"), QColor(128, 255, 255), false},
        {8400, QStringLiteral("每天需收入：0"), QColor(128, 255, 255), false},
    };
    for (int i = 0; i < 4; ++i) {
        Label* l = 成本總計.load(i);
        l->setFontFace(QStringLiteral("新細明體"), 9.75, labels[i].bold);
        l->setForeColor(labels[i].color);
        l->setTransparent(true);
        l->setAutoSize(true);
        l->move(labels[i].left, 120);
        l->setCaption(labels[i].caption);
        l->show();
    }

    // 關閉 takes entry 0, so entry n stands for n years, and likewise for the months below.
    const QStringList years = [] {
        QStringList l{QStringLiteral("關閉")};
        for (int y = 1; y <= 10; ++y)
            l << QString::number(y) + QStringLiteral("年");
        return l;
    }();
    const QStringList months = [] {
        QStringList l{QStringLiteral("關閉")};
        for (int m = 1; m <= 12; ++m)
            l << QString::number(m) + QStringLiteral("月");
        return l;
    }();
    for (int i = 0; i < 2; ++i) {
        ComboBox* c = 回收期限.load(i);
        c->place(i == 0 ? 5220 : 5940, 60, 735, 300);
        c->setBackColor(QColor(255, 255, 192));
        c->setCharFilter(isDataTextChar);
        c->addItems(i == 0 ? years : months);
        c->setTextValue(i == 0 ? QStringLiteral("年") : QStringLiteral("月"));
        c->show();
    }
    // A typed period counts from the next run of the totals, a chosen one at once.
    回收期限.onChange = [this](int) { document_.setPayback(回收期限(0)->textValue(), 回收期限(1)->textValue()); };
    回收期限.onClick = [this](int) {
        document_.setPayback(回收期限(0)->textValue(), 回收期限(1)->textValue());
        總結合計.switchOn();
    };

    儲存此格式->setStretch(true);
    儲存此格式->place(9840, 0, 1395, 435);
    儲存此格式->setPictureFile(pictures::kSaveButton);
    儲存此格式->show();
}

void InvestmentSummary::onEstimateChange()
{
    // A loaded estimate is the document's already; other than the fresh window's, it opens the
    // basic frame all the same.
    if (!following_)
        document_.setEstimate(預估金額->textValue());
    PictureBox* 基本開銷 = p_.basic.基本開銷;
    // Only an edit that finds the basic frame hidden places and shows it; later edits leave it
    // where it is.
    if (!基本開銷 || 基本開銷->visible())
        return;
    基本開銷->setTop(720);
    基本開銷->setLeft(240);
    基本開銷->show();
    // Must follow show, because 外框重繪 borders the basic frame only while it is visible.
    ShellCalls::call(p_.layout.外框重繪);
}

void InvestmentSummary::runTotals()
{
    // The document has the figures worked out; the bar shows them now, a moment after the change.
    const Figures& f = document_.figures();
    Label* total = 成本總計(0);
    Label* monthly = 成本總計(2);
    Label* daily = 成本總計(3);
    // The captions come before the positions: the labels size themselves to their text, and each
    // place below is worked out from the width of the control to its left.
    total->setCaption(summaryCaption(0, f, true));
    monthly->setCaption(summaryCaption(2, f, true));
    daily->setCaption(summaryCaption(3, f, true));

    // A total at 2520 that is 1800 wide puts this label at 2520 + 1800 + 240 = 4560, and the rest
    // follow in turn.
    成本總計(1)->setLeft(total->left() + total->width() + 240);
    回收期限(0)->setLeft(成本總計(1)->left() + 成本總計(1)->width() + 60);
    回收期限(1)->setLeft(回收期限(0)->left() + 回收期限(0)->width() + 60);
    monthly->setLeft(回收期限(1)->left() + 回收期限(1)->width() + 120);
    daily->setLeft(monthly->left() + monthly->width() + 120);

    儲存此格式->setLeft(daily->left() + daily->width() + 120);
    // The bar ends at the save button's right edge, so it widens and narrows with the captions.
    總計框->setWidth(儲存此格式->left() + 儲存此格式->width());
    總結合計.switchOff();
}
