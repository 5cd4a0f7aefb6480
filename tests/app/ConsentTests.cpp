/*
 * Opens the program without its consent marker and drives the statement dialog as a user would, by
 * choosing options, pressing buttons and moving the pointer. The results are read from the marker
 * file on disk, the recorded messages, the recorded browser calls and the count of end requests.
 * Agreeing enables the confirm button, and only the press of that button leads to the marker and
 * the main window; disagreeing or closing asks the program to end.
 */
#include "ConsentDialog.h"
#include "Cp950.h"
#include "SiteAddresses.h"
#include "TextFile.h"
#include "UsageStatement.h"
#include "WindowFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

class Consent : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        open(false);
        dialog = window->consent.get();
        ASSERT_NE(dialog, nullptr);
    }
    // Borrowed from window->consent, which becomes null once a confirmed dialog has been dealt
    // with, so it must not be used after that point.
    ConsentDialog* dialog = nullptr;
};

TEST_F(Consent, ConfirmWritesTheMarkerThenShowsTheMainWindowAfterTheThanks)
{
    EXPECT_FALSE(dialog->確定->enabled());
    // Starts as true so that the test also fails if no message is shown and the callback below
    // never runs.
    bool mainShownDuringThanks = true;
    messages.whileShown = [&](const QString&) { mainShownDuringThanks = window->模擬分析->isVisible(); };
    dialog->Option1(0)->setValue(true);
    EXPECT_TRUE(dialog->確定->enabled());
    EXPECT_EQ(dialog->Option1(0)->foreColor(), ConsentDialog::kAgreed);
    dialog->確定->press();

    ASSERT_EQ(messages.texts, QStringList{QStringLiteral("感謝您使用本軟體、若有使用上的問題請上網查詢")});
    EXPECT_FALSE(mainShownDuringThanks);
    EXPECT_TRUE(window->模擬分析->isVisible());

    const auto bytes = readAllBytes(pathOf(usage::kMarkerFile));
    ASSERT_TRUE(bytes.has_value());
    // The marker is one line of three quoted fields, separated by commas, in code page 950: the
    // agreement, the time of it and the whole statement. The comparison is byte for byte, so a
    // change to the statement or the encoding shows here.
    const QByteArray expected = toCp950(QStringLiteral("\"已經同意使用條約\",\"同意時間2026-12-27 09:05:07\",\"")
                                        + usage::statement() + QStringLiteral("\"\r\n"));
    EXPECT_EQ(*bytes, expected);
    // One of the 39 line ends closes the record; the other 38 belong to the statement inside the
    // third field.
    EXPECT_EQ(bytes->count("\r\n"), 39);
    EXPECT_FALSE(QFileInfo::exists(pathOf(usage::kMarkerTempFile)));
    EXPECT_EQ(endRequests, 0);

    // Pending events run before the check, so a release of the dialog that was queued during
    // press() has happened by then.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->consent, nullptr);
}

TEST_F(Consent, DisagreeingEndsWithoutAMarkerEvenAfterAgreeing)
{
    dialog->Option1(0)->setValue(true);
    // Disagreeing ends the program at once, without the confirm button, and the earlier agreement
    // has written nothing.
    dialog->Option1(1)->setValue(true);
    EXPECT_EQ(endRequests, 1);
    EXPECT_FALSE(fileExists(pathOf(usage::kMarkerFile)));
}

TEST_F(Consent, OptionColoursFollowThePointerUntilAgreement)
{
    OptionButton* agree = dialog->Option1(0);
    OptionButton* disagree = dialog->Option1(1);
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kResting);
    QTest::mouseMove(disagree, QPoint(5, 5));
    EXPECT_EQ(disagree->foreColor(), ConsentDialog::kHover);
    QTest::mouseMove(agree, QPoint(5, 5));
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kHover);
    // Over the inner picture and the statement the pointer is not over the outer picture.
    QTest::mouseMove(dialog->Image2, QPoint(100, 100));
    // Only the outer picture, Image1, puts the colours back. Crossing Image2 or the statement
    // leaves the last hovered option lit.
    QTest::mouseMove(dialog->同意說明, QPoint(100, 100));
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kHover);
    QTest::mouseMove(dialog->Image1, QPoint(5, 500));
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kResting);
    EXPECT_EQ(disagree->foreColor(), ConsentDialog::kResting);

    // From here on the pointer no longer matters: the chosen option keeps kAgreed and the other
    // stays at kResting even while hovered.
    agree->setValue(true);
    QTest::mouseMove(agree, QPoint(5, 5));
    QTest::mouseMove(disagree, QPoint(5, 5));
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kAgreed);
    EXPECT_EQ(disagree->foreColor(), ConsentDialog::kResting);
    QTest::mouseMove(dialog->Image1, QPoint(5, 500));
    EXPECT_EQ(agree->foreColor(), ConsentDialog::kAgreed);
    EXPECT_EQ(disagree->foreColor(), ConsentDialog::kResting);
}

TEST_F(Consent, AMarkerThatCannotBeWrittenIsReportedAndTheProgramGoesOn)
{
    // A folder in place of the marker file makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(usage::kMarkerFile));
    dialog->Option1(0)->setValue(true);
    dialog->確定->press();
    // Asserted rather than expected, because texts[0] is read next. The failure comes first and
    // one more message follows it.
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("無法")));
    EXPECT_TRUE(window->模擬分析->isVisible());
}

TEST_F(Consent, AMarkerCutShortByAFullDiskIsNotLeftBehind)
{
    // The marker's bytes go first under the temporary name, here a link to a file that takes no
    // byte: it is never written through, and no marker is left behind to hide the statement for
    // good, though the user was told it comes again.
    const QString marker = pathOf(usage::kMarkerFile);
    const QString temp = pathOf(usage::kMarkerTempFile);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), temp));
    dialog->Option1(0)->setValue(true);
    dialog->確定->press();
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("無法")));
    EXPECT_FALSE(QFileInfo::exists(marker));
    // Checked apart from exists(), which follows links: a link moved to the marker's name would be
    // caught here whatever it points to.
    EXPECT_FALSE(QFileInfo(marker).isSymLink());
    // The link still has its old target, so the writer has neither replaced it with a file of its
    // own nor removed it.
    EXPECT_EQ(QFileInfo(temp).symLinkTarget(), QStringLiteral("/dev/full"));
    EXPECT_TRUE(window->模擬分析->isVisible());
}

TEST_F(Consent, TheBorderIsDrawnAtLoad)
{
    const auto& steps = dialog->surface->drawing();
    // The steps are read by index below, so their number is asserted first. Their order counts
    // too: white is drawn first and black last.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].color, QColor(Qt::white));
    EXPECT_FLOAT_EQ(steps[0].x2, 10710 - 30);
    EXPECT_EQ(steps[1].color, QColor(0, 168, 236));
    EXPECT_EQ(steps[3].color, QColor(Qt::black));
    EXPECT_FLOAT_EQ(steps[3].y2, 8025 - 15);
}

TEST_F(Consent, TheOfficialSiteButtonOpensTheRootOfTheSecondSite)
{
    dialog->Openwww->press();
    ASSERT_EQ(browser.opened.size(), 1u);
    // The same page as the start window's link to the second site.
    EXPECT_EQ(browser.opened[0].toString(), 副網站位址 + "/");
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Consent, ClosingTheDialogEndsTheProgram)
{
    dialog->同意視窗->close();
    EXPECT_EQ(endRequests, 1);
}

} // namespace
