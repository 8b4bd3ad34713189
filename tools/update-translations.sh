#!/usr/bin/env bash
# Brings every translations/varnholt_<code>.ts up to date with the texts of the program: those
# marked in the sources and every line of the string tables (resources/strings/*.txt). New texts
# arrive unfinished, texts that are gone are dropped.
#   tools/update-translations.sh            update the existing languages
#   tools/update-translations.sh it pt_BR   also start translations/varnholt_it.ts, ..._pt_BR.ts
# VARNHOLT_TS_DIR reads and writes the .ts files in another folder, and VARNHOLT_EXTRA_SOURCES
# (paths separated by spaces) adds sources to the scan; the translation check uses both.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts_dir=${VARNHOLT_TS_DIR:-$root/translations}
lupdate=${LUPDATE:-$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate}
[ -x "$lupdate" ] || { echo "$0: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

mkdir -p "$ts_dir"
for code in "$@"; do
  [[ $code =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "$0: '$code' is not a language code like it or pt_BR" >&2; exit 2; }
  f=$ts_dir/varnholt_$code.ts
  [ -e "$f" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$code" >"$f"
done
shopt -s nullglob
ts_files=("$ts_dir"/varnholt_*.ts)
[ ${#ts_files[@]} -gt 0 ] || { echo "$0: no translations/varnholt_*.ts to update" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The string tables as marked texts, one per line, with their number as the disambiguation that
# the game looks them up by. The tables' escapes (\n, \t, \\) read the same in C++.
{
  echo 'static const char* const kStringTables[][2] = {'
  for table in "$root"/resources/strings/*.txt; do
    awk -F '\t' '
      /^#/ || NF < 2 || $1 !~ /^[0-9]+$/ { next }
      {
        text = substr($0, length($1) + 2); sub(/\r$/, "", text); out = ""
        for (i = 1; i <= length(text); i++) {
          c = substr(text, i, 1)
          if (c == "\\" && i < length(text)) {
            n = substr(text, i + 1, 1); i++
            out = out (n == "n" || n == "t" || n == "\\" ? "\\" n : "\\\\" n)
          } else if (c == "\"") out = out "\\\""
          else out = out c
        }
        printf "    QT_TRANSLATE_NOOP3(\"StringTable\", \"%s\", \"%s\"),\n", out, $1
      }' "$table"
  done
  echo '};'
  # The buttons' captions in the window layouts, under the window's name.
  echo 'static const char* const kLayoutCaptions[] = {'
  for layout in "$root"/resources/layouts/*.ini; do
    window=$(basename "$layout" .ini)
    sed -n 's/^TX="\(..*\)"\r\{0,1\}$/    QT_TRANSLATE_NOOP("'"$window"'", "\1"),/p' "$layout"
  done
  echo '};'
} >"$work/StringTables.cpp"

sources=()
while IFS= read -r -d '' f; do sources+=("$f"); done < <(
  cd "$root" && find . \( -path ./build -o -path './build*' -o -path ./tests -o -path ./bench -o -path ./tools \
    -o -path ./docs -o -path ./.git -o -path ./translations -o -path ./resources \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
extra=()
read -r -a extra <<<"${VARNHOLT_EXTRA_SOURCES:-}"
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -I "$root" \
  "${sources[@]}" "$work/StringTables.cpp" "${extra[@]}" -ts "${ts_files[@]}"
