#include "MainWindow.h"

#include "BasicExpenses.h"
#include "ConsentDialog.h"
#include "Equipment.h"
#include "FrameLayout.h"
#include "InvestmentSummary.h"
#include "Keypad.h"
#include "Materials.h"
#include "Numbers.h"
#include "Pictures.h"
#include "PrintPanel.h"
#include "SaveWindow.h"
#include "SiteAddresses.h"
#include "StartWindow.h"
#include "TextFile.h"
#include "UsageStatement.h"
#include "WidthFitting.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
const QColor kWorkAreaGreen(212, 255, 212);

// Builds the hidden frames right after the first paint, or before the first act of the user
// reaches its control if that comes sooner: nothing the user does finds them missing.
class HiddenFramesBuilder : public QObject {
public:
    HiddenFramesBuilder(MainWindow& window) : QObject(window.模擬分析), window_(window)
    {
        idle_.setSingleShot(true);
        connect(&idle_, &QTimer::timeout, this, [this] { window_.buildHiddenFrames(); });
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            // A zero timer fires once the events waiting have been handled: the painting
            // has reached the screen by then.
            if (!idle_.isActive())
                idle_.start(0);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::DragEnter:
            window_.buildHiddenFrames();
            break;
        default:
            break;
        }
        return false;
    }

private:
    MainWindow& window_;
    QTimer idle_;
};
} // namespace

MainWindow::MainWindow(const QString& folder, const Services& services, Build build) : 模擬分析(new Form)
{
    // What the start screen shows is decoded while the window is being built.
    decodeInBackground({pictures::kStartWindow, pictures::kStartNew, pictures::kStartLoad, pictures::kExitClosed,
                        pictures::kPrintButton[0]});
    shell.folder = folder;
    shell.services = services;
    shell.模擬分析 = 模擬分析;
    shell.圖庫 = &圖庫;
    模擬分析->setWindowTitle(QStringLiteral("開店成本分析"));
    模擬分析->setBackColor(kWorkAreaGreen);
    模擬分析->resize(800, 600); // the design's client area, 12000 x 9000 twips
    模擬分析->onClose = [this] { Shell::call(shell.services.endProgram); };
    showWindow = [this] { showMaximized(); };

    buildWorkArea();
    shell.銀幕調整 = [this] { 銀幕調整(); };
    // What the start screen shows: its window with the web links, the exit and the print panel.
    start = std::make_unique<StartWindow>(StartWindow::Ports{shell, shell, shell, shell, shell, shell, shell}, document);
    printing = std::make_unique<PrintPanel>(PrintPanel::Ports{shell, shell}, document);
    buildWebLinks();
    離開->bringToFront();
    if (build == Build::Whole)
        buildHiddenFrames();
    else
        hiddenFramesBuilder_ = new HiddenFramesBuilder(*this);
}

void MainWindow::buildHiddenFrames()
{
    if (equipment)
        return;
    if (hiddenFramesBuilder_) {
        // It may be the caller: it goes once it has returned.
        qApp->removeEventFilter(hiddenFramesBuilder_);
        hiddenFramesBuilder_->deleteLater();
        hiddenFramesBuilder_ = nullptr;
    }
    // Each step stacks what it puts on the window where it would stand had it been built before
    // the start screen: the frames under the start window, the save window and the keypad under
    // the print panel, and everything in the work area under the exit.
    stackUnder(start->存取檔案窗(0), [this] {
        layout = std::make_unique<FrameLayout>(FrameLayout::Ports{shell, shell, shell, shell, shell, shell});
        widthFitting = std::make_unique<WidthFitting>(WidthFitting::Ports{shell, shell, shell, shell, shell});
        equipment = std::make_unique<Equipment>(Equipment::Ports{shell, shell, shell, shell, shell, shell, document});
        materials =
            std::make_unique<Materials>(Materials::Ports{shell, shell, shell, shell, shell, shell, shell, document});
        basic =
            std::make_unique<BasicExpenses>(BasicExpenses::Ports{document, shell, shell, shell, shell, shell, shell});
        summary = std::make_unique<InvestmentSummary>(InvestmentSummary::Ports{shell, shell, shell, shell}, document);
    });
    stackUnder(printing->列印範圍, [this] {
        saveWindow = std::make_unique<SaveWindow>(SaveWindow::Ports{shell}, *start, document);
        keypad = std::make_unique<Keypad>(Keypad::Ports{document, shell, shell, shell, shell, shell, shell, shell});
    });
    printing->buildInside();
    離開->bringToFront();
}

void MainWindow::stackUnder(QWidget* above, const std::function<void()>& build)
{
    const QObjectList before = 模擬分析->children();
    build();
    for (QObject* child : 模擬分析->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !before.contains(child))
            widget->stackUnder(above);
}

MainWindow::~MainWindow()
{
    consent.reset();
    // The widgets go first: their handlers reach into the subsystems.
    delete 模擬分析;
}

void MainWindow::buildWorkArea()
{
    圖庫.addFile(QStringLiteral("離開圖(0)"), pictures::kExitClosed);
    圖庫.addFile(QStringLiteral("離開圖(1)"), pictures::kExitOpen);

    限制範圍 = new PictureBox(模擬分析);
    限制範圍->place(120, 0, 11895, 6735);
    限制範圍->setBackColor(kWorkAreaGreen);
    限制範圍->show();
    shell.限制範圍 = 限制範圍;

    上下調整 = new ScrollBar(Qt::Vertical, 模擬分析);
    上下調整->place(11760, 0, 255, 4695);
    上下調整->setTag(QStringLiteral("0"));
    上下調整->hide();
    上下調整->onChange = [this] {
        模擬分析->scrollTop(*限制範圍, workAreaTopAt(上下調整->value()));
        上下調整->setTag(QString::number(上下調整->value()));
    };
    shell.上下調整 = 上下調整;

    sidewaysBar = new ScrollBar(Qt::Horizontal, 模擬分析);
    sidewaysBar->place(0, 9000 - 255, 12000, 255);
    sidewaysBar->hide();
    sidewaysBar->onChange = [this] { 限制範圍->setLeft(workAreaLeftAt(sidewaysBar->value())); };
    shell.sidewaysBar = sidewaysBar;
    // A notch of the wheel moves the work area three steps, 360 twips; a page is the window's
    // height less a step.
    scrollByWheelAndKeys(限制範圍, 上下調整, sidewaysBar, 3,
                         [this] { return std::max(1, static_cast<int>(模擬分析->heightTwips() / 120) - 1); });
    模擬分析->onResize = [this] { windowResized(); };
    模擬分析->setTabInReadingOrder(true);

    離開 = new Image(限制範圍);
    離開->place(10800, 0, 1050, 1050);
    離開->setStretch(true);
    離開->setPicture(圖庫, QStringLiteral("離開圖(0)"));
    離開->setTag(QStringLiteral("0"));
    離開->setToolTip(QStringLiteral("離開"));
    離開->show();
    shell.離開 = 離開;
    離開->onMouseMove = [this](const MouseArgs&) {
        if (parseLenient(離開->tag()) == 0) {
            離開->setPicture(圖庫, QStringLiteral("離開圖(1)"));
            離開->setTag(QStringLiteral("1"));
        }
    };
    限制範圍->onMouseMove = [this](const MouseArgs&) {
        if (parseLenient(離開->tag()) == 1) {
            離開->setPicture(圖庫, QStringLiteral("離開圖(0)"));
            離開->setTag(QStringLiteral("0"));
        }
    };
    離開->onMouseDown = [this](const MouseArgs&) {
        if (parseLenient(離開->tag()) == 1) {
            離開->setPicture(圖庫, QStringLiteral("離開圖(0)"));
            離開->setTag(QStringLiteral("0"));
        }
    };
    離開->onMouseUp = [this](const MouseArgs&) { Shell::call(shell.services.endProgram); };
}

namespace {

// The address as a reader names it, without its scheme: the option is too narrow for more.
QString siteCaption(const QString& address)
{
    QString shown = QUrl(address).toDisplayString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    if (shown.startsWith(QStringLiteral("//")))
        shown.remove(0, 2);
    return shown.isEmpty() ? address : shown;
}

} // namespace

void MainWindow::buildWebLinks()
{
    PictureBox* window = start->存取檔案窗(0);
    Label2.setParent(window);
    網址選擇.setParent(window);
    Shape3.setParent(window);

    for (auto [index, left, top, colour] :
         {std::tuple{4, 360.f, 3900.f, QColor(128, 128, 128)}, std::tuple{3, 370.f, 3910.f, QColor(255, 255, 255)}}) {
        Shape* outline = Shape3.load(index);
        outline->setKind(Shape::RoundedRectangle);
        outline->setBorderColor(colour);
        outline->place(left, top, 3360, 1455);
        outline->show();
    }

    // The heading stands on the outlines' top edge and breaks it, as a group's title does, so it
    // is filled with the ground of the start window's picture at that height.
    Label* heading = Label2.load(2);
    heading->setAutoSize(true);
    heading->move(600, 3840);
    heading->setBackColor(QColor(244, 249, 235));
    heading->setCaption(QStringLiteral(" ( 開啟官方網站 ) "));
    heading->show();

    const struct {
        float left, top, width;
        QString caption;
    } options[] = {
        {600, 4080, 2775, siteCaption(主網站位址)},
        {600, 4440, 1695, QStringLiteral("繁體中文網")},
        {600, 4800, 1815, QStringLiteral("簡體中文網")},
        {2280, 4440, 1215, QStringLiteral("留言板")},
    };
    for (int i = 0; i < 4; ++i) {
        OptionButton* o = 網址選擇.load(i);
        o->place(options[i].left, options[i].top, options[i].width, 255);
        o->setCaption(options[i].caption);
        o->setFontFace(QStringLiteral("新細明體"), 12, i == 0);
        o->setForeColor(QColor(0, 0, 128));
        o->setBackColor(QColor(186, 210, 234));
        o->show();
    }
    網址選擇.onClick = [this](int) { Command1->setEnabled(true); };

    Command1 = new CommandButton(window);
    Command1->place(2520, 4755, 975, 495);
    Command1->setCaption(QStringLiteral("開啟網頁"));
    Command1->setEnabled(false);
    Command1->show();
    Command1->onClick = [this] { openSelectedLink(); };
}

void MainWindow::openSelectedLink()
{
    const auto withPath = [](const QString& site, const QString& path) {
        QUrl url(site);
        url.setPath(path);
        return url;
    };
    const QUrl targets[] = {
        withPath(主網站位址, QStringLiteral("/")),
        withPath(副網站位址, QStringLiteral("/")),
        withPath(主網站位址, QStringLiteral("/GB.htm")),
        withPath(主網站位址, QStringLiteral("/TXT.htm")),
    };
    for (int i = 0; i < 4; ++i)
        if (網址選擇(i)->value() && shell.services.browser)
            shell.services.browser->open(targets[i]);
}

void MainWindow::銀幕調整()
{
    限制範圍->setHeight(模擬分析->heightTwips());
    限制範圍->setWidth(模擬分析->widthTwips());
    workAreaSized_ = true;
    sizedHeight_ = 模擬分析->height();
}

void MainWindow::windowResized()
{
    // The start screen stands at its design place whatever the size; once it was left, the exit
    // and the print panel keep to the window's top right corner, where the start put them.
    if (!workAreaSized_)
        return;
    離開->setLeft(模擬分析->widthTwips() - 離開->width() - 120);
    Shell::call(shell.fitPanelToWindow);
    const bool heightChanged = 模擬分析->height() != sizedHeight_;
    sizedHeight_ = 模擬分析->height();
    if (shell.fitWorkAreaToWindow)
        shell.fitWorkAreaToWindow(heightChanged);
}

void MainWindow::load()
{
    const bool agreed = fileExists(QDir(shell.folder).filePath(usage::kMarkerFile));
    if (!agreed) {
        模擬分析->hide();
        consent = std::make_unique<ConsentDialog>(ConsentDialog::Ports{shell});
        consent->onAccepted = [this] {
            showWindow();
            // The dialog is discarded once its handler has returned.
            QTimer::singleShot(0, 模擬分析, [this] { consent.reset(); });
        };
        consent->load();
        consent->showCentred();
    }
    start->存取檔案窗(0)->setTop(360);
    start->存取檔案窗(0)->setLeft(360);
    if (agreed)
        showWindow();
}

void MainWindow::showMaximized()
{
    // Without a window manager "maximized" alone does not fill the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        模擬分析->setGeometry(screen->availableGeometry());
    模擬分析->showMaximized();
}
