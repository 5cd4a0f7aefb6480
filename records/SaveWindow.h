#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "TextFile.h"

#include <QStringList>

class AnalysisDocument;
struct WindowPort;
class StartWindow;

// The save window 存取檔案窗(1), opened by the save image of the summary bar: a name for a new
// analysis, or, once an analysis has been loaded or saved in this run, overwrite it, save it under
// another name, or cancel.
class SaveWindow {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
    };
    SaveWindow(const Ports& ports, StartWindow& start, const AnalysisDocument& document);

    PictureBox* window() const;          // 存取檔案窗(1)
    PictureBox* namePanel() const;       // 存取檔案窗(2)
    ControlArray<OptionButton> 存檔方式; // 0 "覆蓋", 1 "另儲", 2 "取消"
    CommandButton* 成本存檔;
    Label* 儲存名稱;
    TextBox* 記錄檔名;
    ControlArray<Shape> 外框;

    // The system calls the record file is written with; a test hands in its own to make one fail.
    void useFileOps(FileOps& ops) { ops_ = &ops; }

private:
    void build();
    void escapeCancels(int& key);
    void press();
    void open();
    void drawBorder();
    void nameCheck();
    void choose(int i);
    void overwrite();
    void saveAs();
    void cancel();
    void save();
    // Writes the document's analysis under the name, appended or in place of its old lines; on
    // success shows the completion message and closes the window.
    bool write(const QString& name, bool replace);
    // The name "覆蓋" replaces: the taken name the name box holds, else the analysis last loaded
    // or saved in this run.
    QString nameToOverwrite() const;
    bool isTaken(const QString& name) const;
    bool loadedOrSaved() const;
    void inform(const QString& text) const;
    // The name now stands in the file: it is taken, and "覆蓋" replaces it.
    void remember(const QString& name);

    Ports p_;
    StartWindow& start_;
    const AnalysisDocument& document_;
    // The names of the record file, read when the window opens, with those saved since.
    QStringList takenNames_;
    FileOps* ops_ = &systemFileOps();
};
