#!/usr/bin/env bash
# Times tazmerin-convert --batch on generated input and prints nanoseconds
# per line: best of three runs, in the default mode and with --precise, for
# a file that changes unit pair on every line (a quarter of them
# temperatures), one that keeps a single pair, one of temperatures only,
# one that mixes the 4087 pairs of the first four dimensions and one whose
# every line names the same unknown unit. The floor (bench/batch_floor.cpp:
# read the number, multiply by a constant, write 7 digits with to_chars)
# runs on the one-pair and many-pair files, and the ratios are printed.
# With GNU units installed (Debian package "units"), the same conversions as
# the mixed input, on fewer lines, go through it in the same run for
# comparison.
#
# Usage: bench/batch_throughput.sh [BINARY [FLOOR]] [LINES]
#   BINARY  default: a Release build in build-bench (configured and built
#           here when missing)
#   FLOOR   default: taz_batch_floor beside BINARY's build
#   LINES   default: 1000000
set -euo pipefail
cd "$(dirname "$0")/.."

bin="${1:-}"
floor="${2:-}"
lines="${3:-1000000}"
if [ -z "$bin" ]; then
  bin=build-bench/src/cli/tazmerin-convert
  floor=build-bench/bench/taz_batch_floor
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAZ_BUILD_GUI=OFF >/dev/null
  cmake --build build-bench --target tazmerin-convert taz_batch_floor >/dev/null
fi
[ -n "$floor" ] || floor="$(dirname "$bin")/../../bench/taz_batch_floor"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The C locale, so that awk writes "." as the decimal point.
LC_ALL=C awk -v n="$lines" 'BEGIN {
  srand(1)
  split("107\t100|Celsius\tK(Kelvin)|miles\tm(meter)|1018\t1015|" \
        "503\t501|kilo meters\tinch|ﾏｲﾙ\tﾒｰﾄﾙ|acre\tsquare meter", pair, "|")
  for (i = 0; i < n; i++) printf "%.3f\t%s\n", rand() * 1000, pair[i % 8 + 1]
}' >"$work/mixed.txt"
LC_ALL=C awk -v n="$lines" 'BEGIN {
  srand(2)
  for (i = 0; i < n; i++) printf "%.2f\tmiles\tm(meter)\n", rand() * 100
}' >"$work/one-pair.txt"
LC_ALL=C awk -v n="$lines" 'BEGIN {
  srand(3)
  split("501\t503|503\t501|Celsius\tK(Kelvin)|500\t501", pair, "|")
  for (i = 0; i < n; i++) printf "%.1f\t%s\n", rand() * 400 - 100, pair[i % 4 + 1]
}' >"$work/temperature.txt"

# The pairs of every unit of the first four dimensions with every other of
# its dimension, by code, in a shuffled order.
for dimension in 0 1 2 3; do
  mapfile -t codes < <("$bin" --list "$dimension" --lang ja | cut -f1)
  for from in "${codes[@]}"; do
    for to in "${codes[@]}"; do printf '%s\t%s\n' "$from" "$to"; done
  done
done | LC_ALL=C awk 'BEGIN { srand(4) } { print rand() "\t" $0 }' | sort -n | cut -f2- >"$work/pairs.txt"
pair_count=$(wc -l <"$work/pairs.txt")
LC_ALL=C awk -v n="$lines" 'BEGIN { srand(5) } { pair[NR] = $0 } END {
  for (i = 0; i < n; i++) printf "%.3f\t%s\n", rand() * 1000, pair[i % NR + 1]
}' "$work/pairs.txt" >"$work/many-pairs.txt"
LC_ALL=C awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++) printf "%d\tparsec\tm(meter)\n", i % 1000
}' >"$work/unknown.txt"

# Best of three runs of COMMAND... reading INPUT, in nanoseconds.
best_of_three() {  # INPUT COMMAND...
  local input="$1" best="" start end elapsed run
  shift
  for run in 1 2 3; do
    start=$(date +%s%N)
    "$@" <"$input" >"$work/out.txt" 2>/dev/null
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  echo "$best"
}

report() {  # NAME COUNT NANOSECONDS UNIT
  LC_ALL=C awk -v name="$1" -v n="$2" -v ns="$3" -v unit="$4" 'BEGIN {
    printf "%-22s %8d %s in %.3f s: %.0f ns per %s\n", name, n, unit "s", ns / 1e9, ns / n, unit
  }'
}

declare -A per_line
for input in mixed one-pair temperature many-pairs unknown; do
  for mode in default precise; do
    flags=(--batch)
    [ "$mode" = precise ] && flags+=(--precise)
    best=$(best_of_three "$work/$input.txt" "$bin" "${flags[@]}")
    written=$(wc -l <"$work/out.txt")
    if [ "$written" -ne "$lines" ]; then
      echo "$input: $written output lines for $lines input lines" >&2
      exit 1
    fi
    name=$input
    [ "$mode" = precise ] && name="$input --precise"
    report "$name" "$lines" "$best" line
    per_line[$input-$mode]=$best
  done
done
for input in one-pair many-pairs; do
  best=$(best_of_three "$work/$input.txt" "$floor")
  report "floor $input" "$lines" "$best" line
  per_line[$input-floor]=$best
done
LC_ALL=C awk -v pairs="$pair_count" -v o="${per_line[one-pair-default]}" -v of="${per_line[one-pair-floor]}" \
  -v m="${per_line[many-pairs-default]}" -v mf="${per_line[many-pairs-floor]}" \
  -v op="${per_line[one-pair-precise]}" -v mp="${per_line[many-pairs-precise]}" \
  -v x="${per_line[mixed-default]}" -v xp="${per_line[mixed-precise]}" \
  -v t="${per_line[temperature-default]}" -v tp="${per_line[temperature-precise]}" 'BEGIN {
  printf "default / floor: one pair %.2fx, %d pairs %.2fx\n", o / of, pairs, m / mf
  printf "precise / default: mixed %.2fx, one pair %.2fx, temperature %.2fx, %d pairs %.2fx\n",
    xp / x, op / o, tp / t, pairs, mp / m
}'
if [ -x /usr/bin/time ]; then
  rss=$(/usr/bin/time -f %M "$bin" --batch <"$work/mixed.txt" 2>&1 >/dev/null | tail -1)
  echo "mixed: maximum resident set size $rss KiB"
fi

if ! command -v units >/dev/null; then
  echo "GNU units not installed (Debian: apt-get install units); comparison skipped"
  exit 0
fi
# The mixed input's conversions in GNU units' terms, one "have" and one
# "want" line each; a tenth of the lines (at most 100000), it is slower.
units_lines=$((lines / 10 < 100000 ? lines / 10 : 100000))
head -n "$units_lines" "$work/mixed.txt" | LC_ALL=C awk -F '\t' '{
  i = (NR - 1) % 8
  if (i == 0 || i == 2) printf "%s miles\nm\n", $1
  else if (i == 1) printf "tempC(%s)\nK\n", $1
  else if (i == 3) printf "%s btu\nquad\n", $1
  else if (i == 4) printf "tempF(%s)\ntempC\n", $1
  else if (i == 5) printf "%s km\ninch\n", $1
  else if (i == 6) printf "%s mile\nm\n", $1
  else printf "%s acre\nm^2\n", $1
}' >"$work/units.txt"
best=$(best_of_three "$work/units.txt" units --terse --quiet)
written=$(wc -l <"$work/out.txt")
if [ "$written" -ne "$units_lines" ]; then
  echo "GNU units: $written output lines for $units_lines conversions" >&2
  exit 1
fi
report "GNU units" "$units_lines" "$best" conversion
