#!/usr/bin/env bash
# Builds the Debian package from a built tree, checks it as a distribution would (lintian, its
# metainfo and desktop entry, its dependencies), unpacks it into a throw-away root and starts
# the installed program from there on a virtual display: the window must show the page and the
# sample collection, found in the package's share/quillmere.
#   install_test.sh BUILD_DIR SCREENSHOT.png
set -euo pipefail
build=$1 shot=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/quillmere_*.deb)
echo "built $(basename "$deb")"

echo "-- lintian"
# Errors and warnings fail, and so does lintian failing to run; the informational tags are
# printed for the record.
status=0
lintian --pedantic -I "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'with root privileges' "$work/lintian" || true
if grep -E '^[EW]: ' "$work/lintian" || ! grep -q '^I: quillmere' "$work/lintian" ||
  ((status > 1)); then
  echo "lintian reports errors or warnings, or did not run (exit $status)" >&2
  exit 1
fi

echo "-- contents"
root=$work/root
dpkg-deb -x "$deb" "$root"
empty=$(find "$root" -type d -empty)
[[ -z $empty ]] || { echo "empty folders in the package:"; echo "$empty"; exit 1; }
[[ -L $root/usr/bin/quillmere && -x $root/usr/libexec/quillmere/quillmere ]]
[[ -f $root/usr/share/quillmere/left.htm && -d $root/usr/share/quillmere/Templates/Word ]]
[[ ! -e $root/usr/libexec/quillmere/left.htm ]]
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/quillmere.desktop"
fi
grep -q '^Keywords=' "$root/usr/share/applications/quillmere.desktop"
for size in 16 22 24 32 48 64 128 256; do
  [[ $(identify -format %wx%h "$root/usr/share/icons/hicolor/${size}x$size/apps/quillmere.png") == "${size}x$size" ]]
done
man -l "$root/usr/share/man/man1/quillmere.1.gz" >/dev/null

echo "-- dependencies"
depends=$(dpkg-deb -f "$deb" Depends)
for want in fonts-noto-cjk fonts-wine xdg-utils libqt6webenginewidgets6; do
  grep -q "\b$want\b" <<<"$depends" || { echo "Depends lacks $want: $depends"; exit 1; }
done
# Every dependency is installed here, so the package would install.
IFS=',' read -ra items <<<"$depends"
for item in "${items[@]}"; do
  name=$(awk '{print $1}' <<<"$item")
  [[ $(dpkg-query -W -f='${Status}' "$name" 2>/dev/null) == "install ok installed" ]] ||
    { echo "dependency $name is not installed"; exit 1; }
done

echo "-- the installed program"
"$root/usr/bin/quillmere" --version | grep -q '^Quillmere '
"$here/../gui/program_screenshot.sh" "$root/usr/bin/quillmere" "$shot"
