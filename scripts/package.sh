#!/usr/bin/env bash
# Builds a Release tree and writes one Debian package into dist/:
#   scripts/package.sh            -> dist/tazmerin_<version>_<arch>.deb
# Install it with: sudo apt install ./dist/tazmerin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-release
scripts/setup.sh "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTAZ_BUILD_BENCH=OFF
# An existing tree keeps its settings: make sure these hold.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTAZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

mkdir -p dist
rm -f dist/tazmerin_*.deb
(cd "$build_dir" && cpack -G DEB -B "$PWD/../dist" >/dev/null)
rm -rf dist/_CPack_Packages
ls dist/tazmerin_*.deb
