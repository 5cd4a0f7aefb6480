#pragma once

#include "ControlArray.h"
#include "Controls.h"

#include <functional>

struct WindowPort;

// The usage statement shown on the first start. Agreeing and confirming writes the marker and
// hands over to the main window; disagreeing ends the program.
class ConsentDialog {
public:
    // The ports it reaches.
    struct Ports {
        WindowPort& window;
    };
    ConsentDialog(const Ports& ports);
    ~ConsentDialog();

    void load();
    void showCentred();

    Form* 同意視窗;
    PictureBox* surface; // the dialog's client area, which its border is drawn on
    Image* Image1;
    Image* Image2;
    Label* 同意說明;
    ControlArray<OptionButton> Option1;
    CommandButton* Openwww;
    CommandButton* 確定;

    // Runs after the confirmation: shows the main window and discards the dialog.
    std::function<void()> onAccepted;

    static const QColor kResting;
    static const QColor kHover;
    static const QColor kAgreed;

private:
    void confirm();
    Ports p_;
};
