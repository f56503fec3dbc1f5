#!/usr/bin/env bash
# Start-up figures of the desktop program, next to two plain Qt windows
# built here (the bare window: a list, two text boxes and a button; the fair
# window: the main window's controls with its Japanese texts in its face),
# all started in turn under one Xvfb: the time from starting the process
# until its splash and its main window are mapped, and its resident memory
# one second after the main window appeared. Medians over the runs.
#
#   bench/startup/measure.sh [--runs N] [--program PATH] [--baseline PATH]
#                            [--windows N] [--record]
#
# --program  the program to measure (default: build/src/ui/tazmerin); it is
#            copied with its help file into a fresh directory, so its
#            settings file is its own. Without it only the two windows run.
# --baseline another build of the program (e.g. of an earlier commit), copied
#            the same way into a directory of its own and started in turn
#            with the program and the two windows, for a before-and-after
#            comparison in one run.
# --windows  how many top-level windows the program maps: 2 (splash, then
#            main window; the default) or 1 (a build without the splash).
# --record   also writes the table into bench/startup/README.md.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
runs=11
program="$root/build/src/ui/tazmerin"
baseline=""
record=0
windows=2
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --program) program="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    --windows) windows="$2"; shift 2 ;;
    --record) record=1; shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/map_watch" "$here/map_watch.c" -lX11
# shellcheck disable=SC2046
c++ -O2 -std=c++17 -fPIC -o "$work/bare_window" "$here/bare_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
c++ -O2 -std=c++20 -fPIC -I "$root/src" -o "$work/fair_window" "$here/fair_window.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Copies a build with its help file into a fresh directory of its own.
install_copy() {
  mkdir "$2"
  cp "$1" "$2/"
  cp "$(dirname "$1")/Tazmerin.hlp" "$2/" 2>/dev/null || true
}

have_program=0
if [ -x "$program" ]; then
  have_program=1
  install_copy "$program" "$work/app"
  program_copy="$work/app/$(basename "$program")"
else
  echo "no program at $program: measuring the two windows only" >&2
fi
have_baseline=0
if [ -n "$baseline" ]; then
  [ -x "$baseline" ] || { echo "no baseline program at $baseline" >&2; exit 2; }
  have_baseline=1
  install_copy "$baseline" "$work/base"
  baseline_copy="$work/base/$(basename "$baseline")"
fi

# One run: prints "<first map ms> <second map ms or -> <rss kB>".
run() {
  local maps="$1"
  shift
  local out
  out="$("$work/map_watch" "$maps" "$@")" || { echo "run failed: $out" >&2; return 1; }
  local times rss
  times="$(awk '$1 == "map" { printf "%s ", $2 }' <<<"$out")"
  rss="$(awk '$1 == "rss" { print $2 }' <<<"$out")"
  set -- $times
  echo "${1:--} ${2:--} $rss"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# A warm-up of each, not counted: caches filled, the settings file created.
run 1 "$work/bare_window" >/dev/null
run 1 "$work/fair_window" >/dev/null
((have_program)) && (cd "$work/app" && run "$windows" "$program_copy" >/dev/null)
((have_baseline)) && (cd "$work/base" && run "$windows" "$baseline_copy" >/dev/null)

: >"$work/bare" && : >"$work/fair" && : >"$work/prog" && : >"$work/baseprog"
for i in $(seq "$runs"); do
  run 1 "$work/bare_window" >>"$work/bare"
  run 1 "$work/fair_window" >>"$work/fair"
  if ((have_baseline)); then
    (cd "$work/base" && run "$windows" "$baseline_copy") >>"$work/baseprog"
  fi
  if ((have_program)); then
    (cd "$work/app" && run "$windows" "$program_copy") >>"$work/prog"
  fi
  echo "run $i of $runs done" >&2
done

bare_map="$(awk '{ print $1 }' "$work/bare" | median)"
bare_rss="$(awk '{ printf "%.1f\n", $3 / 1024 }' "$work/bare" | median)"
fair_map="$(awk '{ print $1 }' "$work/fair" | median)"
fair_rss="$(awk '{ printf "%.1f\n", $3 / 1024 }' "$work/fair" | median)"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "—"; else printf "%.2f×\n", a / b }'; }

{
  echo "Medians of $runs runs, $(date -u +%Y-%m-%d), Xvfb 1280x1024x24, $(nproc) CPUs."
  echo
  echo "| | splash mapped | main window mapped | resident memory |"
  echo "|---|---|---|---|"
  echo "| bare Qt window (list, two text boxes, button) | — | $bare_map ms | $bare_rss MB |"
  echo "| fair Qt window (the main window's controls, Japanese texts, IPA P Gothic) | — | $fair_map ms | $fair_rss MB |"
  # One row and its ratios for the runs in file $1, named $2.
  program_rows() {
    local splash main rss splash_cell
    if ((windows == 2)); then
      splash="$(awk '{ print $1 }' "$1" | median)"
      main="$(awk '{ print $2 }' "$1" | median)"
    else
      splash="-"
      main="$(awk '{ print $1 }' "$1" | median)"
    fi
    rss="$(awk '{ printf "%.1f\n", $3 / 1024 }' "$1" | median)"
    splash_cell="—"
    [ "$splash" = - ] || splash_cell="$splash ms"
    echo "| $2 | $splash_cell | $main ms | $rss MB |"
    echo "| $2 / bare | $(ratio "$splash" "$bare_map") | $(ratio "$main" "$bare_map") | $(ratio "$rss" "$bare_rss") |"
    echo "| $2 / fair | $(ratio "$splash" "$fair_map") | $(ratio "$main" "$fair_map") | $(ratio "$rss" "$fair_rss") |"
  }
  if ((have_baseline)); then
    program_rows "$work/baseprog" "Tazmerin, baseline build"
  fi
  if ((have_program)); then
    program_rows "$work/prog" "Tazmerin"
  fi
} >"$work/table"
cat "$work/table"

if ((record)); then
  readme="$here/README.md"
  awk -v table="$work/table" '
    /<!-- figures -->/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
    /<!-- \/figures -->/ { skip = 0 }
    !skip { print }' "$readme" >"$work/readme" && cp "$work/readme" "$readme"
  echo "recorded in $readme" >&2
fi
