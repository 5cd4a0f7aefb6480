#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "RecordSession.h"

class AnalysisDocument;
struct WindowPort;
struct LayoutServices;
struct Timers;
struct BasicPort;
struct EquipmentPort;
struct MaterialsPort;
struct PrintingPort;

// The start screen: a new analysis, or one of the saved ones.
class StartWindow {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        BasicPort& basic;
        EquipmentPort& equipment;
        MaterialsPort& materials;
        PrintingPort& printing;
    };
    StartWindow(const Ports& ports, AnalysisDocument& document);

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
    Ports p_;
    AnalysisDocument& document_;
    // The list holds only the line that says there is no record file.
    bool placeholder_ = false;
    bool quiet_ = false;
};
