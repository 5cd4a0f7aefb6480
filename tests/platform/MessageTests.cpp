/*
 * Sends texts through informUser to a recording message box and compares what it shows with what
 * was given. A text that fits arrives unchanged. In one that is too wide, the long line keeps its
 * start and its end around an ellipsis, while the lines beside it stay as they were.
 */
#include "Recording.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QString lines(const QStringList& l) { return l.join(u'\n'); }

TEST(Messages, ALineWiderThanTheScreenLosesItsMiddleAndNothingElseChanges)
{
    RecordingMessageBox box;
    Services services;
    services.messages = &box;
    const qreal screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The width check below needs the font Qt gives message boxes; another font would measure the
    // same text differently.
    const QFontMetricsF fm(QApplication::font("QMessageBox"));
    const QString smile = QStringLiteral("\U0001F600");
    const QString longName = QStringLiteral("開頭") + QString(3000, QChar(u'名')) + QStringLiteral("結尾");
    // A smile is a surrogate pair, two UTF-16 units, so 1500 of them fill 3000 units and a cut at
    // an arbitrary unit could split one.
    const QString longPairs = QStringLiteral("「") + smile.repeated(1500) + QStringLiteral("」不能存入。");

    const struct {
        QString text;
        QStringList kept; // lines that stay whole, in place
        int cutLine;      // -1 when nothing is cut
    } cases[] = {
        {QStringLiteral("無法寫入 成本分析_資料 檔案，這次沒有儲存。"), {}, -1},
        {QString(), {}, -1},
        {longName, {}, 0},
        {lines({QStringLiteral("第一行"), longName, QStringLiteral("第三行")}), {QStringLiteral("第一行")}, 1},
        {longPairs, {}, 0},
    };
    for (const auto& c : cases) {
        // Cleared so that a size of 1 counts this case alone; titles pile up, hence last() below.
        box.texts.clear();
        informUser(services, nullptr, c.text);
        ASSERT_EQ(box.texts.size(), 1);
        EXPECT_EQ(box.titles.last(), QStringLiteral("開店成本分析"));
        const QString shown = box.texts[0];
        if (c.cutLine < 0) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        const QStringList given = c.text.split(u'\n');
        const QStringList got = shown.split(u'\n');
        ASSERT_EQ(got.size(), given.size());
        for (int i = 0; i < given.size(); ++i) {
            if (i != c.cutLine) {
                EXPECT_EQ(got[i], given[i]);
                continue;
            }
            const QString& cut = got[i];
            EXPECT_LE(fm.horizontalAdvance(cut), screen / 3) << i;
            const qsizetype dots = cut.indexOf(QChar(0x2026));
            // indexOf gives -1 without an ellipsis and 0 with nothing kept before it. Both end the
            // test here, because first(dots) needs a valid count.
            ASSERT_GT(dots, 0) << cut.toStdString();
            EXPECT_TRUE(given[i].startsWith(cut.first(dots))) << cut.toStdString();
            EXPECT_TRUE(given[i].endsWith(cut.sliced(dots + 1))) << cut.toStdString();
            for (qsizetype k = 0; k < cut.size(); ++k) {
                if (cut[k].isHighSurrogate()) {
                    EXPECT_TRUE(k + 1 < cut.size() && cut[k + 1].isLowSurrogate()) << k;
                }
                if (cut[k].isLowSurrogate()) {
                    EXPECT_TRUE(k > 0 && cut[k - 1].isHighSurrogate()) << k;
                }
            }
        }
    }
}

} // namespace
