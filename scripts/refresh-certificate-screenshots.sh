#!/usr/bin/env bash
# Draws the energy certificate of the shipped example in English and Dutch
# with wendrel-calc --certificate and keeps both pages of each as the
# README's pictures in docs/images/ (pdftoppm, of poppler-utils, renders
# them). The assessor shown is a made-up one, from a preferences file of a
# folder of its own.
# Usage: scripts/refresh-certificate-screenshots.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${1:-build}
cmake --build "$build" --target wendrel-calc wendrel_resources
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp -r "$build/bin/." "$stage/"
printf 'certificate.assessor_name=Jane Smith\ncertificate.accreditation_number=STRO001234\n' > "$stage/data/preferences.txt"
mkdir -p "$repo/docs/images"
for lang in en nl; do
  "$stage/wendrel-calc" --certificate "$repo/resources/data/sapdata.dbl" --pdf "$stage/$lang.pdf" --lang "$lang"
  pdftoppm -r 60 -png "$stage/$lang.pdf" "$stage/certificate-$lang"
  for page in 1 2; do
    cp "$stage/certificate-$lang-$page.png" "$repo/docs/images/certificate-$lang-$page.png"
    echo "docs/images/certificate-$lang-$page.png"
  done
done
