#!/usr/bin/env bash
# Builds the settings fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz and runs it, then prints how many
# inputs it tried. A crash, a sanitizer report or a broken property stops the
# run with a non-zero status and leaves the input in build-fuzz/fuzz/.
#   scripts/fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir=build-fuzz

# Only fuzzing needs clang and its libFuzzer and sanitizer runtime.
scripts/install_packages.sh clang libclang-rt-14-dev cmake ninja-build

if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DTAZ_BUILD_FUZZ=ON \
    -DTAZ_BUILD_GUI=OFF -DTAZ_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" --target settings_fuzz

out="$build_dir/fuzz"
corpus="$out/corpus/settings"
log="$out/settings_fuzz.log"
mkdir -p "$corpus"
status=0
# New inputs go to the corpus in the build directory; the golden files seed it.
(cd "$out" && ./settings_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -dict=../../fuzz/settings.dict corpus/settings ../../tests/data/settings) >"$log" 2>&1 ||
  status=$?

grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" || true
grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -1 || true
executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
if [ "$status" -eq 0 ]; then
  echo "settings_fuzz: ${executions:-?} executions in ${seconds} s, no failure (log: $log)"
else
  echo "settings_fuzz: FAILED after ${executions:-?} executions; input and log in $out" >&2
fi
exit "$status"
