#!/usr/bin/env bash
# Runs the built test suite again as a throw-away user who is not root, for the tests that
# behave differently without root (file permissions, the private print server's policy).
# Only root can make the user; anyone else is already such a user, and this does nothing.
#   tools/test-as-user.sh BUILD_DIR [ctest arguments...]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
[ "$(id -u)" -eq 0 ] || { echo "$0: not root: the suite already ran as a user who is not root"; exit 0; }
source=$(cd "$(dirname "$0")/.." && pwd)
user="varnholt-test-$$"
home=$(mktemp -d)
saved=$(mktemp)
cleanup() {
  [ -s "$saved" ] && setfacl --restore="$saved" 2>/dev/null || true
  find "$build" -user "$user" -exec chown -h root:root {} + 2>/dev/null || true
  userdel "$user" 2>/dev/null || true
  rm -rf "$home" "$saved"
}
trap cleanup EXIT
useradd --no-create-home --home-dir "$home" --shell /bin/sh --user-group "$user"
chown "$user:" "$home"
chmod 700 "$home"

# The clone may sit in a folder only root can enter (CI clones under /root): the user is let
# through each folder above it, reads the clone and writes in the build folder (ctest keeps its
# records there). The permissions are taken back when the run ends.
above=()
dir=$(dirname "$source")
while [ "$dir" != / ]; do
  above+=("$dir")
  dir=$(dirname "$dir")
done
getfacl -p -- "${above[@]}" >"$saved" 2>/dev/null
getfacl -p -R -- "$source" >>"$saved" 2>/dev/null
for dir in "${above[@]}"; do setfacl -m "u:$user:x" "$dir"; done
setfacl -R -m "u:$user:rX" "$source"
setfacl -R -m "u:$user:rwX" "$build"

cd "$build"
runuser -u "$user" -- env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 \
  ctest --no-tests=error --output-on-failure "$@"
