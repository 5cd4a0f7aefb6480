#pragma once

#include "CatalogueNames.h"
#include "Cp950Lines.h"
#include "MainWindow.h"
#include "QtPrinting.h"
#include "Recording.h"
#include "TextFile.h"
#include "Timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Builds the real main window in a temporary folder with recording services. The window is
// shown at the design's client size (12000 x 9000 twips) instead of maximized.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and loads the window; with `agreed` the consent marker is written first.
    void open(bool agreed = true, MainWindow::Build build = MainWindow::Build::Whole);
    QString pathOf(const QString& fileName) const;

    // The catalogue file of the window's folder.
    QString catalogue() const { return pathOf(catalogueFileName()); }
    void writeCatalogue(const QStringList& lines) { ASSERT_TRUE(writeBytes(catalogue(), cp950Lines(lines))); }
    QByteArray catalogueBytes() const { return readAllBytes(catalogue()).value_or("<missing>"); }

    // What a user does, through the widgets' own events.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Option buttons and check boxes take a click on their mark, at their left end.
    static void tick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // As the window system delivers a double click: press, release, then the double click in
    // place of the second press, and its release.
    static void doubleClick(QWidget* w)
    {
        const QPoint p = w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &twice);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
    // Key by key, as typed; a character beyond ASCII comes as the text of its key, the way the
    // keyboard layout or the input method's direct keys deliver it.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Runs every pending timer until none is on.
    static int runTimers() { return OneShotTimer::runPending(); }

    QTemporaryDir dir;
    RecordingBrowser browser;
    RecordingMessageBox messages;
    FixedClock clock;
    RecordingPrinter printer;
    // The printer the window is given; the recording one unless a test sets another first.
    Printer* printerService = &printer;
    int endRequests = 0;
    std::unique_ptr<MainWindow> window;
    Shell* shell = nullptr;
};
