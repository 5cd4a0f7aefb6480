#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "RecordSession.h"

class AnalysisDocument;
struct Shell;

// The start screen: a new analysis, or one of the saved ones.
class StartWindow {
public:
    StartWindow(Shell& shell, AnalysisDocument& document);

    // (0) the start screen; (1) the save window and (2) its name panel belong to the SaveWindow.
    ControlArray<PictureBox> 存取檔案窗;
    ControlArray<Image> 讀檔方式;
    ListBox* 讀檔清單;
    RecordSession session;

    // Makes line i the list's current entry without loading it.
    void selectQuietly(int i);

private:
    void press(int i);
    void release(int i);
    void fillList();
    void listClicked();
    Shell& s_;
    AnalysisDocument& document_;
    // The list holds only the line that says there is no record file.
    bool placeholder_ = false;
    bool quiet_ = false;
};
