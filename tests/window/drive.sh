#!/usr/bin/env bash
# Runs inside xvfb-run: drives the program with xdotool.
set -euo pipefail
exe="$1"
work="$2"
shots="$3"
marker="$work/已經同意使用條約.txt"
source "$(dirname "$0")/../support/repaint_check.sh"

"$exe" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window() {  # waits for a window whose name matches
  for _ in $(seq 1 300); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "no window named $1" >&2
  return 1
}

click_at() {  # window-relative pixel position
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}

dialog=$(find_window "開店成本分析")
sleep 1
import -window root "$shots/consent.png"
[ ! -e "$marker" ] || { echo "marker exists before agreement" >&2; exit 1; }

# The options and buttons, in pixels of the dialog (twips / 15).
click_at "$dialog" 40 512    # 同意以上要求
click_at "$dialog" 656 512   # 確定
sleep 1
# The thank-you box takes the keyboard; Return presses its OK.
box=$(xdotool search --name "開店成本分析" 2>/dev/null | grep -v "^$dialog$" | tail -n 1 || true)
import -window root "$shots/thanks.png"
if [ -n "$box" ]; then xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box" || true; fi
xdotool key Return
sleep 1.5

[ -e "$marker" ] || { echo "the marker was not written" >&2; exit 1; }
head -c 40 "$marker" | iconv -f CP950 -t UTF-8 | grep -q '已經同意使用條約' || { echo "marker does not start right" >&2; exit 1; }
kill -0 $pid || { echo "the program ended" >&2; exit 1; }

import -window root "$shots/main.png"
colours=$(convert "$shots/main.png" -format '%k' info:)
echo "main window screenshot: $colours colours"
[ "$colours" -gt 20 ] || { echo "the main window looks blank" >&2; exit 1; }
expect_as_repainted start "$shots"

# A first analysis, as a user makes it; the places are the controls' own, in pixels of the
# window, which fills the screen from its top left.
at() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click 1; sleep 0.35; }
typed() { at "$1" "$2"; xdotool type --delay 60 "$3"; sleep 0.3; }
at 102 103                       # 開新分析
typed 134 23 50000               # the estimate opens the basic frame
expect_as_repainted estimate "$shots"
at 68 80                         # 場地需求
at 46 120; at 126 120; at 83 233 # a shop, rented, paid by the month
typed 208 233 15000
expect_as_repainted premises "$shots"
at 204 82                        # confirm: the premises are saved and listed
sleep 0.5
expect_as_repainted premises-saved "$shots"
at 160 171                       # choose them: the rent table
at 123 98                        # the monthly rent opens the keypad
expect_as_repainted keypad "$shots"
at 99 181; at 127 181; at 99 207; at 99 207; at 99 207; at 181 156   # 1 2 0 0 0, confirm
at 277 97                        # the rent counts
expect_as_repainted rent "$shots"
at 256 59                        # 完成設定: the equipment frame
expect_as_repainted set-up "$shots"
at 264 24                        # 增加設備
at 150 44                        # 照明設備
typed 484 40 LED; typed 560 40 1200; typed 612 40 1
expect_as_repainted new-entry "$shots"
at 740 16                        # 儲存
sleep 0.5
at 192 92                        # the new entry goes into the lighting table
expect_as_repainted lighting-row "$shots"
at 585 116                       # its quantity opens the keypad
at 636 195; at 662 170           # 3, confirm
at 752 284; xdotool key Down Return; sleep 1   # 回本期限 1年
import -window root "$shots/road.png"
expect_as_repainted road "$shots"

# A smaller window and back: the frames stay reachable and nothing of the larger one stays.
resize_main_window 900 600
expect_as_repainted small "$shots"
xdotool mousemove 300 300; sleep 0.2
xdotool click 5; sleep 0.3; xdotool click 5; sleep 0.3   # the wheel over the work area
expect_as_repainted small-wheeled "$shots"
xdotool mousemove 450 592; sleep 0.2
for _ in 1 2 3 4 5 6; do xdotool click 7; sleep 0.1; done  # sideways, to the right end
expect_as_repainted small-right "$shots"
resize_main_window 1280 1024
expect_as_repainted large-again "$shots"

# The catalogue holds the new lighting entry.
iconv -f CP950 -t UTF-8 "$work/成本_資料" | grep -q '"照明設備","LED",1200,1,1200' ||
  { echo "the lighting entry was not saved" >&2; cat "$work/成本_資料" >&2; exit 1; }

# A second start: the adding frames opened one over the other and the top one closed again.
kill $pid; wait $pid 2>/dev/null || true
"$exe" >>"$work/program.log" 2>&1 &
pid=$!
find_window "開店成本分析" >/dev/null
sleep 1.5
at 102 103                       # 開新分析
typed 134 23 500                 # the estimate opens the basic frame
at 256 59                        # 完成設定: the equipment frame
expect_as_repainted frames-set-up "$shots"
at 264 24                        # 增加設備: its catalogue area
expect_as_repainted frames-equipment "$shots"
at 716 77                        # 增加原材料 費用: the materials frame under it
expect_as_repainted frames-materials "$shots"
at 28 32                         # 關閉 增加 of the equipment catalogue area
expect_as_repainted frames-closed "$shots"
echo "window check passed"
