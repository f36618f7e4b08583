#!/usr/bin/env bash
# Renders the program icon and the About banner from their SVG sources into
# the PNG files kept in the repository. Needs rsvg-convert (Debian librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" wendrel.svg -o "wendrel-$size.png"
done
rsvg-convert banner.svg -o banner.png
