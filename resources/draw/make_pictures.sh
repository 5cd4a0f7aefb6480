#!/usr/bin/env bash
# Redraws every picture in resources/ with ImageMagick (the "convert" command) and the
# AR PL Mingti2L Big5 font.  The PNG files are committed, so the build never runs this.
#
#   resources/draw/make_pictures.sh            # writes the pictures into resources/
#   resources/draw/make_pictures.sh OUTDIR     # writes them somewhere else
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/..}"
mkdir -p "$out"
IM="${IM:-convert}"
FONT="${FONT:-/usr/share/fonts/truetype/arphic-bsmi00lp/bsmi00lp.ttf}"
[ -r "$FONT" ] || { echo "font not found: $FONT" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Same bytes on every run: no time stamps or comments in the files.
clean=(-strip -define png:exclude-chunks=date,time)

# round_gradient W H RADIUS TOP BOTTOM OUT: a rounded rectangle filled with a vertical gradient,
# transparent outside the corners.
round_gradient() {
  local w=$1 h=$2 r=$3 top=$4 bottom=$5 res=$6
  "$IM" -size "${w}x${h}" "gradient:${top}-${bottom}" \
    \( -size "${w}x${h}" xc:none -fill white -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) $r,$r" \) \
    -alpha off -compose CopyOpacity -composite "$res"
}

# ---------------------------------------------------------------------------------------------
# The exit button: a wooden door, closed (normal look) and opened with a green arrow (hover).
# The door panel is drawn once and reused, bent in perspective, for the open door.

door_panel="$tmp/door_panel.png"          # 38x59, the face of the door
"$IM" -size 59x38 'gradient:#c58a4c-#8f5626' -rotate -90 \
  -fill none -stroke '#7a4620' -strokewidth 1 \
  -draw "path 'M 6,0 C 7,15 5,30 7,58'" \
  -draw "path 'M 13,0 C 12,20 14,38 12,58'" \
  -draw "path 'M 21,0 C 22,18 20,40 22,58'" \
  -draw "path 'M 29,0 C 28,14 30,36 28,58'" \
  -draw "path 'M 34,0 C 35,22 33,44 35,58'" \
  -stroke '#6a3a18' -fill '#a86d36' -draw "rectangle 5,32 32,53" \
  -stroke '#d9a66a' -draw "line 6,53 32,53" -draw "line 32,33 32,53" \
  -stroke '#5c3314' -fill '#f4e3c0' -draw "roundrectangle 3,6 34,25 2,2" \
  -stroke none -font "$FONT" -pointsize 14 -fill '#4a230b' -gravity north \
  -annotate +0+8 '離開' -annotate +0.4+8 '離開' -gravity northwest \
  -stroke '#7a5a10' -fill '#f2cc4a' -draw "circle 32,30 34.5,30" \
  -stroke none -fill '#fff4b0' -draw "point 31,29" \
  -stroke '#4a2a10' -fill none -draw "rectangle 0,0 37,58" \
  PNG32:"$door_panel"

# Frame (outer 12..57 x 3..67) with the door panel inside at 16..53 x 7..65.
door_frame=(-fill '#5b3517' -stroke '#3a1f0b' -strokewidth 1 -draw "rectangle 12,3 57,67"
            -stroke '#7d4d25' -draw "line 13,4 56,4" -draw "line 13,4 13,66"
            -stroke none -fill '#2d1809' -draw "rectangle 15,6 54,66")

"$IM" -size 70x70 xc:none "${door_frame[@]}" \
  "$door_panel" -geometry +16+7 -composite \
  -fill '#00000040' -stroke none -draw "rectangle 16,64 53,65" \
  "${clean[@]}" PNG32:"$out/exit_closed.png"

# Opened inwards: the hinge stays at the left edge, the free edge moves away (narrower, shorter).
open_panel="$tmp/open_panel.png"
"$IM" "$door_panel" -background none -virtual-pixel transparent \
  -define distort:viewport=70x70+0+0 \
  -distort Perspective '0,0 16,7  0,58 16,65  37,0 31,13  37,58 31,59' \
  -fill '#0000002a' -stroke none -draw "polygon 16,7 31,13 31,59 16,65" \
  PNG32:"$open_panel"

"$IM" -size 70x70 xc:none "${door_frame[@]}" \
  \( -size 38x59 'gradient:#fff8d2-#d8f0ff' \) -geometry +16+7 -composite \
  -fill '#8fd070' -stroke none -draw "rectangle 16,56 53,65" \
  -fill '#6fb852' -draw "polygon 16,56 53,52 53,56" \
  -fill '#ffffff' -draw "circle 45,18 49,18" \
  "$open_panel" -composite \
  -stroke '#0b5a1c' -strokewidth 1.5 -fill '#27b443' \
  -draw "polygon 3,32 37,32 37,23 56,37 37,51 37,42 3,42" \
  -stroke none -fill '#8ff0a0' -draw "polygon 5,33.5 38.5,33.5 38.5,26 41,28 41,35 5,35" \
  "${clean[@]}" PNG32:"$out/exit_open.png"

# ---------------------------------------------------------------------------------------------
# The summary bar, 747x29: pale green ground, a dark brown strip across, the caption at the left
# and a frame round the estimate box at x 98..155, y 8..21.

"$IM" -size 747x29 'xc:rgb(212,255,212)' \
  -fill '#4a2a14' -stroke '#2c170a' -strokewidth 1 -draw "roundrectangle 1,2 745,26 5,5" \
  -stroke '#6e4424' -draw "line 5,3 741,3" \
  -stroke '#3a200e' -draw "line 5,25 741,25" \
  -stroke '#c9a160' -fill '#c9a160' -draw "rectangle 95,5 158,24" \
  -stroke '#7a5a28' -fill '#ffffff' -draw "rectangle 97,7 156,22" \
  -stroke none -font "$FONT" -pointsize 14 -fill '#fff0c8' \
  -annotate +6+19.5 '預估投資金額' -annotate +6.4+19.5 '預估投資金額' \
  "${clean[@]}" PNG24:"$out/summary_bar.png"

# ---------------------------------------------------------------------------------------------
# The save button, 93x29: a raised button with a small diskette and the words 儲存檔案.

round_gradient 93 29 5 '#f4f8ff' '#aac2e0' "$tmp/save_base.png"
"$IM" "$tmp/save_base.png" \
  -fill none -stroke '#3d5f8a' -strokewidth 1 -draw "roundrectangle 0.5,0.5 92.5,28.5 5,5" \
  -stroke '#ffffff' -draw "line 4,1.5 88,1.5" \
  -stroke '#23406a' -fill '#3a6aa8' -draw "roundrectangle 5,6 21,22 1.5,1.5" \
  -stroke none -fill '#eef2f8' -draw "rectangle 8,7 18,13" \
  -fill '#9aa8bc' -draw "rectangle 14,8 16,12" \
  -fill '#1e2f48' -draw "rectangle 9,17 17,22" \
  -font "$FONT" -pointsize 14 -fill '#14243c' \
  -annotate +26+19.5 '儲存檔案' -annotate +26.4+19.5 '儲存檔案' \
  "${clean[@]}" PNG32:"$out/save_button.png"

# Pushed in: the gradient turned round, the diskette and the words 1 pixel down and to the right.
round_gradient 93 29 5 '#aac2e0' '#dbe6f4' "$tmp/save_down_base.png"
"$IM" "$tmp/save_down_base.png" \
  -fill none -stroke '#23406a' -strokewidth 1.5 -draw "roundrectangle 0.75,0.75 92.25,28.25 5,5" \
  -stroke '#00000030' -strokewidth 1 -draw "line 3,2 89,2" \
  -stroke '#23406a' -fill '#3a6aa8' -draw "roundrectangle 6,7 22,23 1.5,1.5" \
  -stroke none -fill '#eef2f8' -draw "rectangle 9,8 19,14" \
  -fill '#9aa8bc' -draw "rectangle 15,9 17,13" \
  -fill '#1e2f48' -draw "rectangle 10,18 18,23" \
  -font "$FONT" -pointsize 14 -fill '#14243c' \
  -annotate +27+20.5 '儲存檔案' -annotate +27.4+20.5 '儲存檔案' \
  "${clean[@]}" PNG32:"$out/save_button_down.png"

# Background of the save window, 281x105: a pale blue sheet, lighter at the top, with a white
# highlight under its top edge.
"$IM" -size 281x105 'gradient:#f4f8ff-#c9daf0' \
  -stroke '#ffffff' -strokewidth 1 -draw "line 4,4 276,4" \
  "${clean[@]}" PNG24:"$out/save_window.png"

# ---------------------------------------------------------------------------------------------
# The two buttons of the start window, 240x60, raised and pushed in.
# start_button NAME TEXT TOP BOTTOM BORDER INK ICON-DRAWING...

start_button() {
  local name=$1 text=$2 top=$3 bottom=$4 border=$5 ink=$6
  shift 6
  local icon=("$@")
  # Raised: light at the top, a white highlight inside the top edge, a shadow under it.
  round_gradient 240 60 10 "$top" "$bottom" "$tmp/$name.png"
  "$IM" -size 240x60 xc:none "$tmp/$name.png" -composite \
    -fill none -stroke '#ffffffc0' -strokewidth 2 -draw "roundrectangle 3,3 236,56 8,8" \
    -stroke "$border" -strokewidth 1.5 -draw "roundrectangle 0.75,0.75 239.25,59.25 10,10" \
    \( -size 48x48 xc:none "${icon[@]}" \) -geometry +14+6 -composite \
    -stroke none -font "$FONT" -pointsize 26 -fill "$ink" \
    -annotate +78+40 "$text" -annotate +78.6+40 "$text" \
    "${clean[@]}" PNG32:"$out/$name.png"
  # Pushed in: the gradient turned round and darker, a shadow inside the top and left edges,
  # and the picture and words moved 2 pixels down and to the right.
  round_gradient 240 60 10 "$bottom" "$top" "$tmp/${name}_down.png"
  "$IM" -size 240x60 xc:white -fill black -draw "roundrectangle 4,4 250,70 10,10" -blur 0x2 \
    \( "$tmp/${name}_down.png" -alpha extract \) -compose Multiply -composite \
    -evaluate multiply 0.5 "$tmp/${name}_shade.png"
  "$IM" -size 240x60 xc:none "$tmp/${name}_down.png" -composite \
    -fill '#00000018' -stroke none -draw "roundrectangle 0,0 239,59 10,10" \
    \( -size 240x60 xc:black "$tmp/${name}_shade.png" -alpha off -compose CopyOpacity -composite \) \
    -compose Over -composite \
    -fill none -stroke "$border" -strokewidth 2 -draw "roundrectangle 1,1 238,58 10,10" \
    \( -size 48x48 xc:none "${icon[@]}" \) -geometry +16+8 -composite \
    -stroke none -font "$FONT" -pointsize 26 -fill "$ink" \
    -annotate +80+42 "$text" -annotate +80.6+42 "$text" \
    "${clean[@]}" PNG32:"$out/${name}_down.png"
}

# A clean sheet of paper with a green plus: a new analysis.
new_icon=(-stroke '#5a6470' -strokewidth 1.5 -fill '#ffffff'
          -draw "polygon 8,3 30,3 40,13 40,45 8,45"
          -fill '#dfe4ea' -draw "polygon 30,3 30,13 40,13"
          -stroke '#b8c0ca' -strokewidth 1 -draw "line 13,20 30,20" -draw "line 13,26 34,26"
          -draw "line 13,32 24,32"
          -stroke '#1f7a2e' -strokewidth 1.5 -fill '#2fb84a'
          -draw "polygon 29,30 35,30 35,24 41,24 41,30 47,30 47,36 41,36 41,42 35,42 35,36 29,36")

# A folder with a sheet coming out of it: a saved analysis.
load_icon=(-stroke '#8a6212' -strokewidth 1.5 -fill '#e9b53c'
           -draw "polygon 3,10 17,10 21,15 43,15 43,44 3,44"
           -stroke '#5a6470' -fill '#ffffff' -draw "polygon 10,4 36,4 36,30 10,30"
           -stroke '#b8c0ca' -strokewidth 1 -draw "line 14,11 32,11" -draw "line 14,17 32,17"
           -draw "line 14,23 26,23"
           -stroke '#8a6212' -strokewidth 1.5 -fill '#f7cf62'
           -draw "polygon 3,44 8,22 47,22 43,44"
           -stroke '#1c5aa0' -strokewidth 1.5 -fill '#3a8ee0'
           -draw "polygon 36,46 36,36 31,36 40,27 49,36 44,36 44,46")

start_button start_new '開新分析' '#f3fbe9' '#9fd37f' '#3f7a28' '#1f3b12' "${new_icon[@]}"
start_button start_load '讀取舊檔' '#eaf4fd' '#93bde6' '#2f5f8f' '#112a45' "${load_icon[@]}"

# ---------------------------------------------------------------------------------------------
# Backgrounds of the consent dialog, stretched by the program: outer deep blue to teal, inner
# darker so that white text stays readable.

"$IM" -size 16x256 'gradient:#0e2c7a-#0f8088' "${clean[@]}" PNG24:"$out/consent_outer.png"
"$IM" -size 16x256 'gradient:#07183c-#06383e' "${clean[@]}" PNG24:"$out/consent_inner.png"

# ---------------------------------------------------------------------------------------------
# Background of the start window, 273x410: pale and soft, a faint striped awning at the top,
# a few faint coins and a counter line at the bottom.

awning=()
for ((i = 0; i < 273; i += 26)); do
  awning+=(-fill '#f9d9cf' -draw "rectangle $i,0 $((i + 12)),26"
           -draw "circle $((i + 6)),26 $((i + 6)),32.5"
           -fill '#fffaf2' -draw "rectangle $((i + 13)),0 $((i + 25)),26"
           -draw "circle $((i + 19)),26 $((i + 19)),32.5")
done
"$IM" -size 273x410 'gradient:#fffbf1-#eef8e8' -stroke none "${awning[@]}" \
  -fill '#f3e2c4' -draw "rectangle 0,0 272,3" \
  -fill '#f6ecd2' -stroke '#efe0bd' -strokewidth 2 \
  -draw "circle 40,300 40,314" -draw "circle 232,120 232,131" -draw "circle 222,340 222,350" \
  -draw "circle 30,150 30,158" \
  -stroke none -fill '#e6f0dc' -draw "rectangle 0,380 272,409" \
  -fill '#dce9cf' -draw "rectangle 0,380 272,382" \
  "${clean[@]}" PNG24:"$out/start_window.png"

# ---------------------------------------------------------------------------------------------
# The keypad face, 124x115: a slate-blue field with a bevel, four rows of keys 7 8 9 / 4 5 6 /
# 1 2 3 / 0 . backspace C, and the tall confirm key 確定 on the right. The program draws the lit
# and pressed frames along the key zones, so each cap sits inside its zone with a little room.

face=()
key_cap() {  # X1 Y1 X2 Y2: a raised cap
  local x1=$1 y1=$2 x2=$3 y2=$4
  face+=(-fill '#6c80cf' -stroke '#4a5ba3' -strokewidth 1 -draw "roundrectangle $x1,$y1 $x2,$y2 3,3"
         -stroke '#95a5e4' -draw "line $((x1 + 2)),$((y1 + 1)) $((x2 - 2)),$((y1 + 1))"
         -draw "line $((x1 + 1)),$((y1 + 2)) $((x1 + 1)),$((y2 - 2))"
         -stroke '#52629f' -draw "line $((x1 + 2)),$((y2 - 1)) $((x2 - 2)),$((y2 - 1))"
         -draw "line $((x2 - 1)),$((y1 + 2)) $((x2 - 1)),$((y2 - 2))")
}
outlined() {  # TEXT X Y SIZE FILL RIM [RIM-WIDTH, 0 for none]: a glyph with a dark rim
  if [ "${7:-3}" != 0 ]; then
    face+=(-font "$FONT" -pointsize "$4" -stroke "$6" -strokewidth "${7:-3}" -fill "$6" -annotate "+$2+$3" "$1")
  fi
  face+=(-font "$FONT" -pointsize "$4" -stroke none -fill "$5" -annotate "+$2+$3" "$1")
}

for top in 8 34 60 86; do
  for left in 8 36 64; do key_cap $left $top $((left + 22)) $((top + 21)); done
done
key_cap 91 9 113 81
key_cap 91 86 113 107

digits=(7 8 9 4 5 6 1 2 3 0)
for i in "${!digits[@]}"; do
  outlined "${digits[$i]}" $((14 + 28 * (i % 3))) $((25 + 26 * (i / 3))) 19 white '#1a2352'
done
face+=(-stroke '#1a2352' -strokewidth 1.5 -fill white -draw "circle 47,100.5 50,100.5")
face+=(-stroke '#5a4a00' -strokewidth 1 -fill '#ffd820' -draw "polygon 68,96.5 82,89.5 82,103.5")
outlined C 96 103 19 '#36d848' '#0d3a12'
outlined 確 93 39 19 '#ff9cc8' '#3a1030' 1.5
outlined 確 93.5 39 19 '#ff9cc8' '#3a1030' 0
outlined 定 93 70 19 '#ff9cc8' '#3a1030' 1.5
outlined 定 93.5 70 19 '#ff9cc8' '#3a1030' 0

"$IM" -size 124x115 'xc:rgb(96,113,190)' -fill none -strokewidth 1 \
  -stroke '#c3cdf2' -draw "line 0,0 123,0" -draw "line 0,0 0,114" \
  -stroke '#98a6e0' -draw "line 1,1 122,1" -draw "line 1,1 1,113" \
  -stroke '#1f2a5c' -draw "line 0,114 123,114" -draw "line 123,0 123,114" \
  -stroke '#3a4784' -draw "line 1,113 122,113" -draw "line 122,1 122,113" \
  "${face[@]}" "${clean[@]}" PNG24:"$out/keypad.png"

# ---------------------------------------------------------------------------------------------
# The basic expenses frame.  Its title, 190x24, on a transparent ground at the frame's top left:
# a ribbon with the words 基本開支 and a small stack of coins.

"$IM" -size 190x24 xc:none \
  -fill '#b8661c' -stroke '#8a4a10' -strokewidth 1 -draw "roundrectangle 6,3 122,21 6,6" \
  -stroke none -fill '#d98a3a' -draw "roundrectangle 8,4 120,11 5,5" \
  -stroke '#8a6212' -fill '#f2cc4a' -draw "ellipse 20,16 7,3 0,360" -draw "ellipse 20,13 7,3 0,360" \
  -draw "ellipse 20,10 7,3 0,360" \
  -stroke none -font "$FONT" -pointsize 15 -fill '#fff8e8' \
  -annotate +34+18 '基本開支' -annotate +34.4+18 '基本開支' \
  "${clean[@]}" PNG32:"$out/basic_title.png"

# The blue strip under the panels, 257x24, on which the two totals stand in white.
round_gradient 257 24 5 '#3a72d8' '#0f2f86' "$tmp/basic_totals.png"
"$IM" -size 257x24 'xc:rgb(255,212,142)' "$tmp/basic_totals.png" -composite \
  -fill none -stroke '#0a2060' -strokewidth 1 -draw "roundrectangle 0.5,0.5 256.5,23.5 5,5" \
  -stroke '#8fb4f4' -draw "line 5,1.5 251,1.5" \
  "${clean[@]}" PNG24:"$out/basic_totals.png"

# The ground of the premises and utilities panels, 257x260: a soft warm gradient.
panel_top='#fff8ec'
panel_bottom='#ffe0b4'
"$IM" -size 257x260 "gradient:${panel_top}-${panel_bottom}" "${clean[@]}" PNG24:"$out/panel_gradient.png"

# label_args X Y TEXT: one label of a panel picture, ink dark brown, 12 pixels.
labels() {
  local args=(-stroke none -font "$FONT" -pointsize 12 -fill '#4a2a0c')
  while [ $# -ge 3 ]; do
    args+=(-annotate "+$1+$2" "$3")
    shift 3
  done
  printf '%s\n' "${args[@]}"
}

# The staff panel, 257x130, the same ground; the wage row names its two boxes.
mapfile -t staff_labels < <(labels 8 33 '每月工資' 115 33 '元' 137 33 '需要人數' 233 33 '人')
"$IM" -size 257x130 "gradient:${panel_top}-${panel_bottom}" "${staff_labels[@]}" \
  "${clean[@]}" PNG24:"$out/staff_panel.png"

# The meal row of the staff panel, 145x16, transparent.
mapfile -t meal_labels < <(labels 14 12 '每人每天伙食' 133 12 '元')
"$IM" -size 145x16 xc:none "${meal_labels[@]}" "${clean[@]}" PNG32:"$out/staff_meals.png"

# The lodging group of the staff panel, 249x57, transparent; the check box covers its top left.
mapfile -t lodging_labels < <(labels 60 13 '可住人數' 156 13 '人' 8 35 '宿舍每月租金' 140 35 '元' \
  8 52 '宿舍每月水電及其他開銷' 229 52 '元')
"$IM" -size 249x57 xc:none "${lodging_labels[@]}" "${clean[@]}" PNG32:"$out/staff_lodging.png"

# The rent strip of the premises panel, 249x49, white.
mapfile -t rent_labels < <(labels 8 13 '租金' 204 13 '元' 8 36 '押金' 122 36 '轉讓費用')
"$IM" -size 249x49 xc:white "${rent_labels[@]}" "${clean[@]}" PNG24:"$out/premises_rent.png"

# The address panel of the premises panel, 249x81, white.
mapfile -t address_labels < <(labels 10 18 '地點' 10 42 '電話' 10 66 '備註' 137 42 '-')
"$IM" -size 249x81 xc:white "${address_labels[@]}" "${clean[@]}" PNG24:"$out/premises_address.png"

# ---------------------------------------------------------------------------------------------
# Caption pictures beside the catalogue lists: the list's two-character word on the work area's
# light green, dull olive-gold (dark) and bright orange-yellow (lit). Lists 0..9 are the equipment
# categories, 10 the raw materials, 11 the goods for sale; a few are a pixel smaller.

caption_words=(工具 裝修 電器 桌椅 宣傳 文具 照明 機械 清潔 其他 材料 商品)
caption_sizes=(35x27 35x28 35x27 35x28 35x28 34x27 35x28 35x28 35x28 35x28 35x28 35x28)
for i in "${!caption_words[@]}"; do
  for look in dark lit; do
    if [ "$look" = dark ]; then ink='#8a7b2e'; edge='#b8ad74'; else ink='#ff9a00'; edge='#ffe066'; fi
    w=${caption_sizes[$i]%x*} h=${caption_sizes[$i]#*x}
    "$IM" -size "${caption_sizes[$i]}" 'xc:rgb(212,255,212)' \
      -fill none -stroke "$edge" -strokewidth 1 -draw "roundrectangle 0.5,0.5 $((w - 1)).5,$((h - 1)).5 4,4" \
      -stroke none -font "$FONT" -pointsize 13 -fill "$ink" -gravity center \
      -annotate +0+0 "${caption_words[$i]}" -annotate +0.5+0 "${caption_words[$i]}" \
      "${clean[@]}" PNG24:"$out/list_${look}_$i.png"
  done
done

# ---------------------------------------------------------------------------------------------
# The equipment tables panel's title strip, 216x32, on the panel's pale yellow.

"$IM" -size 216x32 'xc:rgb(255,255,212)' \
  -stroke none -fill '#3a5fcd' -draw "roundrectangle 6,6 11,25 2,2" \
  -font "$FONT" -pointsize 17 -fill '#1c2f7a' \
  -annotate +16+23 '設備與其他裝置費用' -annotate +16.5+23 '設備與其他裝置費用' \
  -stroke '#9fb2e8' -strokewidth 1 -draw "line 16,28 200,28" \
  "${clean[@]}" PNG24:"$out/equipment_title.png"

# ---------------------------------------------------------------------------------------------
# The equipment add window, 385x49: a pale blue card with the words over its four boxes
# (名稱 at x 64, 金額 at 160, 數量 at 216, 備註 at 264).

"$IM" -size 385x49 'xc:#eaf3ff' \
  -fill none -stroke '#8fb0dc' -strokewidth 1 -draw "roundrectangle 0.5,0.5 384.5,48.5 5,5" \
  -stroke none -font "$FONT" -pointsize 12 -fill '#1f3b6a' \
  -annotate +64+22 '名稱' -annotate +160+22 '金額' -annotate +216+22 '數量' -annotate +264+22 '備註' \
  "${clean[@]}" PNG24:"$out/equipment_add.png"

# ---------------------------------------------------------------------------------------------
# The equipment totals bar, 753x33, deep blue with a light edge, and its 4x33 right end.

round_gradient 757 33 6 '#2d4fa8' '#0e2461' "$tmp/totals_bar.png"
"$IM" -size 753x33 'xc:rgb(255,255,212)' "$tmp/totals_bar.png" -composite \
  -fill none -stroke '#7f9be0' -strokewidth 1 -draw "line 4,1.5 752,1.5" \
  "${clean[@]}" PNG24:"$out/equipment_totals.png"
"$IM" -size 4x33 'xc:rgb(255,255,212)' \( "$tmp/totals_bar.png" -gravity east -crop 4x33+0+0 +repage \) \
  -gravity northwest -composite "${clean[@]}" PNG24:"$out/equipment_totals_end.png"

# ---------------------------------------------------------------------------------------------
# The materials and goods tables panel's title strip, 226x32, on the panel's pale pink.

"$IM" -size 226x32 'xc:rgb(255,212,255)' \
  -stroke none -fill '#c0508a' -draw "roundrectangle 6,6 11,25 2,2" \
  -font "$FONT" -pointsize 17 -fill '#6a1446' \
  -annotate +16+23 '原材料與出售商品' -annotate +16.5+23 '原材料與出售商品' \
  -stroke '#e6a4cc' -strokewidth 1 -draw "line 16,28 212,28" \
  "${clean[@]}" PNG24:"$out/materials_title.png"

# ---------------------------------------------------------------------------------------------
# The add windows of a raw material and of goods, 473x49: a card on the frame's light green,
# what is added at the left and the words over the boxes (a material's at x 88, 184, 240, 296;
# the goods' at 88, 184, 240, 288, 343).

add_card() {
  local name=$1 ground=$2 edge=$3 ink=$4 title=$5
  shift 5
  local words=()
  while [ $# -gt 0 ]; do words+=(-annotate "+$1+20" "$2"); shift 2; done
  "$IM" -size 473x49 'xc:rgb(212,255,212)' \
    -fill "$ground" -stroke "$edge" -strokewidth 1 -draw "roundrectangle 0.5,0.5 472.5,48.5 5,5" \
    -stroke none -font "$FONT" -pointsize 14 -fill "$ink" \
    -annotate +8+32 "$title" -annotate +8.4+32 "$title" \
    -pointsize 12 "${words[@]}" \
    "${clean[@]}" PNG24:"$out/$name.png"
}
add_card materials_add '#fff1e2' '#e0a468' '#6a3a10' '增加材料' 88 名稱 184 金額 240 數量 296 備註
add_card goods_add '#e6f8e6' '#6cb86c' '#1c4a1c' '增加商品' 88 商品名稱 184 進貨價 240 數量 288 出售價 343 備註

# ---------------------------------------------------------------------------------------------
# The materials totals bar, 753x33: light blue at the top to dark blue at the bottom (about
# rgb(49,107,209) half way) with a black outline on the left, top and bottom, and its 4x33 right
# end with the outline on the right.

"$IM" -size 753x33 'gradient:#58a0ff-#0a36a3' \
  -fill none -stroke black -strokewidth 1 -draw "line 0,0 752,0" -draw "line 0,32 752,32" \
  -draw "line 0,0 0,32" \
  "${clean[@]}" PNG24:"$out/materials_totals.png"
"$IM" -size 4x33 'gradient:#58a0ff-#0a36a3' \
  -fill none -stroke black -strokewidth 1 -draw "line 0,0 3,0" -draw "line 0,32 3,32" \
  -draw "line 3,0 3,32" \
  "${clean[@]}" PNG24:"$out/materials_totals_end.png"

# ---------------------------------------------------------------------------------------------
# The print panel. Its four function buttons, 77x29, each in a normal look and a pressed look
# (darker, the words 1 pixel down and to the right): open (列 印), page set-up (列印設定),
# print (確定列印) and close (取消列印).

print_button() {
  local name=$1 text=$2 top=$3 bottom=$4 border=$5 ink=$6 x=$7
  round_gradient 77 29 5 "$top" "$bottom" "$tmp/$name.png"
  "$IM" -size 77x29 xc:none "$tmp/$name.png" -composite \
    -fill none -stroke '#ffffffb0' -strokewidth 1 -draw "roundrectangle 2,2 74,26 4,4" \
    -stroke "$border" -draw "roundrectangle 0.5,0.5 76.5,28.5 5,5" \
    -stroke none -font "$FONT" -pointsize 14 -fill "$ink" \
    -annotate "+$x+20" "$text" -annotate "+$x.4+20" "$text" \
    "${clean[@]}" PNG32:"$out/$name.png"
  round_gradient 77 29 5 "$bottom" "$top" "$tmp/${name}_down.png"
  "$IM" -size 77x29 xc:none "$tmp/${name}_down.png" -composite \
    -fill '#00000030' -stroke none -draw "roundrectangle 0,0 76,28 5,5" \
    -fill none -stroke "$border" -strokewidth 2 -draw "roundrectangle 1,1 75,27 5,5" \
    -stroke none -font "$FONT" -pointsize 14 -fill "$ink" \
    -annotate "+$((x + 1))+21" "$text" -annotate "+$((x + 1)).4+21" "$text" \
    "${clean[@]}" PNG32:"$out/${name}_down.png"
}
print_button print_open '列　印' '#fdfcff' '#9fb6ff' '#3a4f9a' '#14204a' 17
print_button print_setup '列印設定' '#fffdf0' '#f2d48a' '#8a6a1a' '#3a2a05' 10
print_button print_go '確定列印' '#f1fff0' '#92de8a' '#2f7a28' '#0f320c' 10
print_button print_close '取消列印' '#fff3f1' '#f2a69a' '#9a3a2a' '#3a0f08' 10

# The options strip, 93x322, on its light green: the heading 列印資料 over the four block boxes
# (their marks at x 13, y 128, 144, 160, 176), the words 只要列印 / 勾選資料 over the ticked-rows
# box (x 40, y 240) and 字型大小 over the text size list (x 16, y 288).

"$IM" -size 93x322 'xc:rgb(192,255,192)' \
  -fill none -stroke '#5a9a5a' -strokewidth 1 -draw "roundrectangle 4,104 88,194 4,4" \
  -draw "roundrectangle 4,204 88,256 4,4" -draw "roundrectangle 4,264 88,314 4,4" \
  -stroke none -font "$FONT" -pointsize 12 -fill '#1a3a1a' \
  -annotate +22+117 '列印資料' -annotate +22.4+117 '列印資料' \
  -annotate +29+139 '基本開支' -annotate +29+155 '設備表格' \
  -annotate +29+171 '材料表格' -annotate +29+187 '總計費用' \
  -annotate +22+218 '只要列印' -annotate +22+233 '勾選資料' \
  -annotate +22+283 '字型大小' -annotate +22.4+283 '字型大小' \
  -fill '#5a9a5a' -draw "rectangle 20,317 72,319" \
  "${clean[@]}" PNG24:"$out/print_options.png"

# The page-setup box, 455x150, grey, with the frames of its three groups: paper size (x 8..92),
# orientation (x 104..340) and copies (x 350..446), each titled at its top left.

groups=()
setup_group() {
  local x1=$1 x2=$2 title=$3
  groups+=(-stroke '#ffffff' -draw "roundrectangle $((x1 + 1)),13 $((x2 + 1)),141 4,4"
           -stroke '#808080' -draw "roundrectangle $x1,12 $x2,140 4,4"
           -stroke none -fill 'rgb(212,208,200)' -draw "rectangle $((x1 + 6)),4 $((x1 + 66)),20"
           -fill '#20206a' -annotate "+$((x1 + 9))+17" "$title" -annotate "+$((x1 + 9)).4+17" "$title"
           -fill none)
}
setup_group 8 92 '紙張大小'
setup_group 104 340 '列印方向'
setup_group 350 446 '列印份數'
"$IM" -size 455x150 'xc:rgb(212,208,200)' \
  -fill none -stroke '#ffffff' -strokewidth 1 -draw "line 0,0 454,0" -draw "line 0,0 0,149" \
  -stroke '#606060' -draw "line 454,0 454,149" -draw "line 0,149 454,149" \
  -font "$FONT" -pointsize 12 -fill none "${groups[@]}" \
  "${clean[@]}" PNG24:"$out/print_setup_box.png"

# The orientation options, 49x65: a page standing upright (直向) or lying (橫向) over its word.

"$IM" -size 49x65 'xc:rgb(212,208,200)' \
  -fill '#ffffff' -stroke '#404040' -strokewidth 1 -draw "polygon 14,5 30,5 36,11 36,44 14,44" \
  -fill '#d8d8d8' -draw "polygon 30,5 30,11 36,11" \
  -stroke '#9090c0' -draw "line 18,17 32,17" -draw "line 18,23 32,23" -draw "line 18,29 28,29" \
  -stroke none -font "$FONT" -pointsize 12 -fill '#20206a' -annotate +13+60 '直向' \
  "${clean[@]}" PNG24:"$out/print_portrait.png"
"$IM" -size 49x65 'xc:rgb(212,208,200)' \
  -fill '#ffffff' -stroke '#404040' -strokewidth 1 -draw "polygon 6,14 36,14 43,20 43,38 6,38" \
  -fill '#d8d8d8' -draw "polygon 36,14 36,20 43,20" \
  -stroke '#9090c0' -draw "line 11,24 37,24" -draw "line 11,30 30,30" \
  -stroke none -font "$FONT" -pointsize 12 -fill '#20206a' -annotate +13+60 '橫向' \
  "${clean[@]}" PNG24:"$out/print_landscape.png"

# The large icons beside them: a portrait page, 69x97, and a landscape page, 106x76, with a few
# lines of a sheet on them.

"$IM" -size 69x97 'xc:rgb(212,208,200)' \
  -fill '#00000040' -stroke none -draw "polygon 8,8 60,8 66,14 66,94 8,94" \
  -fill '#ffffff' -stroke '#303030' -strokewidth 1 -draw "polygon 4,4 54,4 63,13 63,91 4,91" \
  -fill '#d0d0d0' -draw "polygon 54,4 54,13 63,13" \
  -fill none -stroke '#5060b0' -draw "rectangle 11,20 55,40" -draw "line 11,30 55,30" -draw "line 30,20 30,40" \
  -stroke '#a0a0a0' -draw "line 11,52 55,52" -draw "line 11,60 48,60" -draw "line 11,68 52,68" \
  "${clean[@]}" PNG24:"$out/print_portrait_big.png"
"$IM" -size 106x76 'xc:rgb(212,208,200)' \
  -fill '#00000040' -stroke none -draw "polygon 8,8 96,8 102,14 102,73 8,73" \
  -fill '#ffffff' -stroke '#303030' -strokewidth 1 -draw "polygon 4,4 90,4 99,13 99,70 4,70" \
  -fill '#d0d0d0' -draw "polygon 90,4 90,13 99,13" \
  -fill none -stroke '#5060b0' -draw "rectangle 12,18 70,36" -draw "line 12,27 70,27" -draw "line 38,18 38,36" \
  -stroke '#a0a0a0' -draw "line 12,47 88,47" -draw "line 12,55 76,55" \
  "${clean[@]}" PNG24:"$out/print_landscape_big.png"

# A block anchor, 16x16: a small red triangle in its top-left corner, the rest clear.

"$IM" -size 16x16 xc:none -fill '#e01010' -stroke '#800000' -strokewidth 1 \
  -draw "polygon 0.5,0.5 9.5,0.5 0.5,9.5" "${clean[@]}" PNG32:"$out/print_anchor.png"

# The copies buttons, 17x12: a small arrow up and a small arrow down.

"$IM" -size 17x12 'xc:rgb(212,208,200)' -fill '#202020' -stroke none \
  -draw "polygon 8.5,2.5 13,8.5 4,8.5" "${clean[@]}" PNG24:"$out/copies_up.png"
"$IM" -size 17x12 'xc:rgb(212,208,200)' -fill '#202020' -stroke none \
  -draw "polygon 4,3.5 13,3.5 8.5,9.5" "${clean[@]}" PNG24:"$out/copies_down.png"

echo "pictures written to $out"
