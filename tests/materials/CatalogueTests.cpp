// The materials and goods catalogues in the catalogue file: reading, adding, changing and deleting.

#include "Categories.h"
#include "MaterialsFixture.h"
#include "MaterialsLines.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

using Catalogue = MaterialsFrame;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList rowOf(const TextTable& t, int row, int columns)
{
    QStringList out;
    for (int c = 0; c < columns; ++c)
        out << t.at(row, c);
    return out;
}

// Every line of the mixed catalogue but those of one kind, in file order.
QStringList otherThan(const QString& word)
{
    QStringList out;
    // The word is compared together with both its quotes, so a kind whose name merely begins with
    // the same characters is kept.
    for (const QString& line : mixedCatalogue())
        if (!line.startsWith(QLatin1Char('"') + word + QLatin1Char('"')))
            out << line;
    return out;
}

// Checks the two tables filled from one mixed file. Materials and goods are counted and summed
// separately, although their lines may alternate in the file.
TEST_F(Catalogue, ReadKeepsFileOrderPerKindWithRunningSumsCarriedAsWholeNumbers)
{
    openOn(mixedCatalogue());

    ASSERT_EQ(m->材料目錄筆數, 2);
    // The second sum carries the whole number nearest to the first, 2, not 2.5.
    EXPECT_EQ(rowOf(m->材料目錄, 0, 6), (QStringList{u("麵粉"), u("2.5"), u("1"), u(""), u("2.5"), u("")}));
    // 2.5 is a tie between 2 and 3 and is carried as 2, the even one; adding 2.5 * 1 gives 4.5.
    EXPECT_EQ(rowOf(m->材料目錄, 1, 6), (QStringList{u("砂糖"), u("2.5"), u("1"), u("二砂"), u("4.5"), u("")}));
    EXPECT_EQ(rowOf(m->材料目錄, 2, 6),
              (QStringList{u("名稱"), u("金額"), u("數量"), u("備註"), u("累積金額"), u("")}));

    // The goods keep their own sum; a bare purchase price reads as a quoted one.
    ASSERT_EQ(m->商品目錄筆數, 2);
    EXPECT_EQ(rowOf(m->商品目錄, 0, 8),
              (QStringList{u("汽水"), u("12"), u("3"), u("10"), u("冰"), u("36"), u(""), u("")}));
    // The carried sum is 36 and 8 * 10 is added, giving 116.
    EXPECT_EQ(rowOf(m->商品目錄, 1, 8),
              (QStringList{u("豆漿"), u("8"), u("10"), u("15"), u("大杯"), u("116"), u(""), u("")}));
    EXPECT_EQ(rowOf(m->商品目錄, 2, 6),
              (QStringList{u("商品名稱"), u("進貨價"), u("數量"), u("出售價"), u("備註"), u("累積金額")}));
    EXPECT_TRUE(m->材料清單->visible());
    EXPECT_TRUE(m->商品清單->visible());
}

TEST_F(Catalogue, FileWithoutMaterialsOrGoodsReadsHeadersOnlyAndOpensTheOptionsAtOnce)
{
    // The two lines kept here belong to neither kind, so the file exists and has content but
    // offers nothing to list.
    writeCatalogue({mixedCatalogue()[0], mixedCatalogue()[2]});
    openFrame();
    openArea();
    // The panel has moved down by 800 without an option being chosen, which makes room for the add
    // windows above it.
    EXPECT_EQ(m->材料類->top(), 800);
    EXPECT_EQ(m->增加材料框->height(), m->材料類->height() + 800);
    EXPECT_FALSE(m->材料清單->visible());
    EXPECT_FALSE(m->材料功能->visible());

    // Reading is forced by hand here to show that it copes with zero entries: the headings land in
    // row 0 and the lists stay hidden.
    m->讀取材料檔案.switchOn();
    runTimers();
    EXPECT_EQ(m->材料目錄筆數, 0);
    EXPECT_EQ(m->材料目錄.at(0, 0), u("名稱"));
    EXPECT_EQ(m->商品目錄.at(0, 0), u("商品名稱"));
    EXPECT_FALSE(m->材料清單->visible());
    EXPECT_FALSE(m->商品清單->visible());
}

TEST_F(Catalogue, NewEntriesAreAppendedAsTypedWithTheirWordsRegistered)
{
    openFrame();
    openArea();
    addMaterial(u("麵粉"), u("12.5"), u("3"), u("中筋"));
    addGoods(u("汽水"), u("12"), u("3"), u("10"), u("冰的"));

    // Typed values are written in quotes exactly as typed, worked-out ones bare: 12.5 * 3 = 37.5
    // is stored as 38, and the goods get 12 * 3 = 36 and (10 - 12) * 3 = -6.
    EXPECT_EQ(catalogueBytes(),
              cp950Lines({u("\"製造材料\",\"麵粉\",\"12.5\",\"3\",38,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"中筋\""),
                          u("\"出售商品\",\"汽水\",\"12\",\"3\",\"10\",36,-6,\"\",\"\",\"\",\"\",\"\",\"冰的\"")}));
    EXPECT_EQ(readAllBytes(pathOf(u("類別_記錄"))).value_or("<missing>"),
              cp950Lines({u("\"製造材料\""), u("\"出售商品\"")}));
    for (TextBox* box : {m->製造名稱, m->製造金額, m->製造數量, m->製造備註, m->出售名稱, m->進貨價, m->出售數量,
                         m->出售價, m->出售備註})
        EXPECT_EQ(box->textValue(), QString());
    // Read back and shown.
    EXPECT_EQ(m->材料目錄.at(0, materials_catalogue::kRunningSum), u("37.5"));
    EXPECT_EQ(m->商品目錄.at(0, goods_catalogue::kRunningSum), u("36"));
    // One heading and one entry.
    EXPECT_EQ(lines(0).size(), 2);
    EXPECT_EQ(lines(1).size(), 2);
}

TEST_F(Catalogue, ChangingAnEntryRewritesItsKindAtTheEndAndKeepsEveryOtherLineByteForByte)
{
    openOn(mixedCatalogue());
    // Option 2 is modify mode: a pick now loads the entry into the boxes for editing, where in add
    // mode it puts a row into the table.
    m->記錄選項鈕(2)->setValue(true);
    pick(1, 2); // the oldest goods entry, 汽水
    EXPECT_EQ(m->出售名稱->textValue(), u("汽水"));
    EXPECT_EQ(m->出售價->textValue(), u("10"));
    EXPECT_EQ(m->出售備註->textValue(), u("冰"));
    EXPECT_TRUE(m->增加商品窗->visible());
    EXPECT_FALSE(m->增加材料窗->visible());
    EXPECT_TRUE(m->刪除材料->isEnabled());
    EXPECT_EQ(count(1), 0); // no row

    m->出售價->setTextValue(u("20"));
    m->儲存材料(1)->press();
    runTimers();

    // The expected file is the other kinds in their old order, followed by the whole goods kind
    // from the table, the untouched entry included. The new price makes the profit (20 - 12) * 3 =
    // 24.
    QStringList expected = otherThan(goodsWord());
    expected << goodsLineText(u("汽水"), u("12"), u("3"), u("20"), u("36"), u("24"), u("冰"))
             << goodsLineText(u("豆漿"), u("8"), u("10"), u("15"), u("80"), u("70"), u("大杯"));
    EXPECT_EQ(catalogueBytes(), cp950Lines(expected));
    EXPECT_FALSE(m->增加商品窗->visible());
    EXPECT_EQ(m->出售名稱->textValue(), QString());
    EXPECT_EQ(m->商品目錄.at(0, goods_catalogue::kSelling), u("20"));
    // Saving also drops the selection, so a later delete needs a new pick.
    EXPECT_FALSE(m->刪除材料->isEnabled());
}

TEST_F(Catalogue, DeletingLeavesTheEntryOutAndEveryOtherLineAsItWas)
{
    openOn(mixedCatalogue());
    m->記錄選項鈕(2)->setValue(true);
    pick(0, 1); // the newest raw material, 砂糖
    EXPECT_EQ(m->製造名稱->textValue(), u("砂糖"));
    m->刪除材料->press();
    runTimers();

    QStringList expected = otherThan(rawMaterialsWord());
    // The remaining material is rewritten with its total worked out anew: 2.5 * 1 is rounded to
    // the even 2.
    expected << materialLineText(u("麵粉"), u("2.5"), u("1"), u("2"));
    EXPECT_EQ(catalogueBytes(), cp950Lines(expected));
    EXPECT_EQ(m->材料目錄筆數, 1);
    EXPECT_FALSE(m->刪除材料->isEnabled());
}

// Switching modes must drop the current selection, since an entry picked for adding rows must not
// become the target of a change or delete. Rows already in the table stay.
TEST_F(Catalogue, ChoosingModifyClearsTheListsLoadsNothingAndLeavesDeleteForAChosenEntry)
{
    openOn(mixedCatalogue());
    pick(0, 1); // add mode: a row
    ASSERT_EQ(count(0), 1);
    m->記錄選項鈕(2)->setValue(true);
    EXPECT_EQ(m->材料清單->listIndex(), -1);
    EXPECT_EQ(m->商品清單->listIndex(), -1);
    EXPECT_EQ(m->製造名稱->textValue(), QString());
    EXPECT_FALSE(m->增加材料窗->visible());
    EXPECT_FALSE(m->刪除材料->isEnabled());
    EXPECT_EQ(count(0), 1);

    // Chosen in modify mode, then an add option: 刪除 can no longer act, and appends nothing.
    pick(0, 1);
    EXPECT_TRUE(m->刪除材料->isEnabled());
    m->記錄選項鈕(0)->setValue(true);
    EXPECT_FALSE(m->刪除材料->isEnabled());
    // Pressing the disabled button must have no effect; the unchanged file below proves that
    // nothing was deleted or appended.
    m->刪除材料->press();
    runTimers();
    EXPECT_EQ(catalogueBytes(), cp950Lines(mixedCatalogue()));
}

TEST_F(Catalogue, TheChosenEntryIsSavedWhateverAnotherListLeftInTheSharedIndex)
{
    openOn(mixedCatalogue());
    m->記錄選項鈕(2)->setValue(true);
    pick(1, 1); // 豆漿, catalogue row 1
    m->出售備註->setTextValue(u("中杯"));
    m->儲存材料(1)->press();
    runTimers();
    // Row 0 is checked as well, because a save that used the wrong index would put the new note
    // there.
    EXPECT_EQ(m->商品目錄.at(0, goods_catalogue::kNote), u("冰"));
    EXPECT_EQ(m->商品目錄.at(1, goods_catalogue::kNote), u("中杯"));
}

TEST_F(Catalogue, AVanishedFileCountsAsEmptyWhenAnEntryIsChanged)
{
    openOn(mixedCatalogue());
    m->記錄選項鈕(2)->setValue(true);
    pick(1, 2);
    // The file disappears between reading and saving, so only the goods table in memory is left to
    // write from.
    ASSERT_TRUE(QFile::remove(catalogue()));
    m->出售數量->setTextValue(u("4"));
    m->儲存材料(1)->press();
    runTimers();
    // Only the goods come back, as the other kinds were never held in this table. The changed
    // entry has 12 * 4 = 48 and (10 - 12) * 4 = -8.
    EXPECT_EQ(catalogueBytes(),
              cp950Lines({goodsLineText(u("汽水"), u("12"), u("4"), u("10"), u("48"), u("-8"), u("冰")),
                          goodsLineText(u("豆漿"), u("8"), u("10"), u("15"), u("80"), u("70"), u("大杯"))}));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Catalogue, AKindWithMoreLinesThanTheTableHoldsIsNeitherRewrittenNorGrown)
{
    QStringList file{mixedCatalogue()[0]};
    // One line more than the table holds. Rewriting the kind from the table would lose the last
    // line, so the save must refuse and leave the file alone.
    for (int i = 0; i < 1501; ++i)
        file << materialLineText(QStringLiteral("m%1").arg(i), u("1"), u("1"), u("1"));
    openOn(file);
    ASSERT_EQ(m->材料目錄筆數, 1500);

    m->記錄選項鈕(2)->setValue(true);
    pick(0, 1);
    m->製造數量->setTextValue(u("2"));
    m->儲存材料(0)->press();
    runTimers();
    EXPECT_EQ(catalogueBytes(), cp950Lines(file));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], u("成本_資料 檔案中的製造材料超過 1500 筆，為了不遺失資料，沒有修改。"));

    addMaterial(u("鹽"), u("1"), u("1"));
    EXPECT_EQ(catalogueBytes(), cp950Lines(file));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1], u("成本_資料 檔案中的製造材料已達 1500 筆，不能再增加。"));
    // After a refused add the boxes keep their text, so the input is not lost.
    EXPECT_EQ(m->製造名稱->textValue(), u("鹽"));
}

// Typing, pasting and dropping: nothing that would break a catalogue line reaches a box.
TEST_F(Catalogue, TheNineAddBoxesRefuseSeparatorsQuotesLineBreaksAndForeignCharacters)
{
    openFrame();
    openArea();
    m->增加材料窗->show();
    m->增加商品窗->show();
    for (TextBox* box : {m->製造名稱, m->製造金額, m->製造數量, m->製造備註, m->出售名稱, m->進貨價, m->出售數量,
                         m->出售價, m->出售備註}) {
        box->setFocus();
        // Typing is filtered character by character: the comma and the quote are dropped and the
        // letters around them stay.
        QTest::keyClicks(box, u("a,b\"c"));
        // The file is written in code page 950, which has no Hangul, so this character could not
        // be stored. It is sent as a bare event because it has no key of its own here.
        QKeyEvent foreign(QEvent::KeyPress, 0, Qt::NoModifier, u("한"));
        QApplication::sendEvent(box, &foreign);
        QInputMethodEvent composed;
        composed.setCommitString(u("한,"));
        QApplication::sendEvent(box, &composed);
        EXPECT_EQ(box->textValue(), u("abc"));
        // Pasted text is refused as a whole and not filtered, so not even the x arrives. A line
        // break would split one entry over two catalogue lines.
        for (const QString& pasted : {u("x\r\ny"), u("x\ny"), u("x\"y"), u("x,y"), u("한글")}) {
            QGuiApplication::clipboard()->setText(pasted);
            box->paste();
            EXPECT_EQ(box->textValue(), u("abc"));
        }
        QMimeData data;
        data.setText(u("d,e"));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        EXPECT_EQ(box->textValue(), u("abc"));
        box->clear();
    }
}

} // namespace

TEST_F(Catalogue, ADeleteByTheMouseLoadsNothingIntoTheWindowsWhereverTheFocusGoes)
{
    // Focus only moves in an active window, and the focus moves are what this test is about.
    window->模擬分析->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->模擬分析));
    openOn(mixedCatalogue());
    m->記錄選項鈕(2)->setValue(true);
    pick(1, 1); // the newest goods entry, 豆漿
    ASSERT_EQ(m->出售名稱->textValue(), u("豆漿"));
    // Each click gives its button the focus; hidden or disabled, the button hands the focus on.
    m->出售價->setTextValue(u("16"));
    QTest::mouseClick(m->儲存材料(1), Qt::LeftButton);
    runTimers();
    EXPECT_FALSE(m->增加材料窗->visible());
    EXPECT_FALSE(m->增加商品窗->visible());
    EXPECT_EQ(m->商品目錄.at(1, goods_catalogue::kSelling), u("16"));

    // The save has cleared the selection, so the entry is picked again before it can be deleted.
    pick(1, 1);
    ASSERT_EQ(m->出售名稱->textValue(), u("豆漿"));
    QTest::mouseClick(m->刪除材料, Qt::LeftButton);
    runTimers();

    EXPECT_EQ(m->商品目錄筆數, 1);
    EXPECT_FALSE(m->增加材料窗->visible());
    EXPECT_FALSE(m->增加商品窗->visible());
    // Focus passing to a list after the button is disabled must not count as a pick, which would
    // fill these boxes again.
    for (TextBox* box : {m->製造名稱, m->製造金額, m->製造數量, m->製造備註, m->出售名稱, m->進貨價, m->出售數量,
                         m->出售價, m->出售備註})
        EXPECT_EQ(box->textValue(), QString());
    EXPECT_EQ(m->材料清單->listIndex(), -1);
    EXPECT_FALSE(m->刪除材料->isEnabled());
}
