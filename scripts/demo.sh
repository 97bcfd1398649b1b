#!/usr/bin/env bash
# Installs what is missing, builds and starts the demonstration program
# PavoPP1_LTR. Where there is no display it says so, writes every window of
# the program (the main form, the first and last page of each sample, the
# about box, the help) as PNG files at pixel ratio 1 and 2, and says where.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
program="$here/build/demo/PavoPP1_LTR"
# The job files pavo.rpt and pavo.dfn are written to the current directory.
jobs=$(mktemp -d)
cd "$jobs"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "Starting PavoPP1_LTR; its job files go to $jobs"
  exec "$program"
fi
echo "No display: PavoPP1_LTR draws its windows offscreen and writes them as pictures."
status=0
"$program" --screenshots "$jobs/pictures" >"$jobs/pictures.log" 2>&1 || status=$?
"$program" --screenshots "$jobs/pictures@2x" --pixel-ratio 2 >>"$jobs/pictures.log" 2>&1 || status=$?
count=$(find "$jobs/pictures" "$jobs/pictures@2x" -name '*.png' 2>/dev/null | wc -l)
echo "Wrote $count pictures into $jobs/pictures (pixel ratio 1) and $jobs/pictures@2x (pixel ratio 2);"
echo "what the program said is in $jobs/pictures.log, the last job's files in $jobs."
if [ "$status" -ne 0 ]; then
  echo "Not every picture could be written: see $jobs/pictures.log" >&2
  exit "$status"
fi
