#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the tests and the tools need and is missing.
# Runs apt-get through sudo when not root; does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  qt6-image-formats-plugins qt6-svg-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation fonts-liberation2 fontconfig
  libharfbuzz-dev libfreetype-dev libfontconfig-dev
  xvfb xauth
  cups cups-client printer-driver-cups-pdf libcups2-dev
  poppler-utils
  qt6-tools-dev libqt6uitools6
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
