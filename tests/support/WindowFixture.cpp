/*
 * Sets up the real main window in the test's temporary folder with the fixture's services, and
 * drops it again together with its pending timers.
 */
#include "WindowFixture.h"

#include "TextFile.h"
#include "UsageStatement.h"

#include <QDir>

void WindowFixture::SetUp() { ASSERT_TRUE(dir.isValid()); }

void WindowFixture::TearDown()
{
    window.reset();
    // Nothing pending may leak into the next test.
    while (OneShotTimer::runPending(1) > 0) {}
}

QString WindowFixture::pathOf(const QString& fileName) const { return QDir(dir.path()).filePath(fileName); }

void WindowFixture::open(bool agreed, MainWindow::Build build)
{
    // The marker has to be in the folder before load() runs.
    if (agreed) {
        ASSERT_TRUE(writeBytes(pathOf(usage::kMarkerFile), QByteArray("\"已經同意使用條約\"\r\n")));
    }
    Services services;
    services.browser = &browser;
    services.messages = &messages;
    services.clock = &clock;
    services.printer = printerService;
    services.endProgram = [this] { ++endRequests; };
    window = std::make_unique<MainWindow>(dir.path(), services, build);
    shell = &window->shell;
    // At 96 dpi a pixel is 15 twips, so 800 x 600 pixels make 12000 x 9000 twips.
    window->showWindow = [this] {
        window->模擬分析->resize(800, 600);
        window->模擬分析->show();
    };
    window->load();
}
