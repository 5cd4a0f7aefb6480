# Sourced by the window scripts, inside the virtual display. expect_as_repainted NAME DIR takes
# the screen as it stands (the X framebuffer), makes the main window paint itself whole (one
# pixel wider and back: an expose alone only copies the toolkit's back buffer) and takes the
# screen again. Any pixel that differs fails, but for a text caret's blink; the message names each
# differing box in screen pixels (WxH+X+Y) and DIR keeps NAME.screen.png, NAME.repainted.png and
# NAME.diff.png.

# The main window is the largest shown window of the program.
main_window_id() {
  local id best="" area best_area=0
  for id in $(xdotool search --onlyvisible --name "開店成本分析" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    area=$((WIDTH * HEIGHT))
    if [ "$area" -gt "$best_area" ]; then best="$id"; best_area=$area; fi
  done
  [ -n "$best" ] || { echo "no main window is shown" >&2; return 1; }
  echo "$best"
}

# Resizes the main window to W x H (no window manager: the program sees it at once).
resize_main_window() {
  local id
  id=$(main_window_id) || return 1
  xdotool windowsize "$id" "$1" "$2"
  sleep 0.8
}

expect_as_repainted() {
  local name="$1" dir="$2" id WIDTH HEIGHT X Y SCREEN
  mkdir -p "$dir"
  id=$(main_window_id) || return 1
  sleep 0.4
  import -window root "$dir/$name.screen.png"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool windowsize "$id" $((WIDTH + 1)) "$HEIGHT"
  sleep 0.4
  xdotool windowsize "$id" "$WIDTH" "$HEIGHT"
  sleep 0.8
  import -window root "$dir/$name.repainted.png"
  convert "$dir/$name.screen.png" "$dir/$name.repainted.png" -compose difference -composite \
    -colorspace gray -threshold 0 "$dir/$name.diff.png"
  # Each run of differing pixels, as WxH+X+Y; the black background (unchanged) is left out.
  local boxes
  boxes=$(convert "$dir/$name.diff.png" -define connected-components:verbose=true \
    -connected-components 8 null: 2>/dev/null | awk '/gray\(255\)|#FFFFFF|white/ {print $2}')
  local box w h stale=""
  for box in $boxes; do
    w=${box%%x*}
    h=${box#*x}
    h=${h%%+*}
    # A caret is a line one or two pixels wide and a text line high.
    if [ "$w" -le 2 ] && [ "$h" -le 30 ]; then continue; fi
    stale="$stale $box"
  done
  if [ -n "$stale" ]; then
    echo "$name: the screen differs from a full repaint in$stale (kept in $dir/$name.*.png)" >&2
    return 1
  fi
  rm -f "$dir/$name.repainted.png" "$dir/$name.diff.png"
}
