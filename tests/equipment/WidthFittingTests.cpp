/*
 * Switches on a width selector, lets the timers run, then compares the remark columns, the
 * controls right of them and the panel with widths worked out from the measured text. The expected
 * column is the widest measured caption plus 120, and what stands to its right is placed from that
 * edge. The equipment tests fill their tables through a catalogue and picks, while the materials
 * tests build rows of their own and lend them to the window. Both groups also check that a wide
 * totals bar can set the panel width instead of the columns.
 */
#include "EquipmentFixture.h"
#include "WidthFitting.h"

namespace {

class Fitting : public EquipmentFrame {
protected:
    // The width a remark cell needs for a text, measured as the fitting measures.
    float needs(const QString& text) const
    {
        // This is the fitting's own label, so each call replaces its caption. The width is read
        // after the caption is set and rounded to a whole number, so an expected sum matches the
        // fitted one.
        Label* m = window->widthFitting->格字寬調;
        m->setCaption(text);
        return float(qRound(m->width()));
    }
    void fitEquipment()
    {
        // The tag has to be in place before the switch, since it selects the work: "1" fits the
        // columns, while "2" on this same control leaves them alone.
        s->格寬自調1->setTag(QStringLiteral("1"));
        s->格寬自調1->switchOn();
        runTimers();
    }
    void addRows()
    {
        // The two remarks land in different categories, 0 and 9, so a column fitted per category
        // would show up as two widths.
        writeCatalogue({line("工具用品", "錘子", "90", "1", "90", "短"),
                        line("其他", "雨傘", "100", "1", "100", "很長很長的一段備註文字")});
        openArea();
        pick(0, 1);
        pick(9, 1);
        runTimers();
    }
};

TEST_F(Fitting, EmptyTablesTakeTheHeaderWidth)
{
    fitEquipment();
    const float w = needs(QStringLiteral("備註")) + 120;
    Label* header = e->開頭說明(4);
    EXPECT_FLOAT_EQ(header->width(), w);
    // Never narrower than the totals bar needs.
    const float fromHeader = 4800 + w + 620;
    const float bar = e->共計框(0)->width();
    // The test compares bar + 120 but the result is bar + 240. With a bar of 6000 and fromHeader
    // at 5975, 6120 is greater and the panel becomes 6240.
    EXPECT_FLOAT_EQ(e->設備類->width(), bar + 120 > fromHeader ? bar + 240 : fromHeader);
}

TEST_F(Fitting, TheWidestRemarkOfAnyCategorySetsTheColumnOfAll)
{
    addRows();
    const float w = needs(QStringLiteral("很長很長的一段備註文字")) + 120;
    for (int k : {0, 9}) {
        Label* remark = e->列[k].備註(0);
        CheckBox* box = e->列[k].勾選(0);
        EXPECT_FLOAT_EQ(remark->width(), w) << k;
        EXPECT_FLOAT_EQ(box->left(), 4800 + w + 60) << k;
        EXPECT_FLOAT_EQ(e->列[k].移除(0)->left(), box->left() + box->width()) << k;
    }
    EXPECT_FLOAT_EQ(e->開頭說明(4)->width(), w);
    EXPECT_FLOAT_EQ(e->設備類->width(), std::max(4800 + w + 620, e->共計框(0)->width() + 240));
    // The frame holds the panel whole.
    EXPECT_GE(e->增加設備框->width(), e->設備類->left() + e->設備類->width());

    // Shortened, the column narrows at the next fitting, down to the header.
    QTest::mouseDClick(e->列[9].備註(0), Qt::LeftButton);
    // No selector is switched on here: committing the edit with Return must itself lead to the
    // next fitting once the timers run.
    e->修改設備->setTextValue(QString());
    QTest::keyClick(e->修改設備, Qt::Key_Return);
    runTimers();
    // Row 9 is now empty, so only the header caption and the short remark of row 0 compete for the
    // width.
    const float narrow = std::max(needs(QStringLiteral("備註")), needs(QStringLiteral("短"))) + 120;
    EXPECT_FLOAT_EQ(e->列[0].備註(0)->width(), narrow);
    EXPECT_FLOAT_EQ(e->列[9].勾選(0)->left(), 4800 + narrow + 60);
}

TEST_F(Fitting, AWideTotalsBarKeepsThePanelWide)
{
    e->共計框(0)->setWidth(6000);
    // Subtracting the fitted width puts the header's right edge at 5355 whatever the font
    // measures. The columns then ask for 5355 + 620 = 5975, less than the 6000 bar needs.
    e->開頭說明(4)->setLeft(5355 - needs(QStringLiteral("備註")) - 120);
    fitEquipment();
    EXPECT_FLOAT_EQ(e->設備類->width(), 6240);
}

TEST_F(Fitting, AnotherSelectorOnlyLaysTheFramesOut)
{
    // 999 and the top of 5 are marker values: the first must survive the run, the second must be
    // replaced.
    e->開頭說明(4)->setWidth(999);
    s->總計框->setTop(5);
    s->格寬自調1->setTag(QStringLiteral("2"));
    s->格寬自調1->switchOn();
    runTimers();
    EXPECT_FLOAT_EQ(e->開頭說明(4)->width(), 999);
    EXPECT_FALSE(s->格寬自調1->enabled());
    EXPECT_NE(s->總計框->top(), 5); // stacked again
    EXPECT_FALSE(s->設備類->drawing().empty());
}

// The materials and goods group, with stand-ins for the controls the materials frame registers.
class MaterialsFitting : public Fitting {
protected:
    void SetUp() override
    {
        Fitting::SetUp();
        PictureBox* panel = s->材料類;
        panel->setWidth(7575);
        const struct {
            int index;
            float left, width;
            const char* caption;
        } headers[] = {{10, 120, 1455, "製造材料"},
                       {14, 3960, 2895, "備註"},
                       {20, 120, 1455, "出售商品"},
                       {26, 5400, 1455, "備註"}};
        for (const auto& h : headers) {
            Label* l = s->materials.開頭說明->load(h.index, panel);
            l->setBorder(true);
            l->setFontFace(QStringLiteral("新細明體"), 9.75);
            l->place(h.left, 510, h.width, 225);
            l->setCaption(QString::fromUtf8(h.caption));
        }
        // Left and width repeat those of headers 14 and 26, so each table's cells start out
        // aligned with their header.
        materials = makeRows(3960, 2895);
        goods = makeRows(5400, 1455);
        // The window gets plain pointers to members of this fixture, which keeps ownership. They
        // are taken after the assignments above, never from the local Rows inside makeRows.
        s->材料備註 = &materials.remarks;
        s->材料勾選 = &materials.boxes;
        s->材料移除 = &materials.marks;
        s->商品備註 = &goods.remarks;
        s->商品勾選 = &goods.boxes;
        s->商品移除 = &goods.marks;
        s->materials.共計框->load(1, panel)->place(120, 1000, 3000, 495);
    }
    void TearDown() override
    {
        // Cleared before the base tears down, so that nothing running there reaches the fixture's
        // arrays.
        s->材料備註 = s->商品備註 = s->材料移除 = s->商品移除 = nullptr;
        s->材料勾選 = s->商品勾選 = nullptr;
        Fitting::TearDown();
    }
    struct Rows {
        ControlArray<Label> remarks;
        ControlArray<CheckBox> boxes;
        ControlArray<Label> marks;
    };
    Rows makeRows(float left, float width)
    {
        Rows r;
        r.remarks.setParent(s->材料類);
        r.boxes.setParent(s->材料類);
        r.marks.setParent(s->材料類);
        Label* t = r.remarks.loadTemplate();
        t->setBorder(true);
        t->setFontFace(QStringLiteral("新細明體"), 9.75);
        t->place(left, 0, width, 225);
        r.boxes.loadTemplate()->place(6900, 0, 260, 225);
        r.marks.loadTemplate()->place(7200, 0, 180, 180);
        return r;
    }
    // Creates the controls only; a test must also set the row count in s for the table to count as
    // filled.
    void addRow(Rows& r, int i, const QString& remark)
    {
        r.remarks.load(i)->setCaption(remark);
        r.boxes.load(i);
        r.marks.load(i);
    }
    void fit(int range)
    {
        // Range 0 fits both tables and 2 the goods alone. It is back at 0 after a run, so it is
        // set anew for each fitting.
        s->排列範圍 = range;
        s->格寬自調2->setTag(QStringLiteral("2"));
        s->格寬自調2->switchOn();
        runTimers();
    }
    Rows materials, goods;
};

TEST_F(MaterialsFitting, EachTableGetsItsOwnColumn)
{
    s->增加材料框->show();
    s->materials.開頭說明->at(10)->show();
    s->materials.開頭說明->at(20)->show();
    addRow(materials, 0, QStringLiteral("麵粉要中筋的"));
    addRow(goods, 0, QStringLiteral("冰"));
    s->材料明細筆數 = 1;
    s->商品明細筆數 = 1;
    fit(0);
    const float m = needs(QStringLiteral("麵粉要中筋的")) + 120;
    // The single character of the goods remark is narrower than the two of the header, so the
    // header decides.
    const float g = needs(QStringLiteral("備註")) + 120;
    EXPECT_FLOAT_EQ(materials.remarks(0)->width(), m);
    EXPECT_FLOAT_EQ(materials.boxes(0)->left(), 3960 + m + 60);
    EXPECT_FLOAT_EQ(materials.marks(0)->left(), 3960 + m + 60 + 260);
    EXPECT_FLOAT_EQ(goods.remarks(0)->width(), g);
    EXPECT_FLOAT_EQ(s->materials.開頭說明->at(26)->width(), g);
    // Both tables share one panel, so the one reaching further right sets its width.
    EXPECT_FLOAT_EQ(s->材料類->width(), std::max(3960 + m + 620, 5400 + g + 620));
    EXPECT_EQ(s->排列範圍, 0);

    // Only the goods table changed: the materials column keeps its width.
    materials.remarks(0)->setCaption(QStringLiteral("短"));
    fit(2);
    EXPECT_FLOAT_EQ(materials.remarks(0)->width(), m);
    EXPECT_EQ(s->排列範圍, 0);
    fit(0);
    EXPECT_FLOAT_EQ(materials.remarks(0)->width(), needs(QStringLiteral("備註")) + 120);
}

TEST_F(MaterialsFitting, HiddenGoodsHeaderStillCountsAndTheBarSetsAMinimum)
{
    s->materials.開頭說明->at(10)->show();
    s->materials.開頭說明->at(20)->hide();
    s->materials.開頭說明->at(26)->place(5400, 510, 3000, 225);
    fit(0);
    EXPECT_FLOAT_EQ(s->materials.開頭說明->at(26)->width(), 3000); // not fitted: its table has no rows
    EXPECT_FLOAT_EQ(s->材料類->width(), 5400 + 3000 + 620);

    // Header 14 is fitted even without rows and ends at 5000, as the goods header does at 4000 +
    // 1000. Both ask for 5620, so the bar decides: 6000 + 360 = 6360.
    s->materials.開頭說明->at(14)->setLeft(5000 - needs(QStringLiteral("備註")) - 120);
    s->materials.開頭說明->at(26)->place(4000, 510, 1000, 225);
    s->materials.共計框->at(1)->setWidth(6000);
    fit(0);
    EXPECT_FLOAT_EQ(s->材料類->width(), 6360);
}

} // namespace
