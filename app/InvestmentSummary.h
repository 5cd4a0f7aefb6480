#pragma once

#include "ControlArray.h"
#include "Controls.h"
#include "Timer.h"

class AnalysisDocument;
struct WindowPort;
struct LayoutServices;
struct Timers;
struct BasicPort;

// The summary bar: the user's estimate, the payback period, and the total investment with the
// monthly and daily income needed to earn it back, shown by the timer 總結合計 from the document's
// figures. The estimate and the period follow the document when it loads a whole analysis.
class InvestmentSummary {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        BasicPort& basic;
    };
    InvestmentSummary(const Ports& ports, AnalysisDocument& document);

    PictureBox* 總計框;
    TextBox* 預估金額;
    ControlArray<Label> 成本總計;
    ControlArray<ComboBox> 回收期限;
    Image* 儲存此格式;
    OneShotTimer 總結合計;

private:
    void build();
    void runTotals();
    void onEstimateChange();
    // Shows the estimate and the payback period of an analysis loaded whole.
    void showLoaded();

    Ports p_;
    AnalysisDocument& document_;
    bool following_ = false;
};
