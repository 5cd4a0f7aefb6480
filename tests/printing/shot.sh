#!/usr/bin/env bash
# A screenshot of the print panel's preview page for a whole analysis:
#   tests/printing/shot.sh build/normal/app/cost-analyser preview.png
# Starts the program under a virtual display in a fresh folder holding a small catalogue, then
# acts as a user would: a new analysis with an estimate, the saved shop, electricity and water,
# two staff, three equipment rows, two materials and two goods, a payback period of 2 years and
# 6 months; then the print panel with its four blocks ticked and their anchors dragged one under
# the other down the page. The places are the controls' own, in pixels of a 1280 x 1024 screen.
set -euo pipefail
unset QT_QPA_PLATFORM  # the program draws on the virtual display
source "$(dirname "$0")/../support/shot_folder.sh"
printf '%s\r\n' \
  '"房租",1,0,0,"30000","60000","100000","台北市中正路一段一號","02-23456789","0912345678","","","近捷運站"' \
  "\"照明設備\",\"LED燈管\",1200,3,3600,$e7,\"白光\"" \
  "\"照明設備\",\"吸頂燈\",2500,1,2500,$e7,\"客廳用\"" \
  "\"桌椅設備\",\"折疊桌\",1800,4,7200,$e7,\"\"" \
  "\"製造材料\",\"麵粉\",\"50\",\"10\",500,$e7,\"中筋\"" \
  "\"製造材料\",\"砂糖\",\"12.5\",\"3\",38,$e7,\"二砂\"" \
  "\"出售商品\",\"茶葉蛋\",\"6.5\",\"20\",\"10\",130,70,$e5,\"\"" \
  "\"出售商品\",\"豆漿\",\"8\",\"10\",\"15\",80,70,$e5,\"大杯\"" | iconv -f UTF-8 -t CP950 >"$work/成本_資料"

shots="${out%.png}-steps"
cat >"$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
source "$(realpath "$(dirname "$0")/../support/repaint_check.sh")"
"$work/cost-analyser" >"$work/program.log" 2>&1 &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
sleep 2
at() { xdotool mousemove \$1 \$2; sleep 0.2; xdotool click 1; sleep 0.5; }
typed() { at "\$1" "\$2"; xdotool type --delay 60 "\$3"; sleep 0.3; }
# Grabs at (x1, y1), passes (x2, y2) with the left button held, lets go at (x3, y3).
drag() { xdotool mousemove \$1 \$2; sleep 0.2; xdotool mousedown 1; sleep 0.2; xdotool mousemove \$3 \$4; sleep 0.2
         xdotool mousemove \$5 \$6; sleep 0.2; xdotool mouseup 1; sleep 0.5; }
at 102 103                          # 開新分析
typed 134 23 500000                 # the estimate opens the basic frame
at 68 80                            # 場地需求
at 100 172                          # the saved shop
at 277 97; at 149 112; at 277 111   # include rent, deposit and fee
at 68 180                           # 水電費設定
at 46 203; typed 160 202 3000       # 每月繳電費
at 46 260; typed 160 259 600        # 每月繳水費
at 204 181                          # 確定
at 279 192; at 279 206              # include electricity and water
at 64 231; at 110 232               # 招聘人員, 需要工作人員
typed 118 252 28000; typed 240 252 2
at 256 282                          # 確定
at 279 280                          # include the staff
expect_as_repainted basic "$shots"
at 256 59                           # 完成設定: the equipment frame
at 264 24; at 150 44; sleep 0.5     # 增加設備, 照明設備
at 100 92; at 100 124; at 100 137   # 折疊桌, 吸頂燈, LED燈管
at 28 32; sleep 0.5                 # 關閉增加
at 348 24; sleep 0.5                # 增加原材料 費用
at 272 171; sleep 1                 # 增加資料
at 100 231; at 100 244              # 砂糖, 麵粉
at 100 277; at 100 290              # 豆漿, 茶葉蛋
at 28 177; sleep 0.5                # 關閉增加
expect_as_repainted materials "$shots"
at 430 348; xdotool key Down Down Return; sleep 0.5                     # 2年
at 483 348; xdotool key Down Down Down Down Down Down Return; sleep 0.5  # 6月
at 1240 92; sleep 1                 # 列印: the panel opens on an A4 portrait page
expect_as_repainted panel "$shots"
at 20 134; at 20 150; at 20 166; at 20 182   # the four blocks
drag 372 36 330 36 260 36           # block 1 to (240, 240) on the page
drag 324 36 300 200 260 420         # block 2 to (240, 6000)
drag 324 132 300 300 260 620        # block 3 to (240, 9000)
drag 324 236 300 500 260 980        # block 4 to (240, 14400)
xdotool mousemove 900 500; sleep 0.5   # over the page: the strip slides up
kill -0 \$pid || { echo "the program ended" >&2; exit 1; }
import -window root "$out"
expect_as_repainted preview "$shots"
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/drive.sh"
# The page's area must hold the sheet's black text and rules, not a blank page.
dark=$(convert "$out" -crop 760x960+250+20 -threshold 50% -negate -format '%[fx:mean*w*h]' info:)
[ "${dark%.*}" -gt 5000 ] || { echo "the preview page looks empty ($dark dark pixels)" >&2; exit 1; }
echo "screenshot written to $out"
