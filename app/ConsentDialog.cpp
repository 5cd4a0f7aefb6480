/*
 * Builds the usage statement's dialog and drives the choice between agreeing and leaving. The
 * constructor lays out the controls and wires their handlers; load then draws the border and
 * clears both options, and showCentred puts the form on the screen. Choosing the first option
 * enables 確定, which leads to confirm: it records the acceptance, informs the user and runs
 * onAccepted. Choosing the second option, or closing the form before confirmation, calls
 * endProgram instead.
 */
#include "ConsentDialog.h"

#include "Fonts.h"
#include "Pictures.h"
#include "WindowPort.h"
#include "ShellCalls.h"
#include "SiteAddresses.h"
#include "TextFile.h"
#include "UsageStatement.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

const QColor ConsentDialog::kResting(128, 0, 0);
const QColor ConsentDialog::kHover(192, 0, 0);
const QColor ConsentDialog::kAgreed(0, 0, 192);

// The initializers build on one another: surface needs the form, and the other controls need
// surface. Members are initialized in the order the class declares them, so that order must keep
// the form first and surface second.
ConsentDialog::ConsentDialog(const Ports& ports)
    : 同意視窗(new Form), surface(new PictureBox(同意視窗)), Image1(new Image(surface)), Image2(new Image(surface)),
      同意說明(new Label(surface)), Option1(surface), Openwww(new CommandButton(surface)),
      確定(new CommandButton(surface)), p_(ports)
{
    同意視窗->setWindowTitle(QStringLiteral("開店成本分析"));
    同意視窗->resize(714, 535); // 10710 x 8025 twips
    surface->place(0, 0, 10710, 8025);
    surface->setBackColor(Qt::black);
    surface->show();

    Image1->setStretch(true);
    Image1->place(30, 30, 10650, 7965);
    Image1->setPictureFile(pictures::kConsentOuter);
    Image1->show();
    Image2->setStretch(true);
    Image2->place(240, 195, 10215, 7215);
    Image2->setPictureFile(pictures::kConsentInner);
    Image2->show();

    同意說明->place(300, 300, 10125, 7080);
    同意說明->setTransparent(true);
    同意說明->setForeColor(Qt::white);
    同意說明->setFontFace(QStringLiteral("細明體"), 9);
    同意說明->setCaption(usage::statement());
    同意說明->show();

    const struct {
        float left, width;
        QString caption;
    } options[] = {{360, 1935, QStringLiteral("同意以上要求")}, {2520, 2295, QStringLiteral("不同意以上要求")}};
    for (int i = 0; i < 2; ++i) {
        OptionButton* o = Option1.load(i);
        o->place(options[i].left, 7560, options[i].width, 255);
        o->setCaption(options[i].caption);
        o->setFontFace(QStringLiteral("新細明體"), 12, true);
        o->setBackColor(QColor(186, 210, 234));
        o->setForeColor(kResting);
        o->show();
    }
    for (auto [button, left, width, caption] : {std::tuple{Openwww, 7680.f, 1455.f, QStringLiteral("官方網站")},
                                                std::tuple{確定, 9240.f, 1215.f, QStringLiteral("確定")}}) {
        button->place(left, 7515, width, 375);
        button->setCaption(caption);
        button->setFontFace(QStringLiteral("新細明體"), 12, true);
        button->show();
    }
    // Stays disabled until the first option is chosen, so confirm cannot be reached by a click
    // before that.
    確定->setEnabled(false);
    QWidget::setTabOrder(確定, Option1(0));
    QWidget::setTabOrder(Option1(0), Option1(1));
    QWidget::setTabOrder(Option1(1), Openwww);

    // The index is ignored and the options' values decide. With neither set, as after load,
    // nothing happens.
    Option1.onClick = [this](int) {
        if (Option1(0)->value()) {
            確定->setEnabled(true);
            Option1(0)->setForeColor(kAgreed);
        } else if (Option1(1)->value()) {
            ShellCalls::call(p_.window.services.endProgram);
        }
    };
    // The first option's colour doubles as the record that agreement was chosen: once it is
    // kAgreed, hovering highlights neither option and restColours leaves the first one alone.
    Option1.onMouseMove = [this](int i, const MouseArgs&) {
        if (Option1(0)->foreColor() != kAgreed)
            Option1(i)->setForeColor(kHover);
    };
    const auto restColours = [this](const MouseArgs&) {
        if (Option1(0)->foreColor() != kAgreed)
            Option1(0)->setForeColor(kResting);
        Option1(1)->setForeColor(kResting);
    };
    // Both the outer picture and the surface restore the colours, since the pointer can leave an
    // option onto either.
    Image1->onMouseMove = restColours;
    surface->onMouseMove = restColours;
    Openwww->onClick = [this] {
        QUrl root(副網站位址);
        root.setPath(QStringLiteral("/"));
        if (p_.window.services.browser)
            p_.window.services.browser->open(root);
    };
    確定->onClick = [this] { confirm(); };
    同意視窗->onClose = [this] { ShellCalls::call(p_.window.services.endProgram); };
}

// Deleting the form also deletes the controls beneath it, as Qt parents own their children.
ConsentDialog::~ConsentDialog() { delete 同意視窗; }

void ConsentDialog::load()
{
    const float w = surface->width();
    const float h = surface->height();
    // Cleared first so that a repeated load does not pile up drawings. The order matters after
    // that: the blue lines go over the right and bottom of the white box, and the black box is
    // drawn last, around them. One pixel is 15 twips, so at a width of 10710 the blue upright line
    // stands at 10680.
    surface->clearDrawing();
    surface->drawBox(15, 15, w - 30, h - 30, Qt::white);
    surface->drawLine(w - 30, 30, w - 30, h - 15, QColor(0, 168, 236));
    surface->drawLine(15, h - 30, w - 15, h - 30, QColor(0, 168, 236));
    surface->drawBox(0, 0, w - 15, h - 15, Qt::black);
    Option1(0)->setValue(false);
    Option1(1)->setValue(false);
}

void ConsentDialog::showCentred()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = 同意視窗->geometry();
        // The available geometry leaves out areas such as a taskbar. With no primary screen the
        // form is shown wherever it already stands.
        r.moveCenter(screen->availableGeometry().center());
        同意視窗->move(r.topLeft());
    }
    同意視窗->show();
}

void ConsentDialog::confirm()
{
    // The system time is used only when no clock service is set.
    const QDateTime now = p_.window.services.clock ? p_.window.services.clock->now() : QDateTime::currentDateTime();
    const auto bytes = usage::markerBytes(now);
    const QString path = QDir(p_.window.folder).filePath(usage::kMarkerFile);
    // A marker cut short would still count as acceptance and hide the statement for good: it is
    // written whole beside the folder's other files and only then takes the marker's name.
    const bool written = bytes
                         && replaceAtomically(path, QDir(p_.window.folder).filePath(usage::kMarkerTempFile), *bytes)
                                == Replaced::Done;
    // MainWindow::load asks only whether the marker file exists, so after a failure no file may
    // stay under that name. Missing marker bytes count as a failure too, and the write is then not
    // tried. The user is told, but still goes on to the main window.
    if (!written)
        QFile::remove(path);
    if (!written)
        informUser(p_.window.services, 同意視窗,
                   QStringLiteral("無法在程式資料夾中記錄您的同意，下次啟動時會再次顯示使用條約。"));
    informUser(p_.window.services, 同意視窗, QStringLiteral("感謝您使用本軟體、若有使用上的問題請上網查詢"));
    // Cleared before the handover, so that a later close of this form no longer ends the program.
    同意視窗->onClose = nullptr;
    // The form is still used after this call, so the handler must not destroy the dialog directly;
    // MainWindow puts that off with a zero timer.
    if (onAccepted)
        onAccepted();
    同意視窗->hide();
}
