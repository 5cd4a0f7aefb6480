#pragma once

#include "PanelFixture.h"
#include "StartWindow.h"

// A whole analysis in the window, as a loaded one stands: the premises, utilities and staff
// cells with their include boxes, equipment rows in two categories, materials and goods rows,
// the estimate and the payback period; the totals timers then publish every total.
class PanelFullAnalysis : public PanelFixture {
protected:
    void fillAnalysis()
    {
        Image* start = window->start->讀檔方式(0);
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);

        shell->房租表格->show();
        window->document.setBasicTableShown(BasicTable::Premises, true);
        setCells(BasicArray::基本租金, {"店面", "30000", "1000", "60000", "100000", "台北市中正路一段一號", "近捷運站",
                                        "02-23456789", "0912345678"});
        for (int k = 0; k <= 8; ++k)
            shell->基本勾選->at(k)->setValue(1);
        shell->水電表格->show();
        window->document.setBasicTableShown(BasicTable::Utilities, true);
        setCells(BasicArray::使用電費, {"電費", "3000", "100", "夏季較高"});
        setCells(BasicArray::使用水費, {"水費", "600", "20", "二個月一期"});
        shell->員工表格->show();
        window->document.setBasicTableShown(BasicTable::Staff, true);
        setCells(BasicArray::員工費用, {"員工", "28000", "2", "56000", "80", "", "56000", "1866", "兼職一名"});
        setCells(BasicArray::包吃費, {"", "4800", "160", "午晚餐"});
        setCells(BasicArray::包住費, {"", "9000", "300", "宿舍"});
        setCells(BasicArray::住宿開銷, {"", "1500", "50", "水電瓦斯"});
        Shell::switchOn(shell->基本總計算);

        addEquipment(6, 0, {"LED燈管", "1200", "3", "", "白光"});
        addEquipment(6, 1, {"吸頂燈", "2500", "1", "", "客廳用"});
        addEquipment(3, 0, {"折疊桌", "1800", "4", "", ""});
        Shell::call(shell->表格排列);

        addRow(0, 0, {"麵粉", "50", "10"}, "中筋");
        addRow(0, 1, {"砂糖", "12.5", "3"}, "二砂");
        addRow(1, 0, {"茶葉蛋", "6.5", "20", "10"}, "");
        addRow(1, 1, {"豆漿", "8", "10", "15"}, "大杯");
        Shell::call(shell->表格排列二);

        shell->預估金額->setTextValue("500000");
        shell->回收期限->at(0)->setTextValue("2年");
        shell->回收期限->at(1)->setTextValue("6月");
        window->document.setPayback("2年", "6月"); // as the boxes' choice tells it
        runTimers();
    }

    // The basic cells are the analysis's; the window shows them.
    void setCells(BasicArray array, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            window->document.setBasicCell(array, i, texts[i]);
    }
    // Row `row` of category k, the next one the document takes.
    void addEquipment(int k, int row, const QStringList& cells)
    {
        CostRow r;
        r.name = cells[0];
        r.price = cells[1];
        r.quantity = cells[2];
        r.remark = cells[4];
        r.included = true;
        EXPECT_EQ(window->document.addRow(k, r), row);
        shell->設備說明->at(k)->show(); // the category's table stands, so its totals count
    }
    // Table 0 the materials (name, amount, quantity), table 1 the goods (name, purchase price,
    // quantity, selling price).
    void addRow(int table, int row, const QStringList& cells, const QString& note)
    {
        CostRow r;
        r.name = cells[0];
        r.price = cells[1];
        r.quantity = cells[2];
        if (table == 1)
            r.salePrice = cells[3];
        r.remark = note;
        r.included = true;
        EXPECT_EQ(window->document.addRow(table == 0 ? kMaterialsTable : kGoodsTable, r), row);
        shell->materials.開頭說明->at(table == 0 ? 10 : 20)->show();
    }
    // The anchors one under the other down an A4 portrait page, so no block overlaps the next:
    // block 1 at (240, 240), block 2 at (240, 6000), block 3 at (240, 9000), block 4 at (240, 14400).
    void spreadBlocks()
    {
        const QPoint to[4] = {{16, 16}, {16, 400}, {16, 600}, {16, 960}};
        for (int k = 0; k < 4; ++k) {
            Image* a = panel->列印位置(k);
            drag(k, QPoint(0, 0), to[k] - a->geometry().topLeft());
        }
    }
    // Ticks the four blocks.
    void tickBlocks()
    {
        for (int k = 1; k <= 4; ++k)
            tick(panel->列印勾選(k));
    }
};
