/*
 * Takes the details of a stall or shop, stores them as a line of the catalogue file and shows a
 * stored site in the rent table. The choices run in steps: need, then tenure, then for a rented
 * site the rent mode and the rent, with the panel's height following. Confirming appends the line
 * and starts 讀取場地檔案, whose handler reads the file again and fills the list. Choosing a listed site
 * copies its row into the cells, covers the inputs with the table and starts the totals timer.
 * basic_.基本表格排列 is called after changes of height so that the panels below move along.
 */
#include "PremisesPanel.h"

#include "BasicCells.h"
#include "BasicPort.h"
#include "Categories.h"
#include "Numbers.h"
#include "Pictures.h"
#include "PremisesLines.h"
#include "ShellCalls.h"
#include "TextFile.h"
#include "TextFilters.h"
#include "Timers.h"
#include "WindowPort.h"

#include <QDir>

using namespace basic_cells;

namespace {
const QColor kInputBack(255, 227, 212);
constexpr float kRentTableHeight = 1370;

void clearOptions(ControlArray<OptionButton>& options, int count)
{
    for (int i = 0; i < count; ++i)
        options(i)->setValue(false);
}

// With no option chosen the result is 0, the same as for the first option. An owned site confirmed
// without a rent mode is thus stored with mode 0.
int selectedIndex(const ControlArray<OptionButton>& options, int count)
{
    int selected = 0;
    for (int i = 0; i < count; ++i)
        if (options(i)->value())
            selected = i;
    return selected;
}

OptionButton* whiteOption(ControlArray<OptionButton>& options, int i, QWidget* parent, float left, float top,
                          float width, float height, const QString& caption)
{
    OptionButton* o = options.load(i, parent);
    o->place(left, top, width, height);
    o->setBackColor(Qt::white);
    o->setCaption(caption);
    o->show();
    return o;
}
} // namespace

PremisesPanel::PremisesPanel(const WindowPort& window, const BasicPort& basic, const Timers& timers, PictureBox* frame,
                             ControlArray<CheckBox>& 基本勾選)
    : 門面窗(new PictureBox(frame)), window_(window), basic_(basic), timers_(timers)
{
    // buildTable comes after build so that the table, as the later child, lies in front of the
    // inputs it has to cover.
    build();
    buildTable(基本勾選);

    // In front of the rent table.
    場地清單 = new ListBox(門面窗);
    場地清單->place(0, 3000, 3855, 750);
    場地清單->setBackColor(QColor(0, 0, 128));
    場地清單->setForeColor(QColor(255, 255, 128));
    場地清單->setFontFace(QStringLiteral("細明體"), 9);
    // Lines longer than the list are cut at its edge, as the byte-padded columns expect.
    場地清單->setTextElideMode(Qt::ElideNone);
    場地清單->hide();
    場地清單->onClick = [this] { chooseListedSite(); };

    讀取場地檔案.onTimer = [this] { readSites(); };
}

TextBox* PremisesPanel::textInput(QWidget* parent, float left, float top, float width, float height)
{
    auto* box = new TextBox(parent);
    box->place(left, top, width, height);
    styleInputBox(box, kInputBack);
    // What is typed here goes into the catalogue file as it stands, inside quotes.
    box->setCharFilter(isDataTextChar);
    box->show();
    return box;
}

void PremisesPanel::build()
{
    門面窗->place(120, 360, 1095, 255);
    門面窗->setBackColor(QColor(255, 240, 214));
    門面窗->setPictureFile(pictures::kPanelGradient);
    門面窗->show();

    CommandButton* open = 場地設定.load(0, 門面窗);
    open->place(0, 0, 1095, 255);
    open->setCaption(QStringLiteral("場 地 需 求"));
    open->show();
    場地設定.onClick = [this](int index) { openOrModify(index); };

    門面確定 = new CommandButton(門面窗);
    門面確定->place(2280, 0, 615, 315);
    門面確定->setCaption(QStringLiteral("確 定"));
    門面確定->hide();
    門面確定->onClick = [this] { confirmPremises(); };

    門面重設 = new CommandButton(門面窗);
    門面重設->place(2880, 0, 975, 315);
    門面重設->setCaption(QStringLiteral("重新設定"));
    // Shown from the start: at 2880 it lies beyond the closed panel's width of 1095 and comes into
    // view when setOpenSize widens the panel to 3855.
    門面重設->show();
    門面重設->onClick = [this] { resetPanel(); };

    whiteOption(門面需求, 0, 門面窗, 120, 360, 1095, 255, QStringLiteral("需要攤位"));
    whiteOption(門面需求, 1, 門面窗, 120, 600, 1095, 255, QStringLiteral("需要店面"));
    whiteOption(門面需求, 2, 門面窗, 120, 840, 1095, 255, QStringLiteral("都不需要"));
    門面需求.onClick = [this](int index) { chooseNeed(index); };

    // The two tenure options have a picture box of their own, so that they are shown, hidden and
    // moved beside the chosen need as one.
    PictureBox* tenure = 選項欄.load(0, 門面窗);
    tenure->place(1320, 480, 2415, 255);
    tenure->setBackColor(Qt::white);
    whiteOption(營業處, 0, tenure, 0, 0, 1095, 255, QStringLiteral("租賃店面"));
    whiteOption(營業處, 1, tenure, 1080, 0, 1095, 255, QStringLiteral("自有店面"));
    營業處.onClick = [this](int index) { chooseTenure(index); };

    門面地址 = new PictureBox(門面窗);
    門面地址->place(120, 1080, 3735, 1215);
    門面地址->setBackColor(Qt::white);
    門面地址->setPictureFile(pictures::kPremisesAddress);
    門面地址->hide();
    地址資料 = textInput(門面地址, 600, 120, 3015, 180);
    聯絡電話.adopt(0, textInput(門面地址, 600, 480, 1420, 180));
    聯絡電話.adopt(1, textInput(門面地址, 2190, 480, 1420, 180));
    房租備註 = textInput(門面地址, 600, 840, 3015, 180);

    PictureBox* rent = 選項欄.load(1, 門面窗);
    rent->place(120, 2280, 3735, 735);
    rent->setBackColor(Qt::white);
    rent->setPictureFile(pictures::kPremisesRent);
    whiteOption(收租方式, 0, rent, 560, 45, 735, 195, QStringLiteral("每月"));
    whiteOption(收租方式, 1, rent, 1260, 45, 735, 195, QStringLiteral("每天"));
    收租方式.onClick = [this](int) { 門面租金->show(); };
    門面租金 = textInput(rent, 2040, 30, 975, 225);
    門面租金->hide();
    // For a rented site this is what brings up the confirm button, which chooseTenure has hidden.
    // An empty text is passed over, so that emptying the box does not bring the button up.
    門面租金->onChange = [this] {
        if (!門面租金->textValue().isEmpty())
            門面確定->show();
    };
    押金 = textInput(rent, 600, 360, 975, 225);
    轉讓費 = textInput(rent, 2640, 360, 975, 225);
    // The amounts are read back from the stored line as numbers, the rent as a whole one.
    門面租金->setTextRule(rentReadsBack);
    押金->setTextRule(fitsPlainText);
    轉讓費->setTextRule(fitsPlainText);
}

void PremisesPanel::buildTable(ControlArray<CheckBox>& 基本勾選)
{
    房租表格 = new PictureBox(門面窗);
    房租表格->place(0, 3840, 3855, kRentTableHeight);
    房租表格->setBackColor(Qt::white);
    房租表格->hide();
    // The parents are set before the elements are loaded, so that captions and cells belong to the
    // table and are shown and hidden with it.
    說明項目A.setParent(房租表格);
    基本租金.setParent(房租表格);

    const struct {
        float left, top, width;
        const char* caption;
    } captions[] = {
        {0, 0, 855, "項目"},   {0, 300, 855, "每月租金"}, {0, 510, 735, "押金"},    {0, 720, 735, "地址"},
        {0, 930, 735, "電話"}, {0, 1140, 735, "備註"},    {1920, 300, 615, "每天"}, {1920, 510, 735, "轉讓費"},
    };
    for (int i = 0; i < 8; ++i)
        placeCaption(說明項目A, i, captions[i].left, captions[i].top, captions[i].width,
                     QString::fromUtf8(captions[i].caption));

    // The index is not the order on screen: cell 6 is the note at 1140, while 7 and 8 are the
    // phones above it at 930. The cell lists of BasicCellEditing, the totals and columnOfCell rely
    // on these numbers.
    const struct {
        float left, top, width;
    } cells[] = {
        {840, 0, 975},    {840, 300, 1095},  {2520, 300, 975}, {720, 510, 855},   {2640, 510, 855},
        {720, 720, 3135}, {720, 1140, 3135}, {720, 930, 1455}, {2160, 930, 1695},
    };
    for (int i = 0; i < 9; ++i)
        placeCell(基本租金, i, cells[i].left, cells[i].top, cells[i].width);

    // Numbers 0 to 2 must match the first three rows that BasicExpenses::runTotals adds: monthly
    // rent, deposit and transfer fee.
    placeIncludeBox(基本勾選, 0, 房租表格, 3600, 300, 260);
    placeIncludeBox(基本勾選, 1, 房租表格, 1680, 525, 200);
    placeIncludeBox(基本勾選, 2, 房租表格, 3600, 505, 260);

    CommandButton* modify = 場地設定.load(1, 房租表格);
    modify->place(2880, 0, 975, 255);
    modify->setCaption(QStringLiteral("修改場地"));
    modify->show();
}

// Built at each call from the folder the window then holds.
QString PremisesPanel::cataloguePath() const { return QDir(window_.folder).filePath(catalogueFileName()); }

void PremisesPanel::setOpenSize()
{
    // The last need option ends at 840 + 255 = 1095, which leaves a margin of 120 below it. The
    // list is not counted here; 加入場地清單 adds its room.
    門面窗->setHeight(1215);
    門面窗->setWidth(3855);
}

void PremisesPanel::emptyRentCells()
{
    for (int i = 0; i <= 6; ++i)
        基本租金(i)->setCaption(QString());
}

void PremisesPanel::clearNeed() { clearOptions(門面需求, 3); }

void PremisesPanel::reloadListIfStored()
{
    // Without a catalogue file there is nothing to list, so the timer is not started.
    if (fileExists(cataloguePath()))
        讀取場地檔案.switchOn();
}

// Index 0 is the button on the closed panel, index 1 the one inside the rent table. The second
// also takes the table away, which brings the inputs behind it back into view, and returns the
// panel from the table's height of 1370 to 1215.
void PremisesPanel::openOrModify(int index)
{
    門面地址->hide();
    if (index == 0) {
        setOpenSize();
        clearNeed();
    } else {
        emptyRentCells();
        房租表格->hide();
        setOpenSize();
        clearNeed();
        選項欄(0)->hide();
    }
    ShellCalls::call(basic_.基本表格排列);
    reloadListIfStored();
}

void PremisesPanel::chooseNeed(int index)
{
    emptyRentCells();
    if (index == 0 || index == 1) {
        選項欄(0)->show();
        // The tenure options stand level with the chosen need, at 360 for a stall or 600 for a
        // shop. They are cleared because an earlier answer was given for the other wording.
        選項欄(0)->setTop(門面需求(index)->top());
        clearOptions(營業處, 2);
        const QString kind = index == 0 ? QStringLiteral("攤位") : QStringLiteral("店面");
        營業處(0)->setCaption(QStringLiteral("租賃") + kind);
        營業處(1)->setCaption(QStringLiteral("自有") + kind);
    } else {
        選項欄(0)->hide();
        // With neither needed the panel shrinks to just around its opening button: 255 + 15 = 270
        // high and 1095 + 15 = 1110 wide.
        門面窗->setHeight(場地設定(0)->height() + 15);
        門面窗->setWidth(場地設定(0)->width() + 15);
    }
    ShellCalls::call(basic_.基本表格排列);
}

void PremisesPanel::chooseTenure(int index)
{
    門面地址->show();
    門面確定->hide();
    選項欄(1)->hide();
    if (index == 0) {
        // A rented site needs the rent box too, so the panel reaches down to 2280 + 735 = 3015.
        // The confirm button stays hidden until a rent is typed.
        門面窗->setHeight(選項欄(1)->top() + 選項欄(1)->height());
        選項欄(1)->show();
    } else {
        // An owned site ends with the address box, at 1080 + 1215 = 2295, and can be confirmed at
        // once because no rent is asked for.
        門面窗->setHeight(門面地址->top() + 門面地址->height());
        門面確定->show();
    }
    if (營業處(0)->value()) {
        if (門面需求(0)->value())
            基本租金(0)->setCaption(QStringLiteral("攤位"));
        if (門面需求(1)->value())
            基本租金(0)->setCaption(QStringLiteral("店面"));
    }
    // Comes after the height is set, since the list is hung below the height that then stands.
    加入場地清單();
    ShellCalls::call(basic_.基本表格排列);
}

void PremisesPanel::resetPanel()
{
    // The list is put away while the panel returns to its open size; if there is a catalogue, the
    // timer's handler shows it again below the new height.
    場地清單->hide();
    clearNeed();
    clearOptions(營業處, 2);
    clearOptions(收租方式, 2);
    for (TextBox* box : {門面租金, 地址資料, 聯絡電話(0), 聯絡電話(1), 房租備註, 押金, 轉讓費})
        box->setTextValue(QString());
    門面地址->hide();
    選項欄(1)->hide();
    setOpenSize();
    reloadListIfStored();
}

// Empties the inputs after a site has been stored. The list and the confirm button are left as
// they are; confirmPremises sees to them.
void PremisesPanel::恢復房屋預設()
{
    clearNeed();
    clearOptions(營業處, 2);
    選項欄(0)->hide();
    for (TextBox* box : {地址資料, 聯絡電話(0), 聯絡電話(1), 房租備註})
        box->setTextValue(QString());
    clearRentInputs();
    選項欄(1)->hide();
    setOpenSize();
}

void PremisesPanel::加入場地清單()
{
    if (!場地清單->visible())
        return;
    // The list starts where the panel ended, and the panel grows by 750 + 120 = 870: from 3015 it
    // goes to 3885. A second call would add another 870, so the height must first be set without
    // the list.
    場地清單->setTop(門面窗->height());
    門面窗->setHeight(門面窗->height() + 場地清單->height() + 120);
}

void PremisesPanel::confirmPremises()
{
    PremisesAnswers answers;
    answers.need = selectedIndex(門面需求, 3);
    answers.premises = selectedIndex(營業處, 2);
    answers.rentMode = selectedIndex(收租方式, 2);
    answers.rent = 門面租金->textValue();
    answers.deposit = 押金->textValue();
    answers.fee = 轉讓費->textValue();
    answers.address = 地址資料->textValue();
    answers.phone1 = 聯絡電話(0)->textValue();
    answers.phone2 = 聯絡電話(1)->textValue();
    answers.note = 房租備註->textValue();

    // The registry is written but never read: whatever becomes of it, the line is still stored.
    if (basic_.增加種類)
        basic_.增加種類(premisesWord());

    const std::optional<QByteArray> line = premisesLine(answers);
    // The line is missing when a text cannot be stored faithfully; the test comes first so that it
    // is never dereferenced then.
    if (!line || appendBytes(cataloguePath(), *line) != Appended::Done) {
        // The answers stay as typed, so the user can try again once the folder can be written.
        informUser(window_.services, window_.模擬分析, QStringLiteral("無法寫入 成本_資料，這筆場地資料沒有儲存。"));
        return;
    }
    // Reached only once the line is in the file, so typed answers are not lost on a failure. The
    // panel is back at its open size before the timer's handler adds the list to it.
    恢復房屋預設();
    讀取場地檔案.switchOn();
    ShellCalls::call(basic_.基本表格排列);
    門面確定->hide();
    ShellCalls::switchOn(timers_.基本總計算);
}

void PremisesPanel::readSites()
{
    // Must come first, because 加入場地清單 gives a hidden list no room.
    場地清單->show();
    加入場地清單();
    // A catalogue that cannot be read holds no premises for this list.
    場地資料 = readSiteFile(cataloguePath());
    // With no entry the lines of an earlier read stay in the list. Choosing one has no effect on
    // the cells, because siteRowOfListPosition finds that the line count does not fit the table.
    if (場地資料.count >= 1) {
        場地清單->clearLines();
        for (const QString& line : siteListLines(場地資料))
            場地清單->addLine(line);
    }
    ShellCalls::call(basic_.基本表格排列);
    讀取場地檔案.switchOff();
}

void PremisesPanel::chooseListedSite()
{
    // The list runs from the newest entry to the oldest below its header. With 3 entries and 4
    // lines, position 1 gives row 4 - 1 - 1 = 2, position 3 gives row 0, and the header gives -1.
    const int row = siteRowOfListPosition(場地資料, 場地清單->lineCount(), 場地清單->listIndex());
    if (row >= 0) {
        const TextTable& t = 場地資料.rows;
        // Table column for each cell: the note, column 8, goes into cell 6, and the phones,
        // columns 6 and 7, into cells 7 and 8.
        const int columnOfCell[] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
        for (int i = 0; i < 9; ++i)
            基本租金(i)->setCaption(t.at(row, columnOfCell[i]));
        // Sets the panel to the table's height, leaving no room for the list, which is therefore
        // hidden below.
        showTableInPlace(門面窗, 房租表格, kRentTableHeight);
        clearRentInputs();
        場地清單->hide();
    }
    ShellCalls::call(basic_.基本表格排列);
    ShellCalls::switchOn(timers_.基本總計算);
}

// The address panel, the rent mode and the rent, deposit and fee inputs, emptied and put away.
void PremisesPanel::clearRentInputs()
{
    門面地址->hide();
    clearOptions(收租方式, 2);
    門面租金->setTextValue(QString());
    // Stays hidden until a click on a rent mode shows it again.
    門面租金->hide();
    押金->setTextValue(QString());
    轉讓費->setTextValue(QString());
}
