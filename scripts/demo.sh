#!/usr/bin/env bash
# Installs what is missing, builds, records a two-page report with the example
# host into a fresh folder and shows its preview window (where there is no
# display, writes the window to a PNG file instead), shows the job files with
# pavo-inspect and draws the pages to PNG files with pavo-render.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
job=$(mktemp -d)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "The preview window opens; close it to go on."
  "$here/build/examples/example-host" "$job"
else
  "$here/build/examples/example-host" --screenshot "$job/preview-window.png" "$job"
  "$here/build/examples/example-host" --screenshot "$job/preview-window@2x.png" --pixel-ratio 2 "$job" >/dev/null
  echo "No display: the preview window is in $job/preview-window.png (and at pixel ratio 2 in preview-window@2x.png)"
fi
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.rpt"
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.dfn"
"$here/build/tools/pavo-render/pavo-render" --output "$job" "$job"
echo "The job files and the pages drawn from them stay in $job"
