# Sourced by the screenshot scripts: a fresh folder "$work" holding a copy of the program "$1" and
# the consent marker, so the program opens straight onto its start screen; "$out" is the picture
# "$2". The catalogue lines in CP950 are the caller's, built with the empty-field runs $e7 and $e5.
exe="$(realpath "$1")"
out="$(realpath -m "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cp "$exe" "$work/cost-analyser"
printf '"已經同意使用條約"\r\n' | iconv -f UTF-8 -t CP950 >"$work/已經同意使用條約.txt"
e7='"","","","","","",""'
e5='"","","","",""'
