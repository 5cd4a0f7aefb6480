/*
 * Runs the save dialog from the click on the save image to the record file. open collects the
 * names already in use and resets the controls; each change of the name then goes through
 * nameCheck, which decides between 存檔 and 覆蓋. Both paths end in write, which encodes the
 * document's analysis, appends or overwrites, and on success records the name for the next time.
 * The start window owns the frames, the session and the list of names used here, so it has to
 * outlive this object.
 */
#include "SaveWindow.h"

#include "AnalysisDocument.h"
#include "Pictures.h"
#include "RecordBlock.h"
#include "RecordFile.h"
#include "WindowPort.h"
#include "ShellCalls.h"
#include "StartWindow.h"
#include "TextFilters.h"

namespace {

const QString kNamePrompt = QStringLiteral("請輸入此成本分析 檔案記錄名稱");
const QString kSaveAsPrompt = QStringLiteral("請輸入另存的 檔案名稱");

// A name of nothing but blanks would show as nothing in the list and in every message.
bool namesSomething(const QString& name) { return !name.trimmed().isEmpty(); }

} // namespace

SaveWindow::SaveWindow(const Ports& ports, StartWindow& start, const AnalysisDocument& document)
    : p_(ports), start_(start), document_(document)
{
    // press and open choose the two looks of the save image by these names.
    p_.window.圖庫->addFile(QStringLiteral("儲存圖(0)"), pictures::kSaveButton);
    p_.window.圖庫->addFile(QStringLiteral("儲存圖(1)"), pictures::kSaveButtonDown);
    build();
    if (Image* image = p_.window.儲存此格式) {
        image->onMouseDown = [this](const MouseArgs&) { press(); };
        image->onMouseUp = [this](const MouseArgs&) { open(); };
    }
}

PictureBox* SaveWindow::window() const { return start_.存取檔案窗(1); }
PictureBox* SaveWindow::namePanel() const { return start_.存取檔案窗(2); }

void SaveWindow::build()
{
    PictureBox* w = start_.存取檔案窗.load(1);
    w->place(0, 0, 4215, 1575);
    w->setPictureFile(pictures::kSaveWindow);
    w->hide();
    p_.window.模擬分析->addTabPanel(w);

    存檔方式.setParent(w);
    const QString captions[] = {QStringLiteral("覆蓋"), QStringLiteral("另儲"), QStringLiteral("取消")};
    for (int i = 0; i < 3; ++i) {
        OptionButton* o = 存檔方式.load(i);
        o->place(120 + 720 * float(i), 145, 735, 375);
        o->setCaption(captions[i]);
        o->setTransparent(true);
        // Only 取消 shows at first; open and nameCheck bring up the other two.
        o->setVisible(i == 2);
    }
    存檔方式.onClick = [this](int i) { choose(i); };

    成本存檔 = new CommandButton(w);
    成本存檔->place(3360, 145, 735, 375);
    成本存檔->setCaption(QStringLiteral("存檔"));
    成本存檔->setEnabled(false);
    成本存檔->show();
    成本存檔->onClick = [this] { save(); };

    // The name panel is a child of the save window, so its position counts from that window's
    // corner.
    PictureBox* panel = start_.存取檔案窗.load(2, w);
    panel->place(240, 720, 3800, 615);
    panel->setTransparent(true);
    panel->hide();

    儲存名稱 = new Label(panel);
    儲存名稱->place(15, 0, 2775, 195);
    儲存名稱->setTransparent(true);
    儲存名稱->setCaption(kNamePrompt);
    儲存名稱->show();

    外框.setParent(panel);
    Shape* border = 外框.load(0);
    border->place(0, 240, 3755, 345);
    border->setBorderColor(QColor(0, 29, 160));
    border->show();

    記錄檔名 = new TextBox(panel);
    記錄檔名->place(40, 300, 3680, 260);
    記錄檔名->setBorder(false);
    // The name is field 1 of every line: nothing that would break the line or the code page, and
    // nothing the messages and the list would cut it at or hide.
    記錄檔名->setCharFilter(isRecordNameChar);
    記錄檔名->show();
    記錄檔名->onChange = [this] {
        nameCheck();
        window()->bringToFront();
    };

    // Return in the name box presses 存檔 when it can save; Escape anywhere in the window does
    // what 取消 does.
    記錄檔名->onKeyPress = [this](int& key) {
        // The key is zeroed before the press, so escapeCancels below finds nothing to act on. With
        // 存檔 disabled, Return passes through unchanged.
        if (key == 13 && 成本存檔->isEnabled()) {
            key = 0;
            成本存檔->press();
        }
        escapeCancels(key);
    };
    存檔方式.onKeyPress = [this](int, int& key) { escapeCancels(key); };
    成本存檔->onKeyPress = [this](int& key) { escapeCancels(key); };
}

void SaveWindow::escapeCancels(int& key)
{
    if (key != 27 || !window()->visible())
        return;
    key = 0;
    // Cleared first, so that setting it is a change even when 取消 was already chosen; the click
    // then reaches cancel through choose.
    存檔方式(2)->setValue(false);
    存檔方式(2)->setValue(true);
}

void SaveWindow::press()
{
    if (p_.window.儲存此格式)
        p_.window.儲存此格式->setPicture(*p_.window.圖庫, QStringLiteral("儲存圖(1)"));
}

// The flag is the tag of the start screen's frame, which a load from the list and a completed save
// set to "1". It stays readable while that frame is hidden.
bool SaveWindow::loadedOrSaved() const { return start_.存取檔案窗(0)->tag() == QStringLiteral("1"); }

void SaveWindow::open()
{
    if (p_.window.儲存此格式)
        p_.window.儲存此格式->setPicture(*p_.window.圖庫, QStringLiteral("儲存圖(0)"));
    PictureBox* w = window();
    w->setTop(p_.window.模擬分析->heightTwips() / 2 - w->height() / 2);
    w->setLeft(p_.window.模擬分析->widthTwips() / 2 - w->width() / 2);
    w->show();
    w->bringToFront();

    const RecordFile file(p_.window.folder);
    // A missing or unreadable file counts as holding no names here. The names saved in this run
    // are added on top, so they stay taken even then.
    takenNames_ = namesInFile(file.read().value_or(QByteArray()));
    takenNames_ += start_.session.savedThisRun;

    for (int i = 0; i < 3; ++i)
        存檔方式(i)->setValue(false);
    成本存檔->setEnabled(false);
    記錄檔名->setTextValue(QString());

    // With an analysis loaded or saved, the user first chooses among the three options. Otherwise
    // a new name is the only way to save, so the name box gets the focus at once.
    if (loadedOrSaved()) {
        for (int i = 0; i < 3; ++i)
            存檔方式(i)->show();
    } else {
        namePanel()->show();
        儲存名稱->setCaption(kNamePrompt);
        記錄檔名->setFocus();
        存檔方式(0)->hide();
        存檔方式(1)->hide();
        存檔方式(2)->show();
    }
    drawBorder();
}

// Draws four nested frames, each 15 twips (one pixel at 96 dpi) further in. For a width of 4215
// the right edges fall at 4200, 4185, 4170 and 4155; the extra 15 keeps the outermost line inside
// the window.
void SaveWindow::drawBorder()
{
    PictureBox* w = window();
    const float width = w->width();
    const float height = w->height();
    const QColor colours[] = {QColor(0, 19, 140), QColor(0, 29, 160), QColor(0, 61, 220), QColor(128, 128, 128)};
    w->clearDrawing();
    for (int i = 0; i < 4; ++i) {
        const float inset = 15 * float(i);
        w->drawBox(inset, inset, width - 15 - inset, height - 15 - inset, colours[i]);
    }
}

// Looks in the names gathered by open and remember, then in the start screen's list, which was
// filled at another moment and may differ. The comparison is exact, so case and blanks count.
bool SaveWindow::isTaken(const QString& name) const
{
    if (takenNames_.contains(name))
        return true;
    ListBox* list = start_.讀檔清單;
    for (int i = 0; i < list->lineCount(); ++i)
        if (list->line(i) == name)
            return true;
    return false;
}

// Sets the buttons for the name as typed. With "A" taken, "A" disables 存檔 and shows 覆蓋, while "AB"
// enables 存檔 and hides 覆蓋 unless an analysis was loaded or saved.
void SaveWindow::nameCheck()
{
    const QString name = 記錄檔名->textValue();
    成本存檔->setEnabled(namesSomething(name));
    ListBox* list = start_.讀檔清單;
    // The loop runs to the end because a name can be listed more than once: for the lines A, B, A
    // and the name A, the last one stays selected.
    for (int i = 0; i < list->lineCount(); ++i) {
        if (list->line(i) == name) {
            成本存檔->setEnabled(false);
            start_.selectQuietly(i);
        }
    }
    // An empty name is never treated as taken, even if a line of the file has an empty name.
    const bool taken = !name.isEmpty() && isTaken(name);
    if (taken)
        成本存檔->setEnabled(false);
    // A name that is taken can still be overwritten.
    if (taken || loadedOrSaved())
        存檔方式(0)->show();
    else
        存檔方式(0)->hide();
}

void SaveWindow::choose(int i)
{
    if (i == 0)
        overwrite();
    else if (i == 1)
        saveAs();
    else
        cancel();
}

// With "A" as the current analysis and the panel open, a taken "B" gives "B", and an empty box
// gives "A".
QString SaveWindow::nameToOverwrite() const
{
    const QString typed = 記錄檔名->textValue();
    if (namePanel()->visible() && !typed.isEmpty() && isTaken(typed))
        return typed;
    return start_.session.current;
}

void SaveWindow::overwrite()
{
    // Must be read before the panel is hidden, because nameToOverwrite looks at the typed name
    // only while the panel is visible.
    const QString name = nameToOverwrite();
    if (!name.isEmpty()) {
        namePanel()->hide();
        記錄檔名->setTextValue(name);
        write(name, true);
    }
    // Taken back, so that the option can be chosen again when nothing was written.
    存檔方式(0)->setValue(false);
}

void SaveWindow::saveAs()
{
    namePanel()->show();
    儲存名稱->setCaption(kSaveAsPrompt);
    記錄檔名->setFocus();
    nameCheck();
}

void SaveWindow::cancel()
{
    namePanel()->hide();
    window()->hide();
}

// Checks the name itself and does not rely on the state of the button. Blanks are trimmed for the
// test only: " A" is stored with its blank and is a different name from "A".
void SaveWindow::save()
{
    const QString name = 記錄檔名->textValue();
    if (!namesSomething(name) || isTaken(name))
        return;
    write(name, false);
}

bool SaveWindow::write(const QString& name, bool replace)
{
    // Encoding comes before any file access, so a refused text leaves the record file untouched.
    const EncodedBlock block = encodeBlock(collectBlock(name, document_.value()));
    if (block.refused) {
        inform(QStringLiteral("「%1」含有不能存入 成本分析_資料 檔案的字元，沒有儲存。").arg(*block.refused));
        return false;
    }
    const RecordFile file(p_.window.folder, *ops_);
    const QString done = QStringLiteral("完成 [ ") + name + QStringLiteral(" ] 成本資料儲存");
    QString told = done;
    if (replace) {
        switch (file.overwrite(name, block.bytes)) {
        case RecordFile::Overwrite::Done:
            break;
        case RecordFile::Overwrite::Unreadable:
            inform(QStringLiteral("無法讀取 成本分析_資料 檔案，原有的記錄沒有變更。"));
            return false;
        case RecordFile::Overwrite::WriteFailed:
            inform(QStringLiteral("無法寫入 成本分析_資料 檔案，原有的記錄沒有變更。"));
            return false;
        case RecordFile::Overwrite::TemporaryNotAFile:
            inform(QStringLiteral("成本分析_資料_ 不是一般的檔案（可能是連結或資料夾），為了不寫到別的檔案，"
                                  "沒有儲存；原有的記錄沒有變更。"));
            return false;
        // Counts as a success: the new file is in place, so the name is remembered and the window
        // closes, with a longer message.
        case RecordFile::Overwrite::Unconfirmed:
            told = done + QStringLiteral("，但磁碟沒有確認寫入完成；電腦若在此時當機，這次的儲存可能遺失。");
            break;
        }
    } else {
        switch (file.append(block.bytes)) {
        case Appended::Done:
            break;
        case Appended::Failed:
            inform(QStringLiteral("無法寫入 成本分析_資料 檔案，這次沒有儲存。"));
            return false;
        case Appended::PartlyWritten:
            // The name now stands in the file, so the window offers to overwrite it whole.
            remember(name);
            inform(QStringLiteral("寫入 成本分析_資料 檔案時發生錯誤，[ ") + name
                   + QStringLiteral(" ] 的成本資料可能只存入一部分（不完整的一行讀取時會略過），請選「覆蓋」重新儲存。"));
            // The name is taken by now, so this disables 存檔 and shows 覆蓋.
            nameCheck();
            return false;
        }
    }
    remember(name);
    inform(told);
    // From here on open offers all three options.
    start_.存取檔案窗(0)->setTag(QStringLiteral("1"));
    window()->hide();
    return true;
}

// A name can end up in takenNames_ twice, which does not matter because that list is only
// searched; savedThisRun holds each name once.
void SaveWindow::remember(const QString& name)
{
    start_.session.current = name;
    if (!start_.session.savedThisRun.contains(name))
        start_.session.savedThisRun.append(name);
    takenNames_.append(name);
}

void SaveWindow::inform(const QString& text) const { informUser(p_.window.services, p_.window.模擬分析, text); }
