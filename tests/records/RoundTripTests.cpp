/*
 * Builds one analysis through the window's controls and document, saves it, and loads it into a
 * reopened window to show that nothing is lost or altered. The fixture drives the screens in the
 * order a user meets them, running the timers after steps so that deferred work is finished before
 * the next one. A text snapshot of the shell and summary, taken before saving and again after
 * loading, is the measure of equality. The bytes of the record file are checked in between, so an
 * error in writing can be told from one in reading.
 */
#include "BasicExpenses.h"
#include "RecordsFixture.h"

namespace {

// An analysis built in the window as a user builds it, saved, and loaded into a new window.
class RoundTrip : public RecordsWindow {
protected:
    static void pick(ListBox* list, int line)
    {
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_GT(list->lineCount(), line);
        // The click below needs a rectangle inside the viewport, so the line is scrolled into view
        // first.
        list->scrollToItem(list->item(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
        runTimers();
    }
    // The basic cells are the analysis's; the window shows them.
    void setCells(BasicArray array, const std::vector<std::pair<int, QString>>& values)
    {
        for (const auto& [i, text] : values)
            window->document.setBasicCell(array, i, text);
    }

    // Fills every kind of cost, with some rows ticked and some not, so that both states of a box
    // have to survive the file. The timers run after each press because the next step uses what
    // that press brings up.
    void buildAnalysis()
    {
        writeCatalogue({
            R"("工具用品","電鑽",1500,1,1500,"","","","","","","","二手")",
            R"("照明設備","LED",1200,1,1200,"","","","","","","","")",
            R"("製造材料","麵粉","50","10",500,"","","","","","","","中筋")",
            R"("出售商品","豆漿","8","10","15",80,70,"","","","","","大杯")",
        });
        startNew();
        click(shell->預估金額);
        shell->預估金額->selectAllText();
        type(shell->預估金額, QStringLiteral("500000"));
        // The cells as the premises list, the staff panel and the keypad leave them.
        setCells(BasicArray::基本租金,
                 {{0, "店面"}, {1, "15000"}, {2, "500"}, {3, "30000"}, {4, "50000"}, {5, "中山路1號"}, {6, "近捷運"}});
        setCells(BasicArray::使用電費, {{1, "3000"}, {2, "100"}, {3, "冷氣"}});
        // The figures agree with each other: 25000 for 2 people is 50000, and the 4800 for meals
        // below makes 54800. Cell 4, the 80, is saved in the 包吃 line, not in the 員工 line.
        setCells(BasicArray::員工費用,
                 {{1, "25000"}, {2, "2"}, {3, "50000"}, {4, "80"}, {6, "54800"}, {7, "1826"}, {8, "兼職"}});
        setCells(BasicArray::包吃費, {{1, "4800"}, {2, "160"}});
        for (int i : {0, 2, 3, 5})
            tick(shell->基本勾選->at(i));

        window->basic->基本完成->press();
        runTimers();
        Equipment* equipment = window->equipment.get();
        equipment->設備功能->press();
        runTimers();
        pick(equipment->清單[0], 1);
        pick(equipment->清單[6], 1);
        // Only the quantity is set; the row's total must follow by itself, 1200 × 3 = 3600, as the
        // saved line shows.
        window->document.setCell(6, 0, CostColumn::Quantity, QStringLiteral("3"));
        Shell::switchOn(shell->設備合計);

        Materials* materials = window->materials.get();
        materials->增加原材料->press();
        runTimers();
        materials->材料功能->press();
        runTimers();
        pick(materials->材料清單, 1);
        pick(materials->商品清單, 1);
        tick(shell->商品勾選->at(0)); // the goods row is left out of the totals

        // Entry 3 is the one saved as "3年"; the months stay unchosen and are saved as a bare "月".
        window->summary->回收期限(0)->setListIndex(3);
        runTimers();
    }

    // Everything the window shows of the analysis: cells, include boxes, rows, totals, summary.
    QStringList shown() const
    {
        QStringList out;
        const auto cells = [&](const char* name, ControlArray<Label>* a) {
            // The template element is no cell of the analysis, so it is left out.
            for (const auto& [i, l] : a->elements())
                if (i != ControlArray<Label>::kTemplateIndex)
                    out << QStringLiteral("%1(%2)=%3").arg(name).arg(i).arg(l->caption());
        };
        const auto boxes = [&](const char* name, ControlArray<CheckBox>* a, int count) {
            for (int i = 0; i < count; ++i)
                out << QStringLiteral("%1(%2)=%3").arg(name).arg(i).arg(a->at(i)->value());
        };
        cells("基本租金", shell->基本租金);
        cells("使用電費", shell->使用電費);
        cells("使用水費", shell->使用水費);
        cells("員工費用", shell->員工費用);
        cells("包吃費", shell->包吃費);
        cells("包住費", shell->包住費);
        cells("住宿開銷", shell->住宿開銷);
        boxes("基本勾選", shell->基本勾選, 9);
        for (int k = 0; k < 10; ++k) {
            const Shell::EquipmentRows& r = shell->設備列[k];
            for (auto* a : {r.名稱, r.金額, r.數量, r.共計, r.備註})
                cells("設備", a);
            // The number of boxes read is the group's own row count, so a lost or extra row
            // changes the snapshot's length too.
            boxes("設備勾選", r.勾選, shell->設備明細筆數[k]);
        }
        for (auto* a :
             {shell->材料名稱, shell->材料金額, shell->材料數量, shell->材料共計, shell->材料備註, shell->商品名稱,
              shell->商品金額, shell->商品數量, shell->商品共計, shell->商品售價, shell->商品利潤, shell->商品備註})
            cells("料", a);
        boxes("材料勾選", shell->材料勾選, shell->材料明細筆數);
        boxes("商品勾選", shell->商品勾選, shell->商品明細筆數);
        cells("基本共計", shell->基本共計);
        cells("總結說明", shell->總結說明);
        cells("成本總計", &window->summary->成本總計);
        out << shell->預估金額->textValue() << shell->回收期限->at(0)->textValue()
            << shell->回收期限->at(1)->textValue();
        return out;
    }
};

TEST_F(RoundTrip, ASavedAnalysisComesBackWholeInANewWindow)
{
    openWindow();
    buildAnalysis();
    const QStringList before = shown();
    // Guards against two empty snapshots comparing equal. The total counts ticked rows only: 15000
    // + 50000 + 3000 + 50000 basic, 1500 + 3600 equipment and 500 materials make 123600; the
    // 30000, the meals and the goods row stay out.
    ASSERT_TRUE(before.contains(QStringLiteral("成本總計(0)=共計投資金額 123600"))) << before.join(u'|').toStdString();

    openSaveWindow();
    saveUnder(QStringLiteral("早餐店"));
    EXPECT_EQ(messages.texts.last(), QStringLiteral("完成 [ 早餐店 ] 成本資料儲存"));
    // The whole file is compared, so line order and field order count: the goods line has the
    // total 80 before the price 15, unlike the catalogue. The last field of each cost line holds
    // its tick, and the 場地 line ends with three.
    EXPECT_EQ(recordBytes(), recordLines({
                                 "早餐店,基本_場地,店面,15000,500,30000,50000,中山路1號,近捷運,1,0,1",
                                 "早餐店,基本_電費,3000,100,冷氣,1",
                                 "早餐店,基本_員工,25000,2,50000,54800,1826,兼職,1",
                                 "早餐店,基本_包吃,80,4800,160,,0",
                                 "早餐店,設備_工具,電鑽,1500,1,1500,二手,1",
                                 "早餐店,設備_照明,LED,1200,3,3600,,1",
                                 "早餐店,原料_材料,麵粉,50,10,500,中筋,1",
                                 "早餐店,原料_商品,豆漿,8,10,80,15,70,大杯,0",
                                 "早餐店,回收期限,500000,3年,月",
                             }));

    reopenWindow();
    loadFromStartScreen(QStringLiteral("早餐店"));
    EXPECT_EQ(shown(), before);
}

} // namespace
