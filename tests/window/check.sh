#!/usr/bin/env bash
# Starts the real program under a virtual display in a fresh folder, accepts the usage statement
# as a user would, and checks that the marker is written and the main window is not blank.
set -euo pipefail
program="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
cp "$program" "$work/"
exe="$work/$(basename "$program")"
shots="$work/shots"
mkdir -p "$shots"

unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$(dirname "$0")/drive.sh" "$exe" "$work" "$shots"
