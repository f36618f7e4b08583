#!/usr/bin/env bash
# Installs what building, running and testing Wendrel needs on Debian 12.
set -euo pipefail
packages=(cmake g++ ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev nlohmann-json3-dev liburing-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core fonts-liberation fonts-crosextra-carlito qt6-translations-l10n
          clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
