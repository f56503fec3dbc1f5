#!/usr/bin/env bash
# Sets everything up, builds, checks the formatting of the code, and runs
# every test: the full suite, then the core suites again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings in the project's
# own code fail both builds (TAZ_WERROR).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/setup.sh build -DTAZ_WERROR=ON
scripts/check_format.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")

scripts/setup.sh build-asan -DTAZ_WERROR=ON -DTAZ_SANITIZE=ON -DTAZ_BUILD_GUI=OFF -DTAZ_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure --parallel "$jobs")
