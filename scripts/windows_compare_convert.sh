#!/usr/bin/env bash
# Compares the Windows companion, run under Wine, with the Linux one, byte
# for byte: every pair of units of every dimension at a spread of values,
# in both modes (single precision and --precise), through --batch with LF and
# with CR LF line ends; the lists in both languages; and single conversions
# given Japanese arguments on the command line.
#   scripts/windows_compare_convert.sh LINUX_PROGRAM WINDOWS_PROGRAM.exe
set -euo pipefail
linux=$1
windows=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

# Runs both programs with the same arguments and input; any difference in
# standard output, standard error or the exit status is a failure.
compare() {
  local name=$1 input=$2 windows_input=$3
  shift 3
  local linux_status=0 windows_status=0
  "$linux" "$@" <"$input" >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
  wine "$windows" "$@" <"$windows_input" >"$work/windows.out" 2>"$work/windows.err" ||
    windows_status=$?
  checks=$((checks + 1))
  if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err" ||
    [ "$linux_status" -ne "$windows_status" ]; then
    failures=$((failures + 1))
    echo "DIFFERS: $name (status $linux_status / $windows_status)"
    diff <(od -c "$work/linux.out") <(od -c "$work/windows.out") | head -10 || true
    diff "$work/linux.err" "$work/windows.err" | head -10 || true
  fi
}

: >"$work/empty"
values=(0 1 -1 0.5 3.14159 -40 1e-7 123456789 2.5e20 -273.15 1e38 7)
batch="$work/batch.txt"
: >"$batch"
while IFS=$'\t' read -r dimension _; do
  mapfile -t codes < <("$linux" --list "$dimension" | cut -f1)
  for from in "${codes[@]}"; do
    for to in "${codes[@]}"; do
      for value in "${values[@]}"; do printf '%s\t%s\t%s\n' "$value" "$from" "$to"; done
    done
  done >>"$batch"
done < <("$linux" --list)
sed 's/$/\r/' "$batch" >"$work/batch-crlf.txt"
echo "$(wc -l <"$batch") conversions in each mode"

for mode in "" --precise; do
  compare "batch $mode" "$batch" "$batch" $mode --batch
  compare "batch $mode, CR LF lines" "$batch" "$work/batch-crlf.txt" $mode --batch
  compare "batch $mode in Japanese" "$batch" "$batch" --lang ja $mode --batch
done
for lang in en ja; do
  compare "list $lang" "$work/empty" "$work/empty" --lang "$lang" --list
  while IFS=$'\t' read -r dimension _; do
    compare "list $lang $dimension" "$work/empty" "$work/empty" --lang "$lang" --list "$dimension"
  done < <("$linux" --list)
done
compare "Japanese names" "$work/empty" "$work/empty" 1 つぼ 平方メートル
compare "Japanese names, precise" "$work/empty" "$work/empty" --precise 1 里 間
compare "all, Japanese" "$work/empty" "$work/empty" --lang ja --all 1 坪
compare "unknown Japanese unit" "$work/empty" "$work/empty" --lang ja 1 存在しない m
compare "version" "$work/empty" "$work/empty" --version

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
