#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need:
#   tools/setup.sh          what `make`, `make run`, `make install` and `make package` use
#   tools/setup.sh test     what `make test` uses besides: the test framework, the validators
#                           and lintian of the package test, a print server and a sound server
#                           for the tests that print and play, Xvfb with a compositing and a
#                           window manager, acl for the pass as another user, xdotool and
#                           python3 for the duel of two real copies, and the German and French
#                           locales the language tests play under
#   tools/setup.sh extras   what the asset scripts, benchmarks and screenshots use besides
# A machine that already has them installs nothing. As a user who is neither root nor has
# sudo it prints the command to run and stops.
set -euo pipefail
core=(
  build-essential cmake file pkg-config qt6-base-dev qt6-wayland libpulse-dev libavahi-client-dev libxcb1-dev fonts-liberation
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)
test=(
  libgtest-dev libgmock-dev desktop-file-utils appstream lintian xvfb acl clang xdotool python3
  cups-daemon cups-client cups-core-drivers poppler-utils pulseaudio pulseaudio-utils
  xcompmgr openbox locales
)
# The language tests play a set under these locales as well as under C.
test_locales=(de_DE.UTF-8 fr_FR.UTF-8)
extras=(qt6-multimedia-dev sox espeak-ng imagemagick xauth openbox x11-utils libxcb-damage0-dev python3-pyatspi at-spi2-core dbus-daemon xdotool)
case "${1:-}" in
  "") packages=("${core[@]}") ;;
  test) packages=("${core[@]}" "${test[@]}") ;;
  extras) packages=("${extras[@]}") ;;
  *) echo "usage: $0 [test|extras]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
done
missing_locales=()
if [ "${1:-}" = test ]; then
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || missing_locales+=("$l")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}")
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    if [ ${#missing[@]} -gt 0 ]; then
      echo "$0: these Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    fi
    for l in "${missing_locales[@]}"; do
      echo "$0: the locale $l is missing; as root: localedef -i ${l%%.*} -f UTF-8 $l" >&2
    done
    exit 1
  fi
  sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
fi
for l in "${missing_locales[@]}"; do
  echo "Generating the locale $l"
  "${sudo[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l"
done
