#!/usr/bin/env bash
# The program started where there is no display, as from a terminal without a desktop: it must
# say what it needs and end with status 1, not abort with a core dump.
#   tests/app/no_display.sh build/normal/app/cost-analyser
set -uo pipefail
program="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
for display in "" ":987"; do
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$out" 2>&1 </dev/null
  else
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$out" 2>&1 </dev/null
  fi
  status=$?
  [ "$status" -eq 1 ] || { echo "display '$display': status $status, not 1" >&2; cat "$out" >&2; exit 1; }
  grep -q "no display to open the window on" "$out" && grep -q "xvfb-run -a" "$out" ||
    { echo "display '$display': the message does not say what is needed" >&2; cat "$out" >&2; exit 1; }
done
echo "no display: message and status 1"
