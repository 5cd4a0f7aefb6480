#pragma once

#include "MainWindow.h"
#include "Recording.h"
#include "Timer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Builds the real main window in a temporary folder with recording services. The window is
// shown at the design's client size (12000 x 9000 twips) instead of maximized.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and loads the window; with `agreed` the consent marker is written first.
    void open(bool agreed = true);
    QString pathOf(const QString& fileName) const;

    // Runs every pending timer until none is on.
    static int runTimers() { return OneShotTimer::runPending(); }

    QTemporaryDir dir;
    RecordingBrowser browser;
    RecordingMessageBox messages;
    FixedClock clock;
    RecordingPrinter printer;
    int endRequests = 0;
    std::unique_ptr<MainWindow> window;
    Shell* shell = nullptr;
};
