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
owner=$(stat -c %u:%g "$build")
cleanup() {
  [ -s "$saved" ] && setfacl --restore="$saved" 2>/dev/null || true
  chown -hR "$owner" "$build" 2>/dev/null || true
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
# Only where others may not pass already: a named entry would take the place of the others' bits,
# and the user could no longer write in a folder such as /tmp.
for dir in "${above[@]}"; do
  (( 0$(stat -c %a "$dir") & 1 )) || setfacl -m "u:$user:x" "$dir"
done
# The build folder becomes the user's own for the run rather than getting an entry: the program
# loads its modules only from a folder that no one but its owner (or root) may change.
find "$source" -path "$build" -prune -o -print0 | xargs -0 setfacl -m "u:$user:rX"
chown -hR "$user:" "$build"

cd "$build"
runuser -u "$user" -- env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 \
  ctest --no-tests=error --output-on-failure "$@"
