#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once built with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, once in the normal build (which
# also runs the real-window checks under Xvfb). Both builds treat warnings as errors. Between the
# two, each reader's fuzz target runs for a fixed number of inputs, so the run closes on the
# summary of the normal build's tests.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
jobs="${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

cmake -S "$here" -B "$here/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$here/build/sanitize" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$here/build/sanitize" -j "$jobs" --output-on-failure -LE window

"$here/scripts/fuzz.sh" --runs 20000

cmake -S "$here" -B "$here/build/normal" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$here/build/normal" -j "$jobs"
ctest --test-dir "$here/build/normal" -j "$jobs" --output-on-failure
