#pragma once

#include "AnalysisDocument.h"
#include "ControlArray.h"
#include "Controls.h"
#include "PictureStore.h"
#include "Shell.h"

#include <functional>
#include <memory>

class BasicExpenses;
class ConsentDialog;
class Equipment;
class FrameLayout;
class InvestmentSummary;
class Keypad;
class Materials;
class PrintPanel;
class SaveWindow;
class StartWindow;
class WidthFitting;

// The main window 模擬分析: its work area, scroll bar and exit, the web links of the start
// window, and the assembly of every subsystem's frames.
class MainWindow {
public:
    // Whole builds every frame at once. StartScreenFirst builds what the start screen shows and
    // leaves the frames it hides until something has been painted or the user first acts,
    // whichever comes first, so the window appears sooner.
    enum class Build { Whole, StartScreenFirst };
    MainWindow(const QString& folder, const Services& services, Build build = Build::Whole);
    ~MainWindow();

    // The window's Load: the consent dialog on the first start, then the start window.
    void load();
    void 銀幕調整();
    // Builds the frames the start screen hides, once; the subsystems below are null until then.
    void buildHiddenFrames();

    // How the window is shown when Load is over (maximized); tests give it a fixed size.
    std::function<void()> showWindow;

    // The analysis the frames show and edit; it outlives every subsystem.
    AnalysisDocument document;
    Shell shell;
    PictureStore 圖庫;
    Form* 模擬分析;
    PictureBox* 限制範圍;
    ScrollBar* 上下調整;
    ScrollBar* sidewaysBar;
    Image* 離開;
    ControlArray<Label> Label2;
    ControlArray<OptionButton> 網址選擇;
    CommandButton* Command1 = nullptr;
    ControlArray<Shape> Shape3;

    std::unique_ptr<FrameLayout> layout;
    std::unique_ptr<WidthFitting> widthFitting;
    std::unique_ptr<InvestmentSummary> summary;
    std::unique_ptr<BasicExpenses> basic;
    std::unique_ptr<Equipment> equipment;
    std::unique_ptr<Materials> materials;
    std::unique_ptr<StartWindow> start;
    std::unique_ptr<SaveWindow> saveWindow;
    std::unique_ptr<Keypad> keypad;
    std::unique_ptr<PrintPanel> printing;
    std::unique_ptr<ConsentDialog> consent;

private:
    void buildWorkArea();
    void buildWebLinks();
    void openSelectedLink();
    void showMaximized();
    void stackUnder(QWidget* above, const std::function<void()>& build);
    void windowResized();

    QObject* hiddenFramesBuilder_ = nullptr;
    bool workAreaSized_ = false;
    int sizedHeight_ = 0; // of the window, in pixels, when the work area was last fitted to it
};
