#!/usr/bin/env bash
# Installs what is missing, builds, records a short report with the example
# host into a fresh folder and shows its job files with pavo-inspect.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$here/build"
job=$(mktemp -d)
"$here/build/examples/example-host" "$job"
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.rpt"
"$here/build/tools/pavo-inspect/pavo-inspect" "$job/pavo.dfn"
echo "The job files stay in $job"
