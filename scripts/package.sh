#!/usr/bin/env bash
# Builds the Debian packages of the commit checked out and leaves them in
# dist/:
#   scripts/package.sh           the source package and the binary packages
#   scripts/package.sh --source  the source package only
# The source package is format 3.0 (quilt): the upstream tarball
# (tazmerin_VERSION.orig.tar.xz) is `git archive` of HEAD without debian/,
# the same bytes for the same commit, and the packaging is that commit's
# debian/. Changes not committed are not packaged (a note says so). Outside a
# git checkout the tarballs are made from the tree as it is.
# The binary build installs the build dependencies (debian/control) and runs
# the core test suites and the checks of the built programs, which
# DEB_BUILD_OPTIONS=nocheck skips.
# Install the packages with: sudo apt install ./dist/tazmerin*_"$(dpkg --print-architecture)".deb
set -euo pipefail
cd "$(dirname "$0")/.."

source_only=false
case ${1:-} in
  --source) source_only=true ;;
  "") ;;
  *) echo "usage: scripts/package.sh [--source]" >&2; exit 2 ;;
esac

if $source_only; then
  scripts/install_packages.sh dpkg-dev debhelper git xz-utils
else
  mapfile -t build_packages < <(scripts/build_depends.sh)
  scripts/install_packages.sh build-essential debhelper git xz-utils "${build_packages[@]}"
fi

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
work=build-deb
orig=$work/tazmerin_$upstream.orig.tar.xz
rm -rf "$work"
mkdir -p "$work"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "note: packaging the commit $(git rev-parse --short HEAD); changes not committed are left out" >&2
  fi
  git archive --format=tar --prefix="tazmerin-$upstream/" HEAD -- . ':(exclude)debian' | xz -6 -T1 >"$orig"
  tar -xf "$orig" -C "$work"
  git archive --format=tar --prefix="tazmerin-$upstream/" HEAD debian | tar -x -C "$work"
else
  epoch=$(dpkg-parsechangelog -S Timestamp)
  tar -c --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --exclude='./build*' --exclude=./dist --exclude='./obj-*' --exclude=./debian \
    --transform="s|^\\.|tazmerin-$upstream|" . | xz -6 -T1 >"$orig"
  tar -xf "$orig" -C "$work"
  cp -a debian "$work/tazmerin-$upstream/"
fi

DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-}
[[ $DEB_BUILD_OPTIONS == *parallel=* ]] || DEB_BUILD_OPTIONS+="${DEB_BUILD_OPTIONS:+ }parallel=$(nproc)"
export DEB_BUILD_OPTIONS
if $source_only; then
  (cd "$work/tazmerin-$upstream" && dpkg-buildpackage -S -d -us -uc)
else
  (cd "$work/tazmerin-$upstream" && dpkg-buildpackage -us -uc)
fi

mkdir -p dist
rm -f dist/tazmerin_* dist/tazmerin-*
find "$work" -maxdepth 1 -type f -name 'tazmerin*' -exec cp -t dist {} +
ls dist/tazmerin*
