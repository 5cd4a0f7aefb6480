#!/usr/bin/env bash
# The whole road of a saved analysis, as a user takes it, on the real program under a virtual
# display: an analysis built, saved under a name, the program closed and started again, the
# analysis loaded from the start screen; then an overwrite from the loaded window must write the
# very same lines, so the loaded window shows what was saved.
#   tests/records/road.sh build/normal/app/cost-analyser OUTDIR
# OUTDIR gets the program's folder and the screenshots (saved.png, loaded.png).
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  program="$(realpath "$1")"
  out="$(realpath -m "$2")"
  rm -rf "$out"
  mkdir -p "$out/run"
  cp "$program" "$out/run/cost-analyser"
  printf '"已經同意使用條約"\r\n' | iconv -f UTF-8 -t CP950 >"$out/run/已經同意使用條約.txt"
  unset QT_QPA_PLATFORM  # the program draws on the virtual display
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$out"
fi

out="$2"
run="$out/run"
source "$(dirname "$0")/../support/repaint_check.sh"
records="$run/成本分析_資料"
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

start_program() {
  (cd "$run" && exec ./cost-analyser >>"$out/program.log" 2>&1) &
  pid=$!
  for _ in $(seq 1 100); do
    xdotool search --name "開店成本分析" >/dev/null 2>&1 && { sleep 1; return 0; }
    sleep 0.1
  done
  echo "the main window did not appear" >&2
  exit 1
}
at() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click 1; sleep 0.35; }
typed() { at "$1" "$2"; xdotool type --delay 60 "$3"; sleep 0.3; }
# The completion message takes the keyboard; Return presses its OK.
close_message() {
  sleep 0.8
  box=$(xdotool search --name "開店成本分析" 2>/dev/null | tail -n 1 || true)
  if [ -n "$box" ]; then xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box" || true; fi
  xdotool key Return
  sleep 0.8
}
expect_lines() {
  iconv -f CP950 -t UTF-8 "$records" | tr -d '\r' >"$out/records.txt"
  printf '%s\n' \
    '"早餐店","基本_場地","店面","12000","400","","","","","1","0","0"' \
    '"早餐店","設備_照明","LED","1200","3","3600","","1","","","",""' \
    '"早餐店","回收期限","50000","1年","月","","","","","","",""' >"$out/expected.txt"
  diff "$out/expected.txt" "$out/records.txt" >&2 || { echo "$1: the record file is not as expected" >&2; exit 1; }
}

start_program
# A first analysis; the places are the controls' own, in pixels of the window, which fills the
# screen from its top left.
at 102 103                       # 開新分析
typed 134 23 50000               # the estimate opens the basic frame
at 68 80                         # 場地需求
at 46 120; at 126 120; at 83 233 # a shop, rented, paid by the month
typed 208 233 12000
at 204 82                        # confirm: the premises are saved and listed
sleep 0.5
at 160 171                       # choose them: the rent table
at 277 97                        # the rent counts
at 256 59                        # 完成設定: the equipment frame
at 264 24                        # 增加設備
at 150 44                        # 照明設備
typed 484 40 LED; typed 560 40 1200; typed 612 40 1
at 740 16                        # 儲存
sleep 0.5
at 192 92                        # the new entry goes into the lighting table
at 585 116                       # its quantity opens the keypad
at 636 195; at 662 170           # 3, confirm
at 752 284; xdotool key Down Return; sleep 1   # 回本期限 1年
import -window root "$out/built.png"
expect_as_repainted built "$out"

at 1066 284                      # 儲存檔案: the save window asks for a name
xdotool type --delay 100 "早餐店"; sleep 0.3
import -window root "$out/naming.png"
expect_as_repainted naming "$out"
# Tab runs through 取消, 存檔 and back to the name box only, and Return in the name box saves as
# 存檔 does.
xdotool key Tab; sleep 0.2; xdotool key Tab; sleep 0.2; xdotool key Tab; sleep 0.3
expect_as_repainted tabbed "$out"
xdotool key Return
close_message
expect_lines "after the save"
expect_as_repainted saved "$out"

at 1243 35                       # 離開: the program ends without a question
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program did not end" >&2; exit 1; fi
pid=""

start_program
at 220 100                       # 讀取舊檔: the saved analyses are listed
import -window root "$out/listed.png"
expect_as_repainted listed "$out"
at 63 159                        # its name: the analysis is loaded
sleep 1
import -window root "$out/loaded.png"
colours=$(convert "$out/loaded.png" -format '%k' info:)
[ "$colours" -gt 20 ] || { echo "the loaded window looks blank" >&2; exit 1; }
expect_as_repainted loaded "$out"

cp "$records" "$out/saved.dat"
at 728 231                       # 儲存檔案 of the loaded window: the three choices
at 514 482                       # 覆蓋
close_message
cmp "$out/saved.dat" "$records" || { echo "the overwrite from the loaded window wrote other lines" >&2; exit 1; }
expect_lines "after the overwrite"
expect_as_repainted overwritten "$out"
echo "records road passed"
