#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its asset scripts need.
# A machine that already has them all installs nothing.
set -euo pipefail
packages=(
  build-essential cmake qt6-base-dev qt6-multimedia-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation sox espeak-ng imagemagick pulseaudio
  cups-daemon cups-client cups-core-drivers poppler-utils libxcb-damage0-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
