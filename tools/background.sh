# Sourced by the scripts that start a private desktop: a scratch folder `work`, and `pids` of
# the programs started in the background, ended in the reverse order (clients first, the X
# server last) and the folder removed when the script exits for any reason.
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
