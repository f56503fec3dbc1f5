#!/usr/bin/env bash
# Instructions (callgrind) the main window spends per conversion and per
# live-conversion keystroke, with the all-units window open and closed, on
# the offscreen platform, paints included; with --timed, also the time per
# step, from whole runs of the bench timed by /usr/bin/time.
#
#   bench/all_units/measure.sh [--steps N] [--baseline COMMIT] [--timed N]
#
# --timed N  times runs of 20 steps and of 20 + N steps (three of each, the
#            medians) and gives the difference per step: what one more
#            conversion or keystroke costs, start-up and warm-up left out.
#
# Builds taz_all_units_bench (Release) in build-bench-gui; with --baseline
# also from COMMIT's sources (git archive) in build-bench-base, the same
# bench file added to them, so both are counted in one run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
steps=20
baseline=""
timed=0
while (($#)); do
  case "$1" in
    --steps) steps="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    --timed) timed="$2"; shift 2 ;;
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

((timed > 0)) || exit 0
# Seconds of one whole run of BINARY SCENARIO STEPS, the median of three.
seconds() {
  for _ in 1 2 3; do
    /usr/bin/time -f %e "$1" "$2" "$3" 2>&1 >/dev/null | tail -n 1
  done | sort -n | sed -n 2p
}
# Microseconds per step (per keystroke in the key-* scenarios).
per_step() {
  local short long per=$timed
  short="$(seconds "$1" "$2" 20)"
  long="$(seconds "$1" "$2" $((20 + timed)))"
  [[ "$2" == key-* ]] && per=$((timed * 2))
  awk -v a="$long" -v b="$short" -v n="$per" 'BEGIN { printf "%.0f µs", (a - b) / n * 1e6 }'
}
timed_row() {  # NAME BINARY
  echo "| $1 | $(per_step "$2" convert-closed) | $(per_step "$2" convert-open) | $(per_step "$2" key-closed) | $(per_step "$2" key-open) |"
}
echo
echo "Time per step, /usr/bin/time, runs of 20 and $((20 + timed)) steps, medians of three."
echo
echo "| build | conversion, window closed | conversion, window open | keystroke, closed | keystroke, open |"
echo "|---|---|---|---|---|"
[ -n "$baseline" ] && timed_row "before ($baseline)" "$base"
timed_row "now" "$current"
