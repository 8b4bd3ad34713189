#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, unpacks it into a temporary root
# and checks it as a packager would: the file name, Depends worked out from the libraries,
# the unpacked program answering --version, the desktop entry and metainfo validators,
# lintian without an error or a warning, and the same bytes from a second run.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
# The time stamps in the package are the commit's, so one commit gives one package.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || echo 1766059200)}
id=org.varnholt.Varnholt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; fail "cpack"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
(cd "$build" && cpack -G DEB -B "$tmp/again" >"$tmp/cpack2.log" 2>&1) || { cat "$tmp/cpack2.log" >&2; fail "second cpack"; }
cmp "$deb" "$tmp/again/$(basename "$deb")" || fail "two runs of one build gave different packages"

dpkg-deb -x "$deb" "$tmp/root"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tmp/root/usr/games/varnholt" --version)
echo "unpacked program: $version"
[[ $version =~ ^Varnholt\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
expected="varnholt_${version#Varnholt }_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "package named $(basename "$deb"), not $expected"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Sound, print support and DNS-SD come from the modules: they must be read as well as the program.
for lib in libqt6widgets6 libpulse0 libqt6printsupport6 libavahi-client3 libc6 libstdc++6; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib"
done
# Nothing installed uses Qt Multimedia or Qt Network any more.
for lib in libqt6multimedia6 libqt6network6; do
  [[ $depends != *"$lib"* ]] || fail "Depends names $lib, which nothing installed links"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $recommends"
# A made-up address is left out rather than shipped.
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "Homepage names $(dpkg-deb -f "$deb" Homepage)"

# The program itself leaves the print system to its module, so start-up loads none of it.
if readelf -d "$tmp/root/usr/games/varnholt" | grep -qi printsupport; then
  fail "the program links Qt Print Support; only the print module may"
fi
if readelf -d "$tmp/root/usr/games/varnholt" | grep -qi avahi; then
  fail "the program links Avahi; only the DNS-SD module may"
fi
# The program looks for its modules in one folder relative to its own; they must be there.
# (Qt keeps the string in UTF-16.)
from_bin=$(strings -el "$tmp/root/usr/games/varnholt" | grep -m1 '^\.\./lib/.*varnholt/$' || true)
[ -n "$from_bin" ] || fail "the program names no module folder"
for module in sound print discovery; do
  so="$tmp/root/usr/games/$from_bin/libvarnholt_$module.so"
  [ -s "$so" ] || fail "missing the $module module in /usr/games/$from_bin"
  readelf -d "$so" | grep -q 'NEEDED.*\[libc\.so' || fail "the $module module is not linked against libc"
done
for script in postinst postrm; do
  if dpkg-deb --ctrl-tarfile "$deb" | tar -xO "./$script" 2>/dev/null | grep -q ldconfig; then
    fail "$script calls ldconfig for modules that are private"
  fi
done
for f in usr/games/varnholt "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/varnholt.6.gz \
         usr/share/doc/varnholt/copyright usr/share/doc/varnholt/changelog.gz usr/share/doc/varnholt/README.md; do
  [ -s "$tmp/root/$f" ] || fail "missing /$f"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -s "$png" ] || fail "missing ${size}x${size} icon"
  # Width and height from the PNG header.
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

head -n1 "$tmp/root/usr/share/doc/varnholt/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
if grep -a 'https\?://[^ <]*\.example' "$tmp/root/usr/share/metainfo/$id.metainfo.xml"; then
  fail "the metainfo names a made-up address"
fi

echo "desktop-file-validate:"
desktop-file-validate "$tmp/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
echo "appstreamcli validate --no-net:"
appstreamcli validate --no-net --explain "$tmp/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
if command -v man >/dev/null; then
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/root/usr/share/man/man6/varnholt.6.gz" >"$tmp/man.txt" 2>"$tmp/man.err" || true
  if [ -s "$tmp/man.err" ]; then cat "$tmp/man.err" >&2; fail "the man page has mistakes"; fi
  grep -q "^SYNOPSIS" "$tmp/man.txt" || fail "the man page has no synopsis"
fi
echo "lintian:"
command -v lintian >/dev/null || fail "lintian is not installed (tools/setup.sh test installs it)"
# Run as root it says that it should not be; that line is no finding.
lintian --display-info "$deb" 2>&1 | grep -v '^running with root privileges' | tee "$tmp/lintian.txt" || true
if grep -E '^[EW]: ' "$tmp/lintian.txt"; then fail "lintian reports errors or warnings"; fi
echo "PASS"
