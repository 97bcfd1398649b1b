#!/usr/bin/env bash
# Configures and builds into a build folder: scripts/build.sh [folder] [cmake options...]
# PAVO_BUILD_JOBS limits the parallel compile jobs (all cores by default).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
shift || true
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAVO_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
cmake --build "$build" -j "${PAVO_BUILD_JOBS:-$(nproc)}"
