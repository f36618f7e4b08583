#!/usr/bin/env bash
# Builds a release: a Release build without tests or benchmarks, its Debian
# package, and a check of the package as a user gets it: installed with apt
# (which brings the dependencies it names), then `wendrel --version` and
# `wendrel-calc` on the shipped example run from the installed files.
# Needs root for the install (run scripts/install-deps.sh first).
# Usage: scripts/release.sh [BUILD_DIR]      (default: build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWENDREL_TESTS=OFF -DWENDREL_BENCH=OFF
cmake --build "$build"
rm -f "$build"/wendrel_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$build"/wendrel_*.deb)
echo "== package: $package"
dpkg-deb --field "$package"

echo "== installing"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$(realpath "$package")"

echo "== running the installed programs"
installed_dir=$(dirname "$(readlink -f "$(command -v wendrel-calc)")")
[ "$installed_dir" = /usr/lib/wendrel ] || { echo "wendrel-calc runs from $installed_dir, not /usr/lib/wendrel" >&2; exit 1; }
# --version needs no display.
env -u DISPLAY -u WAYLAND_DISPLAY wendrel --version
wendrel-calc /usr/lib/wendrel/data/sapdata.dbl
echo "== release $(basename "$package") built, installed and working"
