#!/usr/bin/env bash
# Installs a build into a fresh prefix, checks the layout, and runs the
# installed programs through their links in bin/ with the whole tree made
# read-only, as a system install is for a user.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wendrel-install-XXXXXX")
home=$(mktemp -d "${TMPDIR:-/tmp}/wendrel-home-XXXXXX")
cleanup() { chmod -R u+w "$prefix"; rm -rf "$prefix" "$home"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

env -u DESTDIR cmake --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

lib=$prefix/lib/wendrel
for file in wendrel-calc data/sapdata.dbl data/compe.lng data/compn.lng data/cuFont.txt tables/t04e_01.txt \
            text/shcontente.txt data/boilers_made_up.dat; do
  [ -f "$lib/$file" ] || fail "missing lib/wendrel/$file"
done
# The guide and help pages are written by the build; at least one of each.
ls "$lib"/text/*.rtf > /dev/null 2>&1 || fail "no guide pages in lib/wendrel/text"
ls "$lib"/docs/*.rtf > /dev/null 2>&1 || fail "no help pages in lib/wendrel/docs"

programs=(wendrel-calc)
gui=0
if [ -f "$lib/wendrel" ]; then
  gui=1
  programs+=(wendrel)
  for file in share/applications/wendrel.desktop share/metainfo/io.github.wendrel.Wendrel.metainfo.xml \
              share/icons/hicolor/scalable/apps/wendrel.svg; do
    [ -f "$prefix/$file" ] || fail "missing $file"
  done
  for size in 16 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/wendrel.png" ] || fail "missing ${size}x${size} icon"
  done
fi
for program in "${programs[@]}"; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is not a link"
  [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$lib/$program")" ] || fail "bin/$program points elsewhere"
  [ -x "$lib/$program" ] || fail "lib/wendrel/$program is not executable"
done
# Nothing of the build's own tools or tests is installed.
extra=$(find "$prefix" -type f -name 'wendrel-pages' -o -type f -name '*_tests')
[ -z "$extra" ] || fail "installed by mistake: $extra"

chmod -R a-w "$prefix"
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config

# The calculation and the report (which reads its texts from the installed
# data/) through the link in bin/.
summary=$(cd / && "$prefix/bin/wendrel-calc" "$lib/data/sapdata.dbl") || fail "wendrel-calc on the example"
grep -q "SAP rating" <<< "$summary" || fail "wendrel-calc printed no rating: $summary"
report=$(cd / && "$prefix/bin/wendrel-calc" --report --lang nl "$lib/data/sapdata.dbl" 2>&1) ||
  fail "wendrel-calc --report from the installed folder: $report"
[ -n "$report" ] || fail "wendrel-calc --report printed nothing"
# The boiler look-up works on a fresh machine: the shipped made-up boilers.
boilers=$(cd / && "$prefix/bin/wendrel-calc" --boilers combi 2>/dev/null) ||
  fail "wendrel-calc --boilers from the installed folder"
grep -q "boilers of 12 in .*/data/boilers_made_up.dat" <<< "$boilers" || fail "wendrel-calc --boilers: $boilers"

if [ $gui = 1 ]; then
  # --version and --help answer on the terminal, without a display.
  version=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/wendrel" --version) ||
    fail "wendrel --version"
  grep -q "^Wendrel [0-9]" <<< "$version" || fail "wendrel --version printed: $version"
  help=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/wendrel" --help) ||
    fail "wendrel --help"
  grep -q "^Usage: wendrel" <<< "$help" || fail "wendrel --help printed: $help"
  # A user who may not write in the installed folder: the program works in
  # the user's data folder, filled from the installed one. (The
  # administrator writes anywhere, so as root this runs as nobody.)
  as_user=()
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv > /dev/null || { echo "installed layout in order; per-user start not tried (no setpriv)"; exit 0; }
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$prefix"
    chmod 777 "$home"
  fi
  (cd / && "${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/share" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
      "$prefix/bin/wendrel" --render-pages "$home/pages" > /dev/null 2>&1) || fail "wendrel --render-pages from the installed folder"
  for file in data/sapdata.dbl data/compe.lng text/shcontente.txt; do
    [ -f "$home/share/Wendrel/$file" ] || fail "the user's folder lacks $file"
  done
  [ ! -e "$home/share/Wendrel/tables" ] || fail "tables/ copied to the user's folder"
  ls "$home"/pages/page-01-*.png > /dev/null 2>&1 || fail "no pages rendered"
fi
echo "installed layout and programs in order"
