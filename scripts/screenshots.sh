#!/usr/bin/env bash
# Renders the main window and the all-units window in English and in
# Japanese on the offscreen platform into docs/screenshots/main-en.png,
# main-ja.png, all-units-en.png and all-units-ja.png, and the splash
# and the version window into splash.png, version-en.png and version-ja.png.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
# Set-up installs the fonts the pictures need; then only the renderer is built.
[ -f "$build_dir/build.ninja" ] || scripts/setup.sh "$build_dir" >/dev/null
cmake --build "$build_dir" --target taz_ui_screenshots >/dev/null
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build_dir/tests/ui/taz_ui_screenshots" docs/screenshots
echo "Wrote docs/screenshots/main-{en,ja}.png, all-units-{en,ja}.png, splash.png and version-{en,ja}.png"
