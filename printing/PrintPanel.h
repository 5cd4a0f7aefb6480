#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "PreviewSurface.h"
#include "PrinterSurface.h"
#include "Sheet.h"

#include <QPageSize>

struct WindowPort;
struct PrintingPort;

// The print panel 列印範圍: closed, a small button under the exit image; open, it covers the main
// window with the preview page Picture2, the options strip 選項欄(3) and the page-setup box
// 選項欄(4). The sheet is drawn on the page by 列印預覽 and sent to the printer by 確定列印.
class PrintPanel {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        PrintingPort& printing;
    };
    // Builds the closed panel with its open button; what the open panel shows waits for
    // buildInside, which must come before the panel opens.
    PrintPanel(const Ports& ports, const AnalysisDocument& document);
    void buildInside();

    PictureBox* 列印範圍;
    ControlArray<Image> 列印功能;        // (0) open, (1) page set-up, (2) print, (3) close
    ControlArray<PictureBox> 選項欄;     // (3) options strip, (4) page-setup box, (5) paper options
    ControlArray<OptionButton> 紙張大小; // A4, A5, B5
    ControlArray<OptionButton> 列印方向; // portrait, landscape
    ControlArray<Image> 讀檔方式;        // (20) portrait icon, (21) landscape icon
    TextBox* 列印份數;
    ControlArray<CommandButton> 份數按鈕; // (0) one copy more, (1) one less
    ComboBox* 文字大小;
    ControlArray<CheckBox> 列印勾選; // (0) ticked rows only, (1..4) the blocks
    PictureBox* Picture2;
    ControlArray<Image> 列印位置; // the anchors of blocks 1..4
    Label* 長度記錄;
    ScrollBar* 捲軸上下;
    ScrollBar* 捲軸左右;
    float 拖曳橫座標 = 0;
    float 拖曳縱座標 = 0;

    void 紙張調整();
    void 列印預覽();
    void 確定列印();

    // Paper and orientation chosen in the page-setup box.
    QPageSize::PageSizeId paper() const;
    bool landscape() const;

private:
    void build();
    void buildStrip();
    void buildSetupBox();
    void buildPage();
    void wire();
    void release(int k);
    void open();
    void close();
    void placeClosed();
    // Keeps an anchor within the page: Left 30 .. page width - 30, Top 30 .. page height - 60.
    void clampAnchor(Image& anchor) const;
    void copiesUp();
    void copiesDown();
    SheetOptions options() const;

    Ports p_;
    const AnalysisDocument& document_;
    std::unique_ptr<PreviewSurface> preview_;
    std::unique_ptr<PreviewMeasurer> measurer_;
    PrinterSurface printer_;
    // While the page is laid out, the bars' new maxima must not move the page again.
    bool layingOut_ = false;
};
