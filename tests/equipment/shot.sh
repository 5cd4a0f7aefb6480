#!/usr/bin/env bash
# A screenshot of the equipment frame with the catalogue area open and rows in three categories:
#   tests/equipment/shot.sh build/dev/tests/equipment/equipment_frame_show shot.png
# Starts the frame viewer under a virtual display in a fresh folder holding a small catalogue,
# then clicks as a user would: a new analysis, "增加設備", and five list lines.
set -euo pipefail
viewer="$(realpath "$1")"
out="$(realpath -m "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '"已經同意使用條約"\r\n' >"$work/已經同意使用條約.txt"
e='"","","","","","",""'
printf '%s\r\n' \
  '"房租","店面","30000","1","2","3","4","5","6","7","8","9","10"' \
  "\"工具用品\",\"電鑽\",1500,1,1500,$e,\"二手\"" \
  "\"工具用品\",\"梯子\",800,2,1600,$e,\"鋁製\"" \
  "\"照明設備\",\"吸頂燈\",1200,4,4800,$e,\"LED\"" \
  "\"照明設備\",\"招牌燈\",2500,1,2500,$e,\"\"" \
  "\"製造材料\",\"麵粉\",\"50\",\"10\",500,$e,\"\"" \
  "\"電器用品\",\"電鍋\",1200,2,2400,$e,\"二手\"" \
  "\"電器用品\",\"冰箱\",18000,1,18000,$e,\"雙門\"" \
  "\"電器用品\",\"微波爐\",3200,1,3200,$e,\"\"" | iconv -f UTF-8 -t CP950 >"$work/成本_資料"

cat >"$work/drive.sh" <<DRIVE
#!/usr/bin/env bash
set -euo pipefail
"$viewer" "$work" >"$work/viewer.log" 2>&1 &
pid=\$!
trap 'kill \$pid 2>/dev/null || true' EXIT
sleep 2
click() { xdotool mousemove \$1 \$2; sleep 0.2; xdotool click 1; sleep 0.5; }
click 100 100   # 開新分析
click 264 24    # 增加設備
sleep 1
click 100 93    # tools: 梯子
click 100 107   # tools: 電鑽
click 100 133   # appliances: 微波爐
click 100 147   # appliances: 冰箱
click 100 209   # lighting: 吸頂燈
sleep 1
import -window root "$out"
DRIVE
chmod +x "$work/drive.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/drive.sh"
echo "screenshot written to $out"
