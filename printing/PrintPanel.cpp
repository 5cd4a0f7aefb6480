/*
 * Builds the print panel and turns its settings into a drawn page, on the screen or the printer.
 * The constructor makes the small closed panel; buildInside adds the other controls, the preview
 * surface and the measurer, and connects the handlers last. A change of paper or orientation goes
 * through 紙張調整, which sizes the page, sets up the scroll bars, pulls the anchors inside and ends
 * in 列印預覽; a change of text size, tick or anchor goes to 列印預覽 directly. 列印預覽 and 確定列印 pass the
 * same options to the same drawSheetBody and differ in the surface.
 */
#include "PrintPanel.h"

#include "AnalysisDocument.h"

#include "Numbers.h"
#include "Pictures.h"
#include "WindowPort.h"
#include "PrintingPort.h"
#include "ShellCalls.h"
#include "TextFilters.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLineEdit>

namespace {

const QColor kPanelBlue(142, 171, 255);
const QColor kStripGreen(192, 255, 192);
const QColor kSetupGrey(212, 208, 200);
const QColor kSizeOrange(255, 192, 128);

// The pictures of the function buttons in 圖庫: element 0 the normal look, 1 the pressed look.
const QString kButtonArrays[4] = {QStringLiteral("功能零"), QStringLiteral("功能一"), QStringLiteral("功能二"),
                                  QStringLiteral("功能三")};
QString buttonPicture(int k, int look) { return QStringLiteral("%1(%2)").arg(kButtonArrays[k]).arg(look); }

constexpr float kClosedWidth = 1155;
constexpr float kClosedHeight = 435;
// The strip is 4830 twips high, so at this top 150 twips of it stay in view, enough for the mouse
// to reach and bring it down again.
constexpr float kStripUp = -4680;

// Width and height of the page in twips, by paper (A4, A5, B5) and orientation.
constexpr float kPageSizes[3][2][2] = {
    {{12000, 16700}, {16700, 12000}},
    {{8350, 12000}, {12000, 8350}},
    {{10300, 14650}, {14650, 10300}},
};

void resize(Control& c, float width, float height)
{
    c.setWidth(width);
    c.setHeight(height);
}

// A bar's maximum for a page that reaches `beyond` twips past the panel.
int barMaximum(float beyond)
{
    // One step of a bar is 360 twips. A page 16700 high in a panel 9000 high comes in as 16700 +
    // 840 - 9000 = 8540, and 8560 / 360 = 23.8 gives 24 steps; the last puts the page's top at 240
    // - 24 * 360 = -8400 and its bottom at 8300, inside the panel.
    const double e = roundHalfEven(beyond);
    return e < 1 ? 0 : static_cast<int>(roundHalfEven((e + 20) / 360));
}

} // namespace

PrintPanel::PrintPanel(const Ports& ports, const AnalysisDocument& document)
    : 列印範圍(new PictureBox(ports.window.模擬分析)), 列印份數(nullptr), 文字大小(nullptr), Picture2(nullptr),
      長度記錄(nullptr), 捲軸上下(new ScrollBar(Qt::Vertical, ports.window.模擬分析)),
      捲軸左右(new ScrollBar(Qt::Horizontal, ports.window.模擬分析)), p_(ports), document_(document),
      printer_(ports.window.services.printer)
{
    build();
    p_.printing.列印範圍 = 列印範圍;
    p_.window.模擬分析->addTabPanel(列印範圍);
    // The open button is shown only while the panel is closed, so it tells the two states apart,
    // and an open panel is left where it is. The callback holds this, so the panel must outlive
    // every call through the port.
    p_.printing.fitPanelToWindow = [this] {
        if (列印功能(0)->visible())
            placeClosed();
    };
}

void PrintPanel::buildInside()
{
    if (Picture2)
        return;
    buildStrip();
    buildSetupBox();
    buildPage();
    // Handlers come after the controls exist and have their first values, so setting those
    // defaults cannot start a layout or a preview while preview_ is still null.
    wire();
    // A notch of the wheel, like a click on an arrow of the bars, moves the page by 360 twips.
    scrollByWheelAndKeys(列印範圍, 捲軸上下, 捲軸左右, 1, [this] {
        return std::max(1, static_cast<int>(列印範圍->height() / 360) - 1);
    });
    // The open button covers the closed panel, over what the panel holds when it is open.
    列印功能(0)->bringToFront();
}

void PrintPanel::build()
{
    for (int k = 0; k < 4; ++k) {
        p_.window.圖庫->addFile(buttonPicture(k, 0), pictures::kPrintButton[k]);
        p_.window.圖庫->addFile(buttonPicture(k, 1), pictures::kPrintButtonDown[k]);
    }

    列印範圍->setBackColor(kPanelBlue);
    resize(*列印範圍, kClosedWidth, kClosedHeight);
    placeClosed();
    列印範圍->show();

    列印功能.setParent(列印範圍);
    選項欄.setParent(列印範圍);

    Image* openButton = 列印功能.load(0);
    openButton->setStretch(true);
    openButton->place(0, 0, kClosedWidth, kClosedHeight);
    openButton->setPicture(*p_.window.圖庫, buttonPicture(0, 0));
    openButton->show();
    openButton->bringToFront();

    for (ScrollBar* bar : {捲軸上下, 捲軸左右})
        bar->hide();
    捲軸上下->setWidth(255);
    捲軸左右->setHeight(255);
}

void PrintPanel::buildStrip()
{
    PictureBox* strip = 選項欄.load(3);
    strip->place(0, 0, 1395, 4830);
    strip->setBackColor(kStripGreen);
    strip->setPictureFile(pictures::kPrintOptions);

    for (int k = 1; k <= 3; ++k) {
        Image* button = 列印功能.load(k, strip);
        button->setStretch(true);
        button->place(120, 120 + 480 * (k - 1), kClosedWidth, kClosedHeight);
        button->setPicture(*p_.window.圖庫, buttonPicture(k, 0));
        button->show();
    }

    列印勾選.setParent(strip);
    for (int k = 0; k <= 4; ++k) {
        CheckBox* box = 列印勾選.load(k);
        box->place(k == 0 ? 600 : 200, k == 0 ? 3600 : 1920 + 240 * (k - 1), 200, 195);
        box->setBackColor(kStripGreen);
        box->show();
    }

    文字大小 = new ComboBox(strip);
    文字大小->place(240, 4320, 855, 315);
    文字大小->setBackColor(kSizeOrange);
    for (const char* size : {"9", "10", "11", "12", "14", "16", "18"})
        文字大小->addLine(QString::fromLatin1(size));
    文字大小->setListIndex(2);
    文字大小->lineEdit()->setReadOnly(true);
    文字大小->show();
}

void PrintPanel::buildSetupBox()
{
    PictureBox* box = 選項欄.load(4);
    box->place(1440, 120, 6825, 2250);
    box->setBackColor(kSetupGrey);
    box->setPictureFile(pictures::kPrintSetupBox);

    PictureBox* papers = 選項欄.load(5, box);
    papers->place(360, 1240, 855, 735);
    papers->setBackColor(kSetupGrey);
    papers->show();
    紙張大小.setParent(papers);
    const QString names[] = {QStringLiteral("A4"), QStringLiteral("A5"), QStringLiteral("B5")};
    for (int k = 0; k < 3; ++k) {
        OptionButton* o = 紙張大小.load(k);
        o->place(120, 240 * k, 735, 180);
        o->setCaption(names[k]);
        o->setFontFace(QStringLiteral("新細明體"), 12, true);
        o->setForeColor(QColor(0, 0, 255));
        o->setBackColor(kSetupGrey);
        o->show();
    }
    紙張大小(0)->setValue(true);

    列印方向.setParent(box);
    const char* looks[] = {pictures::kPrintPortrait, pictures::kPrintLandscape};
    for (int k = 0; k < 2; ++k) {
        OptionButton* o = 列印方向.load(k);
        o->place(k == 0 ? 1800 : 2520, 720, 735, 975);
        o->setIcon(QIcon(QPixmap(looks[k])));
        o->setIconSize(QSize(45, 61));
        o->setToolTip(k == 0 ? QStringLiteral("直向") : QStringLiteral("橫向"));
        // Shown as a picture that stays pressed in while it is the chosen one.
        o->setStyleSheet(QStringLiteral("QRadioButton { padding: 1px; border: 1px solid transparent; }"
                                        "QRadioButton:checked { border: 1px solid #404040; background: #b8b4ac; }"
                                        "QRadioButton::indicator { width: 0px; height: 0px; }"));
        o->show();
    }
    // Qt groups option buttons by every button below their parent, so the paper options inside
    // this box would join the orientations; a group of their own keeps the two sets apart.
    auto* orientations = new QButtonGroup(box);
    orientations->addButton(列印方向(0));
    orientations->addButton(列印方向(1));
    列印方向(0)->setValue(true);

    讀檔方式.setParent(box);
    Image* portrait = 讀檔方式.load(20);
    portrait->setStretch(true);
    portrait->place(3765, 480, 1035, 1455);
    portrait->setPictureFile(pictures::kPrintPortraitBig);
    portrait->show();
    // Not shown here, since portrait is the first choice; the orientation handler swaps the two
    // pictures, which lie over the same spot.
    Image* lying = 讀檔方式.load(21);
    lying->setStretch(true);
    lying->place(3480, 660, 1590, 1140);
    lying->setPictureFile(pictures::kPrintLandscapeBig);

    列印份數 = new TextBox(box);
    列印份數->place(5640, 640, 750, 405);
    列印份數->setFontFace(QStringLiteral("新細明體"), 14.25, true);
    列印份數->setCharFilter(isDigitChar);
    列印份數->setTextValue(QStringLiteral("1"));
    列印份數->show();

    份數按鈕.setParent(box);
    const char* arrows[] = {pictures::kCopiesUp, pictures::kCopiesDown};
    for (int k = 0; k < 2; ++k) {
        CommandButton* b = 份數按鈕.load(k);
        b->place(6120, k == 0 ? 680 : 845, 255, 180);
        b->setIcon(QIcon(QPixmap(arrows[k])));
        b->setIconSize(QSize(15, 10));
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; border: 1px outset #a0a0a0; background: #d4d0c8; }"
                                        "QPushButton:pressed { border-style: inset; }"));
        b->show();
    }
}

void PrintPanel::buildPage()
{
    Picture2 = new PictureBox(列印範圍);
    Picture2->setBackColor(Qt::white);
    Picture2->setBorder(true);
    Picture2->setDrawFont(QFont(QStringLiteral("細明體")));
    Picture2->setDrawColor(Qt::black);
    Picture2->place(240, 240, kPageSizes[0][0][0], kPageSizes[0][0][1]);
    Picture2->show();
    // The strip and the page-setup box lie in front of the page.
    Picture2->sendToBack();
    // The surface keeps a reference to the page, and the measurer one to 長度記錄, so each can be made
    // only once its control exists, and neither control may be replaced later.
    preview_ = std::make_unique<PreviewSurface>(*Picture2);

    列印位置.setParent(Picture2);
    const float anchors[4][2] = {{1920, 240}, {1200, 240}, {1200, 1680}, {1200, 3240}};
    for (int k = 0; k < 4; ++k) {
        Image* anchor = 列印位置.load(k);
        anchor->place(anchors[k][0], anchors[k][1], 240, 240);
        anchor->setStretch(true);
        anchor->setPictureFile(pictures::kPrintAnchor);
        anchor->setCursor(Qt::SizeAllCursor);
        anchor->show();
    }

    長度記錄 = new Label(Picture2);
    長度記錄->setFontFace(QStringLiteral("細明體"), 11);
    長度記錄->setAutoSize(true);
    長度記錄->hide();
    measurer_ = std::make_unique<PreviewMeasurer>(*長度記錄);
}

void PrintPanel::wire()
{
    列印功能.onMouseDown = [this](int k, const MouseArgs&) { 列印功能(k)->setPicture(*p_.window.圖庫, buttonPicture(k, 1)); };
    列印功能.onMouseUp = [this](int k, const MouseArgs&) { release(k); };

    // Moving over the page puts both overlays away: the page-setup box is hidden and the strip
    // goes up to its last 150 twips. The test for 0 keeps further moves from setting the top
    // again.
    Picture2->onMouseMove = [this](const MouseArgs&) {
        if (選項欄(4)->visible())
            選項欄(4)->hide();
        if (選項欄(3)->top() == 0)
            選項欄(3)->setTop(kStripUp);
    };
    選項欄.onMouseMove = [this](int i, const MouseArgs&) {
        if (i == 3 && 選項欄(3)->top() < 0)
            選項欄(3)->setTop(0);
    };

    紙張大小.onClick = [this](int) {
        Picture2->hide();
        紙張調整();
    };
    列印方向.onClick = [this](int k) {
        Picture2->hide();
        紙張調整();
        讀檔方式(20)->setVisible(k == 0);
        讀檔方式(21)->setVisible(k == 1);
    };

    捲軸上下->onChange = [this] {
        // Value 0 is a top of 240, value 3 is 240 - 3 * 360 = -840. 紙張調整 sets layingOut_ while it
        // alters the bars, because it has already placed the page.
        if (!layingOut_)
            Picture2->setTop(static_cast<float>(240 - 捲軸上下->value() * 360));
    };
    捲軸左右->onChange = [this] {
        if (!layingOut_)
            Picture2->setLeft(static_cast<float>(240 - 捲軸左右->value() * 360));
    };

    文字大小->onClick = [this] { 列印預覽(); };
    文字大小->onKeyPress = [](int& key) { key = 0; };
    列印勾選.onClick = [this](int) { 列印預覽(); };

    份數按鈕.onClick = [this](int k) {
        if (k == 0)
            copiesUp();
        else
            copiesDown();
    };
    列印份數->onKeyPress = [](int& key) {
        const bool passes = key == 13 || key == 8 || key == 9 || key == 27 || (key >= '0' && key <= '9');
        if (!passes)
            key = 0;
    };

    列印位置.onMouseDown = [this](int, const MouseArgs& a) {
        拖曳橫座標 = a.x;
        拖曳縱座標 = a.y;
    };
    列印位置.onMouseMove = [this](int k, const MouseArgs& a) {
        if (a.button != Qt::LeftButton)
            return;
        Image* anchor = 列印位置(k);
        // The mouse position is relative to the anchor itself: grabbed at 100 and now at 160, the
        // anchor moves 60 to the right, which puts the pointer back at 100. Without the
        // subtraction it would jump by the grab distance.
        anchor->move(anchor->left() + a.x - 拖曳橫座標, anchor->top() + a.y - 拖曳縱座標);
        clampAnchor(*anchor);
    };
    列印位置.onMouseUp = [this](int, const MouseArgs&) { 列印預覽(); };
}

void PrintPanel::release(int k)
{
    // The normal look returns before the action runs. Otherwise open would hide button 0 in its
    // pressed look, and close would show it that way.
    列印功能(k)->setPicture(*p_.window.圖庫, buttonPicture(k, 0));
    switch (k) {
    case 0:
        open();
        break;
    case 1:
        選項欄(4)->show();
        break;
    case 2:
        確定列印();
        break;
    case 3:
        close();
        break;
    default:
        break;
    }
}

void PrintPanel::open()
{
    // 紙張調整 sizes the panel but does not move it, so the corner is set here. The bars are then
    // placed from the panel's width and height, which is right only for a panel at (0, 0).
    列印範圍->place(0, 0, p_.window.模擬分析->widthTwips(), p_.window.模擬分析->heightTwips());
    列印範圍->bringToFront();
    選項欄(3)->show();
    列印功能(0)->hide();
    Picture2->hide();
    紙張調整();
}

void PrintPanel::close()
{
    // The bars are children of the main window, so they would stay on it when the panel shrinks.
    捲軸上下->hide();
    捲軸左右->hide();
    選項欄(3)->hide();
    resize(*列印範圍, kClosedWidth, kClosedHeight);
    列印功能(0)->show();
    // The page stays where it was; the button must stay in front of it to open the panel again.
    列印功能(0)->bringToFront();
    placeClosed();
}

void PrintPanel::placeClosed()
{
    列印範圍->setTop(p_.window.離開->height() + 120);
    列印範圍->setLeft(p_.window.離開->left());
}

void PrintPanel::紙張調整()
{
    const float windowWidth = p_.window.模擬分析->widthTwips();
    const float windowHeight = p_.window.模擬分析->heightTwips();
    // An earlier layout may have taken the width or height of a bar off the panel, so each layout
    // starts from the whole window again.
    resize(*列印範圍, windowWidth, windowHeight);
    捲軸上下->hide();
    捲軸左右->hide();

    Picture2->move(240, 240);
    for (int p = 0; p < 3; ++p)
        for (int o = 0; o < 2; ++o)
            if (紙張大小(p)->value() && 列印方向(o)->value())
                resize(*Picture2, kPageSizes[p][o][0], kPageSizes[p][o][1]);
    const float pageWidth = Picture2->width();
    const float pageHeight = Picture2->height();
    // A page smaller than the window is centred, each direction on its own: 12000 in 15000 goes to
    // 1500. A larger one keeps 240 as its start.
    if (pageWidth < windowWidth)
        Picture2->setLeft((windowWidth - pageWidth) / 2);
    if (pageHeight < windowHeight)
        Picture2->setTop((windowHeight - pageHeight) / 2);
    Picture2->show();

    layingOut_ = true;
    // The vertical bar goes first because it takes 255 twips from the panel's width, which can
    // make the horizontal one necessary: a page 12000 wide fits a window of 12100, but not the
    // 11845 left beside the bar.
    if (pageHeight > 列印範圍->height()) {
        捲軸上下->setLeft(列印範圍->width() - 捲軸上下->width());
        捲軸上下->setHeight(列印範圍->height());
        列印範圍->setWidth(列印範圍->width() - 捲軸上下->width());
        捲軸上下->show();
        捲軸上下->bringToFront();
        捲軸上下->setMax(barMaximum(pageHeight + 840 - 列印範圍->height()));
    }
    if (pageWidth > 列印範圍->width()) {
        捲軸左右->setTop(列印範圍->height() - 捲軸左右->height());
        捲軸左右->setWidth(列印範圍->width());
        // A vertical maximum set above was worked out for the taller panel. Its 840 extra twips
        // bring the page's bottom about 440 or more above that panel's edge, so it still clears
        // the 255 lost here.
        列印範圍->setHeight(列印範圍->height() - 捲軸左右->height());
        捲軸左右->show();
        // In front of the page as well, so the bar is never hidden.
        捲軸左右->bringToFront();
        捲軸左右->setMax(barMaximum(pageWidth + 720 - 列印範圍->width()));
    }
    layingOut_ = false;

    // An anchor left beyond a smaller page goes 360 inside its edge: one at 15000 on A4 comes to
    // 11640 when A5, 12000 high, is chosen. This has to come before the preview, which passes the
    // anchors' positions on.
    for (const auto& [k, anchor] : 列印位置.elements())
        if (anchor->top() > pageHeight)
            anchor->setTop(pageHeight - 360);
    for (const auto& [k, anchor] : 列印位置.elements()) {
        if (anchor->left() > pageWidth)
            anchor->setLeft(pageWidth - 360);
        // Pulled back no less than a drag is, so it can always be grabbed again.
        clampAnchor(*anchor);
    }

    列印預覽();
}

void PrintPanel::clampAnchor(Image& anchor) const
{
    // The far edges are tested last, so they would win on a page too small for both; the pages of
    // kPageSizes are far larger. The limits read Picture2, so it must have its new size before
    // this is called.
    if (anchor.top() < 30)
        anchor.setTop(30);
    if (anchor.left() < 30)
        anchor.setLeft(30);
    if (anchor.top() + anchor.height() > Picture2->height() - 60)
        anchor.setTop(Picture2->height() - 60 - anchor.height());
    if (anchor.left() + anchor.width() > Picture2->width() - 30)
        anchor.setLeft(Picture2->width() - 30 - anchor.width());
}

void PrintPanel::copiesUp() { 列印份數->setTextValue(plainText(parseLenient(列印份數->textValue()) + 1)); }

void PrintPanel::copiesDown()
{
    const double n = parseLenient(列印份數->textValue());
    if (n > 1)
        列印份數->setTextValue(plainText(n - 1));
}

QPageSize::PageSizeId PrintPanel::paper() const
{
    if (紙張大小(1)->value())
        return QPageSize::A5;
    // The B5 page of the preview, 10300 x 14650 twips, is the JIS size.
    if (紙張大小(2)->value())
        return QPageSize::JisB5;
    return QPageSize::A4;
}

bool PrintPanel::landscape() const { return 列印方向(1)->value(); }

SheetOptions PrintPanel::options() const
{
    SheetOptions o;
    for (int k = 0; k <= 4; ++k)
        o.列印勾選[k] = 列印勾選(k)->value() == 1;
    for (int k = 0; k < 4; ++k) {
        // The anchors are children of the page, so these are positions on the page, however far
        // the bars have scrolled it.
        o.anchorLeft[k] = 列印位置(k)->left();
        o.anchorTop[k] = 列印位置(k)->top();
    }
    o.文字大小 = 文字大小->textValue();
    return o;
}

void PrintPanel::列印預覽()
{
    const SheetOptions o = options();
    preview_->clear();
    preview_->setFontName(QStringLiteral("細明體"));
    if (const auto points = sheetPointSize(o.文字大小))
        preview_->setFontSize(*points);
    drawSheetBody(*preview_, *measurer_, document_.value(), sheetTotalsOf(document_), o);
}

void PrintPanel::確定列印()
{
    bool ok = false;
    const double copies = parseLenient(列印份數->textValue(), &ok);
    // A text that cannot be read as a number and a count over 32767 both end here, with no
    // document started; 0 goes on and prints one copy.
    if (!ok || !printer_.setCopies(copies)) {
        informUser(p_.window.services, p_.window.模擬分析,
                   QStringLiteral("列印份數太多，印表機最多只能接受 %1 份，這次沒有列印。").arg(PrinterSurface::kMostCopies));
        return;
    }
    const SheetOptions o = options();
    // Resets the position and the refused flag, so it comes before any drawing; the copies set
    // above are kept.
    printer_.startDocument(paper(), landscape());
    printer_.setFontName(QStringLiteral("細明體"));
    if (const auto points = sheetPointSize(o.文字大小))
        printer_.setFontSize(*points);
    drawSheetBody(printer_, *measurer_, document_.value(), sheetTotalsOf(document_), o);
    printer_.endDocument();
    // The flag is set by the first text or box drawn, so a sheet with nothing on it gives no
    // message even without a printer.
    if (printer_.refused())
        informUser(p_.window.services, p_.window.模擬分析, QStringLiteral("沒有可以使用的印表機，這次沒有列印。"));
}
