#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a temporary root
# and checks it as a packager would: the file name, Depends worked out from the libraries,
# the unpacked program answering --version, and the desktop entry and metainfo validators.
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.varnholt.Varnholt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}

dpkg-deb -x "$deb" "$tmp/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/bin/varnholt" --version)
echo "unpacked program: $version"
[[ $version =~ ^Varnholt\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
expected="varnholt_${version#Varnholt }_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "package named $(basename "$deb"), not $expected"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Sound and print support come from the modules: they must be read as well as the program.
for lib in libqt6widgets6 libpulse0 libqt6printsupport6 libc6 libstdc++6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib"
done
# Nothing installed uses Qt Multimedia or Qt Network any more.
for lib in libqt6multimedia6 libqt6network6; do
  [[ $depends != *"$lib"* ]] || fail "Depends names $lib, which nothing installed links"
done

# The program itself leaves the print system to its module, so start-up loads none of it.
if readelf -d "$tmp/root/usr/bin/varnholt" | grep -qi printsupport; then
  fail "the program links Qt Print Support; only the print module may"
fi
for module in sound print; do
  [ -n "$(find "$tmp/root/usr/lib" -path "*/varnholt/libvarnholt_$module.so" -size +0 2>/dev/null)" ] ||
    fail "missing the $module module under /usr/lib"
done
for f in usr/bin/varnholt "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/varnholt.6.gz \
         usr/share/doc/varnholt/copyright usr/share/doc/varnholt/README.md; do
  [ -s "$tmp/root/$f" ] || fail "missing /$f"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "missing ${size}x${size} icon"
  # Width and height from the PNG header.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

echo "desktop-file-validate:"
desktop-file-validate "$tmp/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
echo "appstreamcli validate --no-net:"
appstreamcli validate --no-net --explain "$tmp/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/root/usr/share/man/man6/varnholt.6.gz" >"$tmp/man.txt" 2>"$tmp/man.err" || true
  if [ -s "$tmp/man.err" ]; then cat "$tmp/man.err" >&2; fail "the man page has mistakes"; fi
  grep -q "^SYNOPSIS" "$tmp/man.txt" || fail "the man page has no synopsis"
fi
echo "PASS"
