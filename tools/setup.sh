#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need:
#   tools/setup.sh          what `make`, `make run`, `make install` and `make package` use
#   tools/setup.sh test     what `make test` uses besides: the test framework, the validators
#                           and lintian of the package test, a print server and a sound server
#                           for the tests that print and play, Xvfb with a compositing and a
#                           window manager, acl for the pass as another user, and xdotool and
#                           python3 for the duel of two real copies
#   tools/setup.sh extras   what the asset scripts, benchmarks and screenshots use besides
# A machine that already has them installs nothing. As a user who is neither root nor has
# sudo it prints the command to run and stops.
set -euo pipefail
core=(
  build-essential cmake file pkg-config qt6-base-dev qt6-wayland libpulse-dev libxcb1-dev fonts-liberation
)
test=(
  libgtest-dev libgmock-dev desktop-file-utils appstream lintian xvfb acl clang xdotool python3
  cups-daemon cups-client cups-core-drivers poppler-utils pulseaudio pulseaudio-utils
  xcompmgr openbox
)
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
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}")
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$0: these Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
