#!/usr/bin/env bash
# Times tazmerin-convert --batch on generated input and prints lines per
# second: best of three runs, for a file that changes unit pair on every
# line (a quarter of them temperatures) and one that keeps a single pair.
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
  split("107\t100|Celcius\tK(Kelvin)|miles\tm(meter)|1018\t1015|" \
        "503\t501|kilo meters\tinch|ﾏｲﾙ\tﾒｰﾄﾙ|acre\tsquare meter", pair, "|")
  for (i = 0; i < n; i++) printf "%.3f\t%s\n", rand() * 1000, pair[i % 8 + 1]
}' >"$work/mixed.txt"
LC_ALL=C awk -v n="$lines" 'BEGIN {
  srand(2)
  for (i = 0; i < n; i++) printf "%.2f\tmiles\tm(meter)\n", rand() * 100
}' >"$work/one-pair.txt"

for input in mixed one-pair; do
  best=""
  for run in 1 2 3; do
    start=$(date +%s%N)
    "$bin" --batch <"$work/$input.txt" >"$work/out.txt"
    end=$(date +%s%N)
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  written=$(wc -l <"$work/out.txt")
  if [ "$written" -ne "$lines" ]; then
    echo "$input: $written output lines for $lines input lines" >&2
    exit 1
  fi
  LC_ALL=C awk -v name="$input" -v n="$lines" -v ns="$best" 'BEGIN {
    printf "%-9s %d lines in %.3f s: %.0f lines/s, %.0f ns per line\n",
           name, n, ns / 1e9, n / (ns / 1e9), ns / n
  }'
done
