#!/usr/bin/env bash
# Times tazmerin-convert --batch on generated input and prints nanoseconds
# per line: best of three runs, for a file that changes unit pair on every
# line (a quarter of them temperatures), one that keeps a single pair and
# one of temperatures only. With GNU units installed (Debian package
# "units"), the same conversions as the mixed input, on fewer lines, go
# through it in the same run for comparison.
#
# Usage: bench/batch_throughput.sh [BINARY] [LINES]
#   BINARY  default: a Release build in build-bench (configured and built
#           here when missing)
#   LINES   default: 1000000
set -euo pipefail
cd "$(dirname "$0")/.."

bin="${1:-}"
lines="${2:-1000000}"
if [ -z "$bin" ]; then
  bin=build-bench/src/cli/tazmerin-convert
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAZ_BUILD_GUI=OFF >/dev/null
  cmake --build build-bench --target tazmerin-convert >/dev/null
fi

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

# Best of three runs of COMMAND... reading INPUT, in nanoseconds.
best_of_three() {  # INPUT COMMAND...
  local input="$1" best="" start end elapsed run
  shift
  for run in 1 2 3; do
    start=$(date +%s%N)
    "$@" <"$input" >"$work/out.txt"
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  echo "$best"
}

report() {  # NAME COUNT NANOSECONDS UNIT
  LC_ALL=C awk -v name="$1" -v n="$2" -v ns="$3" -v unit="$4" 'BEGIN {
    printf "%-11s %8d %s in %.3f s: %.0f ns per %s\n", name, n, unit "s", ns / 1e9, ns / n, unit
  }'
}

for input in mixed one-pair temperature; do
  best=$(best_of_three "$work/$input.txt" "$bin" --batch)
  written=$(wc -l <"$work/out.txt")
  if [ "$written" -ne "$lines" ]; then
    echo "$input: $written output lines for $lines input lines" >&2
    exit 1
  fi
  report "$input" "$lines" "$best" line
done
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
