#!/usr/bin/env bash
# The program's messages on the real window under a virtual display, which has no printer:
# printing says that no printer is available and leaves the print panel open, and the message
# after a save under a 3000-character name fits the screen while the file keeps the name whole.
#   tests/window/messages.sh build/normal/app/cost-analyser OUTDIR
# OUTDIR gets the program's folder and the screenshots (no_printer.png, long_name.png).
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
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
(cd "$run" && exec ./cost-analyser >>"$out/program.log" 2>&1) &
pid=$!
for _ in $(seq 1 100); do
  xdotool search --name "開店成本分析" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
main=$(xdotool search --name "開店成本分析" | head -n 1)

at() { xdotool mousemove "$1" "$2"; sleep 0.15; xdotool click 1; sleep 0.35; }
# The message box: the one window named as the program besides the main window.
message_box() {
  for _ in $(seq 1 30); do
    box=$(xdotool search --name "開店成本分析" 2>/dev/null | grep -v "^$main$" | tail -n 1 || true)
    [ -n "$box" ] && { echo "$box"; return 0; }
    sleep 0.1
  done
  echo "$1: no message box appeared" >&2
  return 1
}
# The box lies wholly on the 1280 x 1024 screen and is no higher than `max` pixels.
fits_screen() {
  local what="$1" box="$2" max="$3"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  echo "$what: box at $X,$Y, $WIDTH x $HEIGHT"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] &&
    [ "$HEIGHT" -le "$max" ] || { echo "$what: the message box does not fit the screen" >&2; exit 1; }
}
close_box() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1" || true
  xdotool key Return
  sleep 0.6
  if xdotool search --name "開店成本分析" 2>/dev/null | grep -qx "$1"; then
    echo "the message box did not close on Return" >&2
    exit 1
  fi
}
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }

at 102 103                       # 開新分析
at 1240 92; sleep 1              # 列印: the panel opens
at 20 182                        # 總計費用, so the sheet has something to print
at 46 54                         # 確定列印
box=$(message_box "printing without a printer")
import -window root "$out/no_printer.png"
fits_screen "no printer" "$box" 200
close_box "$box"
# The panel stays open over the window: its blue beside the page, its strip at the left.
[ "$(pixel 150 600)" = "#8EABFF" ] || { echo "the print panel did not stay open" >&2; exit 1; }
at 46 86; sleep 0.5              # 取消列印

name="start$(printf 'x%.0s' $(seq 1 2990))final"
at 710 21; sleep 0.5             # 儲存檔案: the save window asks for a name
at 640 535
xdotool type --delay 2 "$name"; sleep 0.5
at 748 481                       # 存檔
box=$(message_box "saving under a long name")
import -window root "$out/long_name.png"
fits_screen "long name" "$box" 200
close_box "$box"
saved=$(iconv -f CP950 -t UTF-8 "$run/成本分析_資料" | head -n 1 | cut -d '"' -f 2)
[ "$saved" = "$name" ] || { echo "the record file does not hold the whole name (${#saved} characters)" >&2; exit 1; }
echo "messages window check passed"
