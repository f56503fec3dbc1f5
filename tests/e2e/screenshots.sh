#!/usr/bin/env bash
# Pictures of the main window from real starts of the program under Xvfb:
# docs/screenshots/program-ja.png (the first start, in Japanese) and
# program-en.png (the next start, after LANGUAGE=0 was put into its file).
#   tests/e2e/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${1:-build}"
[ -f "$build_dir/build.ninja" ] || scripts/setup.sh "$build_dir" >/dev/null
cmake --build "$build_dir" --target taz_e2e_tests >/dev/null
mkdir -p docs/screenshots
TAZ_SCREENSHOT_DIR="$PWD/docs/screenshots" "$build_dir/tests/e2e/taz_e2e_tests" \
  --gtest_filter='ProgramTest.FirstStart*'
echo "Wrote docs/screenshots/program-ja.png and docs/screenshots/program-en.png"
