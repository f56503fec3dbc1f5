#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, from
# a copy of the source tree in build-deb/, and leaves them in dist/:
#   scripts/package.sh   -> dist/tazmerin_<version>_<arch>.deb, .dsc, .tar.xz, ...
# Only the build dependencies are installed (debian/control); the test suite
# is not built (scripts/test.sh runs it), and DEB_BUILD_OPTIONS=nocheck
# skips the few checks of the built programs too.
# Install the package with: sudo apt install ./dist/tazmerin_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t build_packages < <(scripts/build_depends.sh)
scripts/install_packages.sh build-essential debhelper "${build_packages[@]}"

version=$(dpkg-parsechangelog -S Version)
work=build-deb
source_dir="$work/tazmerin-$version"
rm -rf "$work"
mkdir -p "$source_dir"
# The files of the source tree: those git knows (tracked or new, not
# ignored), or the whole tree outside a checkout.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [[ -e $f ]] && printf '%s\0' "$f"; done |
    xargs -0 cp --parents -a -t "$source_dir"
else
  tar -c --exclude='./build*' --exclude=./dist --exclude=./.git . | tar -x -C "$source_dir"
fi

DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-}
[[ $DEB_BUILD_OPTIONS == *parallel=* ]] || DEB_BUILD_OPTIONS+="${DEB_BUILD_OPTIONS:+ }parallel=$(nproc)"
export DEB_BUILD_OPTIONS
(cd "$source_dir" && dpkg-buildpackage -us -uc)

mkdir -p dist
rm -f dist/tazmerin_* dist/tazmerin-dbgsym_*
find "$work" -maxdepth 1 -type f -name 'tazmerin*' -exec cp -t dist {} +
ls dist/tazmerin_*.deb
