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
        setCaptions(shell->基本租金, {"店面", "30000", "1000", "60000", "100000", "台北市中正路一段一號", "近捷運站",
                                      "02-23456789", "0912345678"});
        for (int k = 0; k <= 8; ++k)
            shell->基本勾選->at(k)->setValue(1);
        shell->水電表格->show();
        setCaptions(shell->使用電費, {"電費", "3000", "100", "夏季較高"});
        setCaptions(shell->使用水費, {"水費", "600", "20", "二個月一期"});
        shell->員工表格->show();
        setCaptions(shell->員工費用, {"員工", "28000", "2", "56000", "80", "", "56000", "1866", "兼職一名"});
        setCaptions(shell->包吃費, {"", "4800", "160", "午晚餐"});
        setCaptions(shell->包住費, {"", "9000", "300", "宿舍"});
        setCaptions(shell->住宿開銷, {"", "1500", "50", "水電瓦斯"});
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
        runTimers();
    }

    static void setCaptions(ControlArray<Label>* cells, const QStringList& captions)
    {
        for (int i = 0; i < captions.size(); ++i)
            if (Label* cell = cells->at(i))
                cell->setCaption(captions[i]);
    }
    void addEquipment(int k, int row, const QStringList& cells)
    {
        shell->設備列建立(k, row);
        const Shell::EquipmentRows& r = shell->設備列[k];
        ControlArray<Label>* columns[] = {r.名稱, r.金額, r.數量, r.共計, r.備註};
        for (int c = 0; c < 5; ++c)
            columns[c]->at(row)->setCaption(cells[c]);
        r.勾選->at(row)->setValue(1);
        shell->設備明細筆數[k] = std::max(shell->設備明細筆數[k], row + 1);
        shell->設備說明->at(k)->show(); // the category's table stands, so its totals count
    }
    // Table 0 the materials (name, amount, quantity), table 1 the goods (name, purchase price,
    // quantity, selling price).
    void addRow(int table, int row, const QStringList& cells, const QString& note)
    {
        shell->材料列建立(table, row);
        if (table == 0) {
            shell->材料名稱->at(row)->setCaption(cells[0]);
            shell->材料金額->at(row)->setCaption(cells[1]);
            shell->材料數量->at(row)->setCaption(cells[2]);
            shell->材料備註->at(row)->setCaption(note);
            shell->材料勾選->at(row)->setValue(1);
            shell->材料明細筆數 = std::max(shell->材料明細筆數, row + 1);
            shell->materials.開頭說明->at(10)->show();
        } else {
            shell->商品名稱->at(row)->setCaption(cells[0]);
            shell->商品金額->at(row)->setCaption(cells[1]);
            shell->商品數量->at(row)->setCaption(cells[2]);
            shell->商品售價->at(row)->setCaption(cells[3]);
            shell->商品備註->at(row)->setCaption(note);
            shell->商品勾選->at(row)->setValue(1);
            shell->商品明細筆數 = std::max(shell->商品明細筆數, row + 1);
            shell->materials.開頭說明->at(20)->show();
        }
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
