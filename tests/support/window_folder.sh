# Sourced first by a window road, with the road's own arguments PROGRAM OUTDIR. Outside the
# virtual display it makes OUTDIR/run a fresh folder holding a copy of the program and the consent
# marker, and starts the road again inside xvfb-run (1280 x 1024); inside, $out is OUTDIR and $run
# the program's folder.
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
