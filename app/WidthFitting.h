#pragma once

#include "Controls.h"
#include "Timer.h"

#include <QFont>
#include <QHash>
#include <vector>

struct WindowPort;
struct LayoutServices;
struct Timers;
struct EquipmentPort;
struct MaterialsPort;

// Fits the remark columns of the cost tables to their widest remark (or header): the ten
// equipment tables share one column (timer 格寬自調1, Tag "1"); the materials table and the goods
// table each have their own (timer 格寬自調2, Tag "2"). The include boxes and remove marks follow
// the column, the panel takes the new right edge but never less than its totals bar needs, and
// the frames are bordered and stacked again.
class WidthFitting {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        LayoutServices& layout;
        Timers& timers;
        EquipmentPort& equipment;
        MaterialsPort& materials;
    };
    WidthFitting(const Ports& ports);

    Label* 格字寬調;
    OneShotTimer 格寬自調1;
    OneShotTimer 格寬自調2;

    // One remark column: the header and, per row, its remark cell, include box and remove mark.
    struct Column {
        Label* header = nullptr;
        std::vector<Label*> remarks;
        std::vector<CheckBox*> boxes;
        std::vector<Label*> marks;
    };

private:
    void fitEquipment();
    void fitMaterials();
    float measure(const Column& column);
    static void layOut(const Column& column, float width);
    void finish(OneShotTimer& timer);

    Ports p_;
    // The measured widths by text, for the font they were measured in: most remarks are measured
    // again unchanged at every fitting.
    QHash<QString, int> widths_;
    QFont measuredFont_;
};
