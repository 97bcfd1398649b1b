#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh             the regular build, warnings as errors
#   scripts/test.sh --sanitize  the same tests under AddressSanitizer (with
#                               LeakSanitizer) and UBSan
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DPAVO_SANITIZE=ON -DPAVO_BUILD_BENCH=OFF
  # A leak fails the test it shows in; scripts/lsan.supp names the only
  # leaks let pass, those of third-party libraries.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  build="$here/build"
  bash "$here/scripts/build.sh" "$build"
fi
bash "$here/scripts/start-test-printer.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
