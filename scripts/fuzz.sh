#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build/fuzz and runs them four at a time, each from its seed corpus in tests/fuzz/corpus.
#   scripts/fuzz.sh [seconds]   each target for that long (default 60); new inputs are kept in
#                               build/fuzz/corpus, findings in build/fuzz/findings
#   scripts/fuzz.sh --runs N    each target for N inputs from a fresh corpus (what scripts/test.sh does)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build/fuzz"
seconds=60
runs=""
if [ "${1:-}" = "--runs" ]; then
  runs="$2"
elif [ -n "${1:-}" ]; then
  seconds="$1"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target fuzzers

targets=()
for exe in "$build"/tests/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] && targets+=("$(basename "$exe")")
done

mkdir -p "$build/findings" "$build/logs"
if [ -n "$runs" ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
else
  work="$build/corpus"
fi

run_one() {
  local name="$1"
  local seeds="$here/tests/fuzz/corpus/${name#fuzz_}"
  mkdir -p "$work/$name"
  local limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit=(-runs="$runs" -seed=1)
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/tests/fuzz/$name" "${limit[@]}" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$work/$name" "$seeds" >"$build/logs/$name.log" 2>&1
}

failed=()
pids=()
names=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do sleep 0.2; done
  run_one "$name" &
  pids+=("$!")
  names+=("$name")
done
for i in "${!pids[@]}"; do
  name="${names[$i]}"
  if wait "${pids[$i]}"; then
    units="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || true)"
    echo "$name: ${units:-?} inputs, no finding"
  else
    echo "$name: FINDING (see $build/logs/$name.log)"
    tail -n 30 "$build/logs/$name.log"
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ]
