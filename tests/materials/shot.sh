#!/usr/bin/env bash
# A screenshot of the materials frame with its catalogue area open and rows in both tables:
#   tests/materials/shot.sh build/dev/app/cost-analyser shot.png
# Starts the program under a virtual display in a fresh folder holding a small catalogue, then
# clicks as a user would: a new analysis, an estimate, "完成設定", "增加原材料 費用", "增加資料",
# five list lines and the goods option.
set -euo pipefail
unset QT_QPA_PLATFORM  # the program draws on the virtual display
source "$(dirname "$0")/../support/shot_folder.sh"
printf '%s\r\n' \
  '"房租","店面","30000","1","2","3","4","5","6","7","8","9","10"' \
  "\"工具用品\",\"電鑽\",1500,1,1500,$e7,\"二手\"" \
  "\"製造材料\",\"麵粉\",\"50\",\"10\",500,$e7,\"中筋\"" \
  "\"出售商品\",\"汽水\",\"12\",\"3\",\"10\",36,-6,$e5,\"促銷虧本\"" \
  "\"製造材料\",\"砂糖\",\"12.5\",\"3\",38,$e7,\"二砂\"" \
  "\"出售商品\",\"茶葉蛋\",\"6.5\",\"20\",\"10\",130,70,$e5,\"\"" \
  "\"製造材料\",\"雞蛋\",\"4\",\"30\",120,$e7,\"\"" \
  "\"出售商品\",\"豆漿\",\"8\",\"10\",\"15\",80,70,$e5,\"大杯\"" | iconv -f UTF-8 -t CP950 >"$work/成本_資料"

shots="${out%.png}-steps"
cat >"$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
source "$(realpath "$(dirname "$0")/../support/repaint_check.sh")"
unset QT_QPA_PLATFORM  # the program draws on the virtual display
"$work/cost-analyser" >"$work/program.log" 2>&1 &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
sleep 2
at() { xdotool mousemove \$1 \$2; sleep 0.2; xdotool click 1; sleep 0.5; }
at 102 103                   # 開新分析
at 134 23; xdotool type --delay 60 50000; sleep 0.3   # the estimate opens the basic frame
at 256 59                    # 完成設定: the equipment frame
at 348 24                    # 增加原材料 費用: the materials frame
at 272 129                   # 增加資料: the catalogue area and its lists
sleep 1
expect_as_repainted catalogue "$shots"
at 100 189                   # raw materials: 雞蛋
at 100 202                   # raw materials: 砂糖
at 100 215                   # raw materials: 麵粉
at 100 249                   # goods: 豆漿
at 100 275                   # goods: 汽水
expect_as_repainted rows "$shots"
at 96 149                    # 出售商品: the goods add window
sleep 1
kill -0 \$pid || { echo "the program ended" >&2; exit 1; }
import -window root "$out"
expect_as_repainted materials "$shots"
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/drive.sh"
colours=$(convert "$out" -format '%k' info:)
[ "$colours" -gt 20 ] || { echo "the materials frame looks blank" >&2; exit 1; }
echo "screenshot written to $out"
