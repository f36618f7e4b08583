#!/usr/bin/env bash
# Renders the window's pages with the program's own page renderer
# (`wendrel --render-pages DIR`, no screen needed) and keeps page 1, page 11
# with the rating and the Reports page as the README's pictures in
# docs/images/. Rerun it whenever the window changes.
# Usage: scripts/refresh-screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${1:-build}

# Only what an install needs, not the tests.
cmake --build "$build" --target wendrel wendrel-calc wendrel_pages
# The pictures come from a fresh install of the build, so they show the
# shipped example and settings, not whatever a developer saved in the build
# folder. The folder name is fixed because the status bar shows it.
stage=${TMPDIR:-/tmp}/wendrel-screenshots
rm -rf "$stage"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" > /dev/null
mkdir "$stage/pages"
(cd "$stage" && LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen "$stage/bin/wendrel" --render-pages "$stage/pages" > /dev/null)

mkdir -p "$repo/docs/images"
keep() { cp "$(ls "$stage"/pages/page-"$1"-*.png)" "$repo/docs/images/$2"; echo "docs/images/$2"; }
keep 01 page-01-dimensions.png
keep 11 page-11-rating.png
keep 15 page-15-report.png
