// The two cost tables of the materials frame: rows, their layout, include boxes and totals.

#include "InvestmentSummary.h"
#include "MaterialsFixture.h"
#include "MaterialsTotals.h"

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Materials list: line 1 鹽, 2 砂糖, 3 麵粉; goods list: line 1 豆漿, 2 汽水.
QStringList tablesCatalogue()
{
    return {
        materialLineText(u("麵粉"), u("12.5"), u("3"), u("38"), u("中筋")),
        materialLineText(u("砂糖"), u("2"), u("1.5"), u("3")),
        materialLineText(u("鹽"), u("1"), u("2"), u("2")),
        goodsLineText(u("汽水"), u("12"), u("3"), u("10"), u("36"), u("-6"), u("冰")),
        goodsLineText(u("豆漿"), u("8"), u("10"), u("15"), u("80"), u("70"), u("大杯")),
    };
}

// Starts each test with the area open on a five-entry catalogue and both tables empty. Rows are
// added with pick and taken away with remove; the header checks read the labels' own visible
// flags.
class Tables : public MaterialsFrame {
protected:
    void SetUp() override
    {
        MaterialsFrame::SetUp();
        openOn(tablesCatalogue());
    }
    void remove(int table, int i)
    {
        click(m->rowsOf(table).remove->at(i));
        runTimers();
    }
    // True when all n headers are shown. It is not the opposite of headersHidden: with some shown
    // and some hidden both return false, so a half-updated header row fails either check.
    bool headersShown(int first, int n) const
    {
        for (int i = first; i < first + n; ++i)
            if (!header(i)->visible())
                return false;
        return true;
    }
    bool headersHidden(int first, int n) const
    {
        for (int i = first; i < first + n; ++i)
            if (header(i)->visible())
                return false;
        return true;
    }
    QString summary() const { return window->summary->成本總計(0)->caption(); }
};

TEST_F(Tables, ANewRowIsTickedAndItsTotalAndProfitComeWithTheTotalsTimer)
{
    // The timers are held back here so that the state right after the click can be seen: the row
    // is in place, but its total cell is still empty.
    pick(0, 3, false);
    ASSERT_EQ(count(0), 1);
    EXPECT_EQ(row(0, 0), (QStringList{u("麵粉"), u("12.5"), u("3"), u(""), u("中筋")}));
    // The document works the total out at once; the cell shows it when the timer has run.
    EXPECT_EQ(stored(0, 0), (QStringList{u("麵粉"), u("12.5"), u("3"), u("37.5"), u("中筋"), u("1")}));
    EXPECT_EQ(m->材料勾選(0)->value(), 1);
    EXPECT_TRUE(headersShown(10, 5));
    EXPECT_TRUE(headersHidden(20, 7));
    // 排列範圍 holds which tables the pending layout covers. It is 0 after a materials row, and 2
    // after a goods row until the timers have run.
    EXPECT_EQ(s->排列範圍, 0);
    runTimers();
    EXPECT_EQ(row(0, 0)[3], u("37.5"));
    EXPECT_EQ(total(20)->caption(), u("材料金額 37.5"));
    EXPECT_EQ(total(21)->caption(), u("材料數量 3"));
    EXPECT_EQ(total(24)->caption(), u("共計金額 37.5"));
    EXPECT_EQ(window->document.figures().materialsAmount, 37.5);

    // A loss: bought at 12, sold at 10. The profit stays out of the combined amount.
    pick(1, 2, false);
    EXPECT_EQ(row(1, 0), (QStringList{u("汽水"), u("12"), u("3"), u(""), u("10"), u(""), u("冰")}));
    // The total is 12 x 3 = 36 and the profit (10 - 12) x 3 = -6. Both are in the store at once,
    // while the two cells above are still empty.
    EXPECT_EQ(stored(1, 0), (QStringList{u("汽水"), u("12"), u("3"), u("36"), u("10"), u("-6"), u("冰"), u("1")}));
    EXPECT_EQ(s->排列範圍, 2);
    runTimers();
    EXPECT_EQ(s->排列範圍, 0);
    EXPECT_EQ(row(1, 0)[3], u("36"));
    EXPECT_EQ(row(1, 0)[5], u("-6"));
    // The combined amount is 37.5 + 36 = 73.5 and the combined quantity 3 + 3 = 6. Adding the
    // profit as well would give 67.5.
    const char* const captions[] = {"材料金額 37.5", "材料數量 3", "商品金額 36", "商品數量 3",
                                    "共計金額 73.5", "共計數量 6", "商品利潤 -6"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(total(20 + i)->caption(), u(captions[i])) << 20 + i;
    EXPECT_EQ(window->document.figures().materialsAmount, 73.5);
}

TEST_F(Tables, TwoMaterialsRowsAndOneGoodsRowStackUnderTheirHeadersAboveTheTotalsBar)
{
    pick(0, 1);
    pick(0, 2);
    pick(1, 1);
    // The first row starts 210 twips below its headers, at 720, and each further row 210 lower.
    // The remove mark sits 25 twips below the top of its row, hence 745 and 955.
    for (int i = 10; i <= 14; ++i)
        EXPECT_EQ(header(i)->top(), 510) << i;
    EXPECT_EQ(m->材料名稱(0)->top(), 720);
    EXPECT_EQ(m->材料勾選(0)->top(), 720);
    EXPECT_EQ(m->材料移除(0)->top(), 745);
    EXPECT_EQ(m->材料備註(1)->top(), 930);
    EXPECT_EQ(m->材料移除(1)->top(), 955);
    // The tag of the goods list holds the bottom of the materials rows as text: 930 + 210 = 1140.
    // The goods headers follow 60 twips lower at 1200, their row at 1410, the totals bar 120 below
    // that row at 1740, and the panel ends 615 below the top of the bar.
    EXPECT_EQ(m->商品清單->tag(), u("1140"));
    for (int i = 20; i <= 26; ++i)
        EXPECT_EQ(header(i)->top(), 1200) << i;
    EXPECT_EQ(m->商品利潤(0)->top(), 1410);
    EXPECT_EQ(m->商品移除(0)->top(), 1435);
    EXPECT_EQ(s->materials.共計框->at(1)->top(), 1740);
    EXPECT_EQ(m->材料類->height(), 2355);
}

TEST_F(Tables, GoodsAloneStartBelowTheStripAndFollowWhenTheLastMaterialGoes)
{
    pick(1, 1);
    // With no materials rows the goods headers start at 510 + 60 = 570. One materials row ends at
    // 720 + 210 = 930 and pushes them to 990; taking it away has to bring them back to 570.
    EXPECT_EQ(header(20)->top(), 570);
    EXPECT_EQ(m->商品名稱(0)->top(), 780);
    EXPECT_EQ(m->商品移除(0)->top(), 805);
    EXPECT_EQ(s->materials.共計框->at(1)->top(), 1110);
    EXPECT_EQ(m->材料類->height(), 1725);

    pick(0, 1);
    EXPECT_EQ(header(20)->top(), 990);
    remove(0, 0);
    EXPECT_EQ(header(20)->top(), 570);
    EXPECT_EQ(m->商品名稱(0)->top(), 780);
    EXPECT_EQ(m->材料類->height(), 1725);
}

TEST_F(Tables, AMaterialsRowRightAfterAGoodsRowStacksBothTables)
{
    // No timer runs between the two picks, so the goods-only layout is still pending when the
    // materials row arrives. That row has to widen the range to 0; if 2 stayed, the goods table
    // would keep the place it had without materials above it.
    pick(1, 1, false);
    ASSERT_EQ(s->排列範圍, 2);
    pick(0, 1, false);
    EXPECT_EQ(s->排列範圍, 0);
    EXPECT_EQ(m->材料名稱(0)->top(), 720);
    EXPECT_EQ(header(20)->top(), 990);
    EXPECT_EQ(m->商品名稱(0)->top(), 1200);
}

TEST_F(Tables, RemovingTheFirstOfThreeMovesTheOthersUpWithTheirValuesAndFlags)
{
    pick(0, 3);
    pick(0, 2);
    pick(0, 3);
    // The flag is changed on the middle row, so that the removal below shows whether a flag
    // travels with its row or stays at its index.
    m->材料勾選(1)->setValue(0);
    EXPECT_EQ(stored(0, 1)[5], u("0"));
    window->document.setCell(kMaterialsTable, 2, CostColumn::Price, u("99")); // as the keypad leaves it
    // Kept to show further down that the row added after the removal gets the very same control.
    Label* third = m->材料名稱(2);

    remove(0, 0);
    ASSERT_EQ(count(0), 2);
    EXPECT_EQ(row(0, 0), (QStringList{u("砂糖"), u("2"), u("1.5"), u("3"), u("")}));
    EXPECT_EQ(m->材料勾選(0)->value(), 0);
    EXPECT_EQ(stored(0, 0)[5], u("0"));
    // The former third row moves to index 1 with its changed price, and its total is worked out
    // anew as 99 x 3 = 297. The other row is unticked, so its 3 is not in the sum.
    EXPECT_EQ(stored(0, 1), (QStringList{u("麵粉"), u("99"), u("3"), u("297"), u("中筋"), u("1")}));
    EXPECT_EQ(row(0, 1)[3], u("297"));
    EXPECT_EQ(total(20)->caption(), u("材料金額 297"));
    for (Control* c : std::initializer_list<Control*>{m->材料名稱(2), m->材料金額(2), m->材料數量(2), m->材料共計(2),
                                                      m->材料備註(2), m->材料勾選(2), m->材料移除(2)})
        EXPECT_FALSE(c->visible());

    // The hidden controls serve the next row.
    pick(0, 1);
    // Removing a row hides the controls at the end of the table and keeps them in their arrays, so
    // index 2 gives the same pointer again. Their old caption and tick must be overwritten for the
    // new row.
    EXPECT_EQ(m->材料名稱(2), third);
    EXPECT_TRUE(third->visible());
    EXPECT_TRUE(m->材料移除(2)->visible());
    EXPECT_EQ(row(0, 2), (QStringList{u("鹽"), u("1"), u("2"), u("2"), u("")}));
    EXPECT_EQ(m->材料勾選(2)->value(), 1);
}

TEST_F(Tables, RemovingTheLastRowHidesTheHeadersAndResetsTheTableTotals)
{
    pick(0, 1);
    pick(1, 1);
    remove(0, 0);
    EXPECT_TRUE(headersHidden(10, 5));
    // The captions of an emptied table have a full-width colon, while those written by the totals
    // timer have a space. The combined amount comes from the timer, so it reads 80 from 8 x 10
    // and, after the second removal, 0 with a space.
    EXPECT_EQ(total(20)->caption(), u("材料金額：0"));
    EXPECT_EQ(total(21)->caption(), u("材料數量：0"));
    EXPECT_EQ(total(24)->caption(), u("共計金額 80"));

    remove(1, 0);
    EXPECT_TRUE(headersHidden(20, 7));
    EXPECT_EQ(total(22)->caption(), u("商品金額：0"));
    EXPECT_EQ(total(23)->caption(), u("商品數量：0"));
    EXPECT_EQ(total(26)->caption(), u("商品利潤：0"));
    EXPECT_EQ(total(24)->caption(), u("共計金額 0"));
    EXPECT_EQ(window->document.figures().materialsAmount, 0);
    EXPECT_EQ(s->materials.共計框->at(1)->top(), 630);
}

TEST_F(Tables, AnUntickedRowIsStillWorkedOutButLeftOutOfTheSums)
{
    pick(0, 2); // 砂糖 2 x 1.5
    pick(0, 1); // 鹽 1 x 2
    pick(0, 3); // 麵粉 12.5 x 3
    doubleClick(m->材料備註(0));
    ASSERT_TRUE(m->修改材料->visible());
    // The note editor is open on row 0 and the tick falls on row 2: ticking closes the editor
    // whichever row it belongs to.
    tick(m->材料勾選(2));
    EXPECT_FALSE(m->修改材料->visible());
    EXPECT_EQ(stored(0, 2)[5], u("0"));
    runTimers();
    EXPECT_EQ(row(0, 2)[3], u("37.5"));
    // The unticked 37.5 stays out: 2 x 1.5 + 1 x 2 = 5, and the quantities 1.5 + 2 = 3.5.
    EXPECT_EQ(total(20)->caption(), u("材料金額 5"));
    EXPECT_EQ(total(21)->caption(), u("材料數量 3.5"));

    // A cell emptied for the keypad counts as 0.
    click(m->材料數量(0));
    // The click opened the keypad and emptied the cell. The totals timer is switched on by hand,
    // so the sum is taken with the cell still empty: 0 for the first row and 2 for the second.
    m->材料合計.switchOn();
    runTimers();
    EXPECT_EQ(row(0, 0)[3], u("0"));
    EXPECT_EQ(total(20)->caption(), u("材料金額 2"));
}

TEST_F(Tables, TheTotalsBarLaysItsColumnsOutAndWidensThePanelWhenItOutgrowsIt)
{
    pick(0, 1);
    const float narrow = m->材料類->width();
    // Long values are put straight into the document so that the bar's captions become wider than
    // the panel.
    window->document.setCell(kMaterialsTable, 0, CostColumn::Price, u("123456789012"));
    window->document.setCell(kMaterialsTable, 0, CostColumn::Quantity, u("345678"));
    pick(1, 1);
    window->document.setCell(kGoodsTable, 0, CostColumn::SalePrice, u("987654321"));
    m->材料合計.switchOn();
    runTimers();

    std::array<float, 7> widths{};
    for (int i = 0; i < 7; ++i)
        widths[i] = total(20 + i)->width();
    // The expected places come from the same layout function, fed with the widths the labels
    // really have in the installed font. The test thus checks that the labels follow the layout,
    // and depends on no font's measurements.
    const MaterialsBarLayout layout = materialsBarLayout(120, 120, widths);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(total(20 + i)->left(), layout.lefts[i]) << 20 + i;
    PictureBox* bar = s->materials.共計框->at(1);
    EXPECT_EQ(bar->width(), layout.barWidth);
    EXPECT_EQ(s->materials.結束寬->at(1)->left(), bar->width() - s->materials.結束寬->at(1)->width());
    // The bar must have outgrown the panel as it was with one row; otherwise the next check could
    // pass without any widening.
    ASSERT_GT(bar->width() + 360, narrow);
    EXPECT_EQ(m->材料類->width(), bar->width() + 360);
    EXPECT_GE(m->增加材料框->width(), m->材料類->left() + m->材料類->width());
    // Captions 20 and 25 stand on the two lines of the bar, 210 twips apart.
    EXPECT_EQ(total(20)->top(), 45);
    EXPECT_EQ(total(25)->top(), 255);
}

TEST_F(Tables, TheSummaryCountsTheCombinedAmountOnlyWhileTheFrameIsOpen)
{
    pick(0, 3);
    EXPECT_EQ(summary(), u("共計投資金額 37.5"));
    m->不需原材料->press();
    runTimers();
    EXPECT_EQ(summary(), u("共計投資金額 0"));
    // Closing the frame takes the amount out of the summary but leaves the rows and the document's
    // figure, so reopening brings back 37.5 without reading anything again.
    EXPECT_EQ(window->document.figures().materialsAmount, 37.5);
    m->增加原材料->press();
    EXPECT_TRUE(s->總結合計->enabled());
    runTimers();
    EXPECT_EQ(summary(), u("共計投資金額 37.5"));
    EXPECT_EQ(count(0), 1);
}

// A whole analysis given to the document, as a record load gives it: both tables show their rows
// as the value holds them under their headers, and the totals follow when the timer runs.
TEST_F(Tables, AWholeAnalysisShowsBothTablesUnderTheirHeaders)
{
    CostRow flour;
    flour.name = u("麵粉");
    flour.price = u("50");
    flour.quantity = u("10");
    flour.remark = u("中筋");
    flour.included = true;
    CostRow milk;
    milk.name = u("豆漿");
    milk.price = u("8");
    milk.quantity = u("10");
    milk.salePrice = u("15");
    milk.remark = u("大杯");
    Analysis a;
    a.tables[kMaterialsTable] = {flour};
    // milk is given no include flag and flour no sale price. In the goods table milk shows its own
    // total but stays out of the sums, and flour counts as sold for 0: (0 - 50) x 10 = -500.
    a.tables[kGoodsTable] = {milk, flour};
    window->document.load(a);
    ASSERT_EQ(count(0), 1);
    ASSERT_EQ(count(1), 2);
    EXPECT_TRUE(headersShown(10, 5));
    EXPECT_TRUE(headersShown(20, 7));
    // The totals and profits stand as the value was given them (none here) until the totals run.
    EXPECT_EQ(row(1, 0), (QStringList{u("豆漿"), u("8"), u("10"), u(""), u("15"), u(""), u("大杯")}));
    EXPECT_EQ(m->商品勾選(0)->value(), 0);
    EXPECT_EQ(m->商品勾選(1)->value(), 1);

    // Loading leaves the totals as the value holds them. This call and the timers after it fill
    // them in.
    s->表格排列二();
    runTimers();
    EXPECT_EQ(row(0, 0), (QStringList{u("麵粉"), u("50"), u("10"), u("500"), u("中筋")}));
    EXPECT_EQ(row(1, 0), (QStringList{u("豆漿"), u("8"), u("10"), u("80"), u("15"), u("70"), u("大杯")}));
    EXPECT_EQ(total(20)->caption(), u("材料金額 500"));
    EXPECT_EQ(total(22)->caption(), u("商品金額 500")); // the unticked row is left out
    EXPECT_EQ(total(26)->caption(), u("商品利潤 -500"));
    EXPECT_EQ(total(24)->caption(), u("共計金額 1000"));

    // An empty analysis takes the same path as a full one: rows left from the analysis before it
    // have to be hidden along with both header rows.
    window->document.load(Analysis{});
    EXPECT_EQ(count(0), 0);
    EXPECT_TRUE(headersHidden(10, 5));
    EXPECT_TRUE(headersHidden(20, 7));
    EXPECT_FALSE(m->商品名稱(0)->visible());
}

TEST_F(Tables, AFullTableTakesNoFurtherRowAndSaysSo)
{
    // The count is set directly instead of adding 1501 rows. No controls stand behind those rows,
    // so the pick must be refused before it touches row 1501, and the count goes back to 0 at the
    // end.
    s->商品明細筆數 = 1501; // rows 0 to 1500 of the row table are taken
    pick(1, 1);
    EXPECT_EQ(count(1), 1501);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.texts[0], u("這個表格最多 1501 筆，已經滿了。"));
    EXPECT_FALSE(header(20)->visible());
    // at() gives null for an index that was not loaded, which shows that the refused row left no
    // control behind.
    EXPECT_EQ(m->商品名稱.at(1501), nullptr);
    s->商品明細筆數 = 0;
}

TEST_F(Tables, ARemovalClosesTheKeypadOpenOnThatTableAndTheNoteEditor)
{
    pick(0, 1);
    pick(1, 1);
    click(m->材料金額(0));
    ASSERT_TRUE(s->數字框->visible());
    doubleClick(m->商品備註(0));
    ASSERT_TRUE(m->修改材料->visible());
    // The keypad belongs to the materials table and the editor to a goods row. Removing the goods
    // row closes the editor and leaves the keypad open; the removal in the materials table then
    // closes the keypad as well.
    remove(1, 0);
    EXPECT_FALSE(m->修改材料->visible());
    EXPECT_TRUE(s->數字框->visible());
    remove(0, 0);
    EXPECT_FALSE(s->數字框->visible());
}

} // namespace
