#pragma once

#include "SheetSource.h"

class Control;
struct Shell;

// What the sheet reads of the window, through the controls the subsystems register in the Shell.
class ShellSheetSource : public SheetSource {
public:
    explicit ShellSheetSource(const Shell& shell);

    QString caption(const QString& name, int index = -1) const override;
    bool ticked(const QString& name, int index = -1) const override;
    bool visible(const QString& name, int index = -1) const override;
    int count(const QString& name, int index = -1) const override;

private:
    // The control of that name (element index of an array, or the single control for -1).
    Control* find(const QString& name, int index) const;

    const Shell& s_;
};
