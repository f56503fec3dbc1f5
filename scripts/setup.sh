#!/usr/bin/env bash
# Installs what building, running and testing Tazmerin needs (Debian 12
# packages), then configures and builds the project incrementally.
#   scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth x11-utils imagemagick libx11-dev
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher openbox xdotool
  desktop-file-utils appstream man-db bash-completion dpkg-dev file
)
scripts/install_packages.sh "${packages[@]}"

build_dir="${1:-build}"
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "$@"
fi
cmake --build "$build_dir" --parallel "$(nproc)"
