#!/usr/bin/env bash
# Installs what is missing, builds, records a two-page report with the example
# host into a fresh folder, shows its job files with pavo-inspect and draws
# its pages to PNG files with pavo-render.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
job=$(mktemp -d)
"$here/build/examples/example-host" "$job"
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.rpt"
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.dfn"
"$here/build/tools/pavo-render/pavo-render" --output "$job" "$job"
echo "The job files and the pages drawn from them stay in $job"
