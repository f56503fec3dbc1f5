#!/usr/bin/env bash
# Instructions (callgrind) the main window spends per conversion and per
# live-conversion keystroke, with the all-units window open and closed, on
# the offscreen platform, paints included.
#
#   bench/all_units/measure.sh [--steps N] [--baseline COMMIT]
#
# Builds taz_all_units_bench (Release) in build-bench-gui; with --baseline
# also from COMMIT's sources (git archive) in build-bench-base, the same
# bench file added to them, so both are counted in one run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
steps=20
baseline=""
while (($#)); do
  case "$1" in
    --steps) steps="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

build() {  # SOURCE_DIR BUILD_DIR [cmake arguments]
  local source="$1" dir="$2"
  shift 2
  [ -f "$dir/build.ninja" ] || cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" --target taz_all_units_bench >/dev/null
}

build "$root" "$root/build-bench-gui"
current="$root/build-bench-gui/bench/all_units/taz_all_units_bench"
if [ -n "$baseline" ]; then
  rm -rf "$root/build-bench-base"
  mkdir "$work/base"
  git -C "$root" archive "$baseline" | tar -x -C "$work/base"
  # Built without its own benchmarks, so this bench file is the one measured
  # whether COMMIT has one or not.
  echo "add_subdirectory(\"$here\" all_units_bench)" >>"$work/base/CMakeLists.txt"
  build "$work/base" "$root/build-bench-base" -DTAZ_BUILD_BENCH=OFF
  base="$root/build-bench-base/all_units_bench/taz_all_units_bench"
fi

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Instructions of one step of SCENARIO in BINARY: the whole step, and
# MainForm::RefreshAllUnits within it (what the main window does for the
# all-units window before the events that follow).
count() {
  local out="$work/callgrind.out"
  valgrind --tool=callgrind --toggle-collect='*MeasuredSteps*' --callgrind-out-file="$out" \
    "$1" "$2" "$steps" >/dev/null 2>&1
  local total refresh per=$steps
  total="$(awk '/^(summary|totals):/ { print $2; exit }' "$out")"
  refresh="$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null |
    awk '/taz::MainForm::RefreshAllUnits\(\)/ { gsub(",", "", $1); print $1; exit }')"
  [[ "$2" == key-* ]] && per=$((steps * 2))
  echo "$((total / per)) $((${refresh:-0} / per))"
}

m() { awk -v v="$1" 'BEGIN { printf "%.2f M", v / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f×", a / b }'; }

row() {  # NAME BINARY
  local cc co kc ko
  read -r cc _ <<<"$(count "$2" convert-closed)"
  read -r co cr <<<"$(count "$2" convert-open)"
  read -r kc _ <<<"$(count "$2" key-closed)"
  read -r ko kr <<<"$(count "$2" key-open)"
  echo "| $1 | $(m "$cc") | $(m "$co") | $(m $((co - cc))) | $(m "$cr") | $(m "$kc") | $(m "$ko") | $(ratio "$ko" "$kc") | $(m "$kr") |"
}

echo "Instructions per step, $steps steps after 5 of warm-up, $(date -u +%Y-%m-%d)."
echo
echo "| build | conversion, window closed | conversion, window open | open − closed | of it RefreshAllUnits | keystroke, closed | keystroke, open | keystroke open / closed | of it RefreshAllUnits |"
echo "|---|---|---|---|---|---|---|---|---|"
[ -n "$baseline" ] && row "before ($baseline)" "$base"
row "now" "$current"
