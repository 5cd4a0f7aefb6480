#pragma once

#include <QString>

class AnalysisDocument;
class PictureBox;
struct Analysis;
struct WindowPort;
struct Timers;
struct BasicPort;
struct EquipmentPort;
struct MaterialsPort;

// Loads a saved analysis into a window in which nothing has been entered yet: the document takes
// the analysis the lines of the name hold and the views fill their cells and rows from it; the load
// opens the frames and tables that hold something, gives the summary bar its estimate and period,
// stacks the frames and starts the totals timers, and the totals and the summary follow after the
// load has returned.
class RecordLoad {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
        Timers& timers;
        BasicPort& basic;
        EquipmentPort& equipment;
        MaterialsPort& materials;
    };
    RecordLoad(const Ports& ports, AnalysisDocument& document);

    // False, and nothing changed, when the record file is missing or cannot be read.
    bool load(const QString& name);

private:
    void openFrames(const Analysis& analysis);
    void arrange();
    void showBasicFrame();
    // Shows a table of the basic frame at Top -10 and gives its panel the table's size.
    void openTable(PictureBox* table, PictureBox* panel);

    Ports p_;
    AnalysisDocument& document_;
};
