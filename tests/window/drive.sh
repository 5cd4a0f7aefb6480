#!/usr/bin/env bash
# Runs inside xvfb-run: drives the program with xdotool.
set -euo pipefail
exe="$1"
work="$2"
shots="$3"
marker="$work/已經同意使用條約.txt"

"$exe" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

find_window() {  # waits for a window whose name matches
  for _ in $(seq 1 100); do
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
echo "window check passed"
