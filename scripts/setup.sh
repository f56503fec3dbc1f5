#!/usr/bin/env bash
# Installs what building, running and testing Tazmerin needs (Debian 12
# packages), then configures and builds the project incrementally.
#   scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs is debian/control's Build-Depends (build_depends.sh);
# the list below is what running and testing need beside it.
mapfile -t build_packages < <(scripts/build_depends.sh)
packages=(
  g++ pkg-config clang-format
  qt6-translations-l10n
  zsh fish
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xauth x11-utils imagemagick libx11-dev
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher openbox xdotool
  desktop-file-utils appstream man-db bash-completion dpkg-dev file
)
scripts/install_packages.sh "${build_packages[@]}" "${packages[@]}"

build_dir="${1:-build}"
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja "$@"
elif (($#)); then
  # Options given again take effect in a build that exists already.
  cmake -S . -B "$build_dir" "$@" >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"
