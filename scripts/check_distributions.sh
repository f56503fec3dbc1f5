#!/usr/bin/env bash
# Builds the source package of the commit checked out (scripts/package.sh
# --source) and checks it as the distribution's build daemons and test
# machines would, each target in a clean chroot made with mmdebstrap from the
# Debian archive this machine's apt uses:
#   bookworm-amd64  Debian 12: build, core suites, lintian, autopkgtest, a
#                   second build compared bit for bit, the upgrade from the
#                   package of 1.2 and install/purge of the new packages
#   trixie-amd64    Debian 13: build, core suites, lintian, autopkgtest
#   sid-amd64       unstable: the same
#   bookworm-i386   Debian 12 on i386: the same, and the companion's answers
#                   byte for byte those of amd64
#   cross-arm64     dpkg-buildpackage -a arm64 in Debian 12 (amd64 with arm64
#                   added); the companion, run under qemu-aarch64, answers
#                   byte for byte as amd64's
# Usage:
#   scripts/check_distributions.sh [--cache DIR] [--jobs N] [--parallel] [TARGET...]
# --parallel runs the three amd64 targets at once, then the other two.
# Needs root (mmdebstrap, chroot, autopkgtest's unshare backend). The chroot
# tarballs and downloaded packages are kept in the cache
# ($XDG_CACHE_HOME/tazmerin/distributions, ~/.cache/... by default); every
# target starts from a fresh copy of its tarball. What each target did is
# in build-distributions/TARGET/. Ends with a PASS/FAIL line per target and
# its time, and fails when any target fails.
# The whole script is read before it runs (braces), so that editing it
# during a run does not change that run.
{
set -euo pipefail
cd "$(dirname "$0")/.."
source_root=$PWD

all_targets=(bookworm-amd64 trixie-amd64 sid-amd64 bookworm-i386 cross-arm64)
# The package of release 1.2 as it was first built (native, both programs in
# the package tazmerin): the upgrade starts from it.
upgrade_from=27355be48b2cd87e883a881b1d661ba5b092d97c
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tazmerin/distributions
jobs=$(nproc)
parallel=false
targets=()
while (($#)); do
  case $1 in
    --cache) cache=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --parallel) parallel=true; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *)
      [[ " ${all_targets[*]} " == *" $1 "* ]] || { echo "unknown target $1 (${all_targets[*]})" >&2; exit 2; }
      targets+=("$1"); shift ;;
  esac
done
((${#targets[@]})) || targets=("${all_targets[@]}")
[[ $(id -u) -eq 0 ]] || { echo "scripts/check_distributions.sh needs root" >&2; exit 2; }
cache=$(realpath -m "$cache")
case $cache/ in "$source_root"/*) echo "the cache must be outside the source tree" >&2; exit 2 ;; esac

scripts/install_packages.sh mmdebstrap autopkgtest qemu-user dpkg-dev debhelper devscripts git xz-utils util-linux uidmap
# autopkgtest's unshare backend maps the testbed's users onto root's
# subordinate ids, which a machine set up for root alone may not have.
for ids in subuid subgid; do
  if ! grep -q '^root:' "/etc/$ids" 2>/dev/null; then
    echo "giving root the subordinate ids 100000-165535 in /etc/$ids (autopkgtest's unshare backend needs them)"
    usermod "--add-${ids}s" 100000-165535 root
  fi
done
out=$source_root/build-distributions
mkdir -p "$cache" "$out"

# The Debian archive and its security archive, as this machine's apt names
# them (deb822 .sources files or one-line sources.list entries).
archive_uris() {  # SECURITY: "yes" for the security archive
  local sources=(/etc/apt/sources.list.d/*.sources) lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  {
    for file in "${sources[@]}"; do
      [[ -f $file ]] && awk '
        /^URIs:/ { uri = $2 } /^Suites:/ { suites = $0 }
        /^$/ { if (uri != "") print uri, suites; uri = "" }
        END { if (uri != "") print uri, suites }' "$file"
    done
    for file in "${lists[@]}"; do
      [[ -f $file ]] && awk '$1 == "deb" { print $2, $3 }' "$file"
    done
  } | awk -v security="$1" '(security == "yes") == ($0 ~ /-security/) && $1 ~ /^https?:/ { print $1 }' |
    head -n1 || true
}
mirror=$(archive_uris no)
security=$(archive_uris yes)
[[ -n $mirror ]] || { echo "no Debian archive in this machine's apt sources" >&2; exit 1; }
security=${security:-${mirror%/debian}/debian-security}

suite_of() { case $1 in bookworm-* | cross-*) echo bookworm ;; trixie-*) echo trixie ;; sid-*) echo sid ;; esac; }
arch_of() { case $1 in cross-*) echo amd64 ;; *) echo "${1##*-}" ;; esac; }

# The chroot tarball of SUITE and ARCH, made once (and again when the way it
# is made changes): the buildd variant, main only.
tarball() {
  local suite=$1 arch=$2
  local file=$cache/$suite-$arch.tar
  local command=(mmdebstrap --format=tar --variant=buildd --arch="$arch" --components=main)
  if [[ $suite == sid ]]; then
    # The unstable index may be past its Valid-Until on this machine's clock.
    command+=(--aptopt='Acquire::Check-Valid-Until "false"' "$suite" "$file.part" "deb $mirror sid main")
  else
    command+=("$suite" "$file.part" "deb $mirror $suite main" "deb $mirror $suite-updates main"
      "deb $security $suite-security main")
  fi
  if [[ ! -f $file || $(cat "$file.command" 2>/dev/null) != "${command[*]}" ]]; then
    "${command[@]}" >"$cache/$suite-$arch.log" 2>&1 || { cat "$cache/$suite-$arch.log" >&2; return 1; }
    mv "$file.part" "$file"
    printf '%s' "${command[*]}" >"$file.command"
  fi
  echo "$file"
}

# A fresh chroot from the tarball of SUITE and ARCH in DIR.
new_chroot() {  # DIR SUITE ARCH
  local tar
  tar=$(tarball "$2" "$3")
  rm -rf "$1"
  mkdir -p "$1"
  tar -C "$1" -xf "$tar"
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  mkdir -p "$cache/archives/$2-$3/partial" "$1/build"
}

# Runs COMMAND... in the chroot DIR of SUITE-ARCH (as root, or as USER with
# --user USER), with /proc, /dev and the cache of downloaded packages mounted
# in a mount namespace of its own that ends with it.
in_chroot() {  # [--user USER] DIR SUITE-ARCH COMMAND...
  local user=""
  if [[ $1 == --user ]]; then user=$2; shift 2; fi
  local dir=$1 archives=$cache/archives/$2
  shift 2
  unshare --mount --propagation private --pid --fork --kill-child -- bash -c '
    set -e
    dir=$1 archives=$2 user=$3
    shift 3
    # The root of the chroot is a mount point, as on a build daemon (the
    # suites read the mount table).
    mount --bind "$dir" "$dir"
    mount -t proc proc "$dir/proc"
    mount --rbind /dev "$dir/dev"
    mount --make-rslave "$dir/dev"
    mount -t tmpfs tmpfs "$dir/tmp"
    mount --bind "$archives" "$dir/var/cache/apt/archives"
    if [[ -n $user ]]; then
      exec chroot --userspec="$user:$user" "$dir" env HOME=/build LC_ALL=C.UTF-8 "$@"
    fi
    exec chroot "$dir" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
  ' in_chroot "$dir" "$archives" "$user" "$@"
}

# The ordinary user who builds (uid 1000); the buildd chroot has no useradd.
add_builder() {  # DIR
  grep -q '^builder:' "$1/etc/passwd" || {
    echo 'builder:x:1000:1000:builder:/build:/bin/sh' >>"$1/etc/passwd"
    echo 'builder:x:1000:' >>"$1/etc/group"
  }
}

apt_install=(apt-get -o APT::Keep-Downloaded-Packages=true -y --no-install-recommends install)

# apt-get update in the chroot, and the date of each index it read.
update_chroot() {  # DIR SUITE-ARCH
  in_chroot "$1" "$2" apt-get -q update >/dev/null
  local release
  for release in "$1"/var/lib/apt/lists/*_InRelease; do
    echo "archive: $(sed -n 's/^Suite: //p; s/^Codename: //p' "$release" | paste -sd/) of $(sed -n 's/^Date: //p' "$release")"
  done
}

# Builds the binary packages of the source package in DIR (a fresh chroot)
# as an ordinary user, host architecture HOST (or the chroot's).
build_in_chroot() {  # DIR SUITE-ARCH BUILD_PATH [HOST_ARCH]
  local dir=$1 chroot=$2 path=$3 host=${4:-}
  local options=("parallel=$jobs") profiles=()
  if [[ -n $host ]]; then
    # A cross build runs nothing it builds.
    options+=(nocheck)
    profiles=("-Pcross,nocheck")
    in_chroot "$dir" "$chroot" dpkg --add-architecture "$host" || return 1
  fi
  update_chroot "$dir" "$chroot" || return 1
  mkdir -p "$dir/$path" || return 1
  cp dist/tazmerin_"$version".dsc dist/tazmerin_"$upstream".orig.tar.xz dist/tazmerin_"$version".debian.tar.xz "$dir/$path/" || return 1
  in_chroot "$dir" "$chroot" "${apt_install[@]}" dpkg-dev >/dev/null || return 1
  in_chroot "$dir" "$chroot" sh -c "cd $path && dpkg-source -x tazmerin_$version.dsc src >/dev/null" || return 1
  if [[ -n $host ]]; then
    in_chroot "$dir" "$chroot" "${apt_install[@]}" "crossbuild-essential-$host" >/dev/null || return 1
    in_chroot "$dir" "$chroot" apt-get -o APT::Keep-Downloaded-Packages=true -y --no-install-recommends \
      -a "$host" -P cross,nocheck build-dep "$path/src" >/dev/null || return 1
  else
    in_chroot "$dir" "$chroot" apt-get -o APT::Keep-Downloaded-Packages=true -y --no-install-recommends \
      build-dep "$path/src" >/dev/null || return 1
  fi
  add_builder "$dir" || return 1
  in_chroot "$dir" "$chroot" chown -R 1000:1000 "$path" || return 1
  in_chroot --user 1000 "$dir" "$chroot" sh -c "cd $path/src &&
    DEB_BUILD_OPTIONS='${options[*]}' dpkg-buildpackage -us -uc -b ${host:+-a $host} ${profiles[*]}"
}

# The companion's answers for the sweep: every dimension's list, every unit
# of each dimension converted into every other at a few values, also in
# precise mode, and --all in Japanese. CONVERT... runs the companion.
sweep_input() {  # CONVERT...
  local dimension code other value
  "$@" --list | cut -f1 | while read -r dimension; do
    mapfile -t codes < <("$@" --list "$dimension" | cut -f1)
    for code in "${codes[@]}"; do
      for other in "${codes[@]}"; do
        for value in 1 1.5 -40 0.001 123456.7 3e30; do
          printf '%s\t%s\t%s\n' "$value" "$code" "$other"
        done
      done
    done
  done
}
sweep() {  # INPUT CONVERT...
  local input=$1
  shift
  local dimension
  "$@" --list
  "$@" --list | cut -f1 | while read -r dimension; do
    "$@" --lang ja --list "$dimension"
    "$@" --lang ja --all 2.5 "$("$@" --list "$dimension" | head -n1 | cut -f1)"
  done
  local errors
  errors=$(mktemp)
  local mode
  for mode in --batch "--precise --batch"; do
    # shellcheck disable=SC2086 # the words of the mode
    "$@" $mode <"$input" 2>"$errors" && echo "status 0" || echo "status $?"
    cat "$errors"
  done
  rm -f "$errors"
}

# The lintian of the chroot on the packages built there: no error and no
# warning; the tags left are listed.
lintian_in_chroot() {  # DIR SUITE-ARCH BUILD_PATH LOG_DIR
  local dir=$1 chroot=$2 path=$3 log=$4 arch=${2#*-}
  in_chroot "$dir" "$chroot" "${apt_install[@]}" lintian >/dev/null
  cp dist/tazmerin_"$version"_source.changes dist/tazmerin_"$version"_source.buildinfo "$dir/$path/"
  # As an ordinary user, as lintian asks.
  in_chroot --user 1000 "$dir" "$chroot" sh -c "cd $path && lintian --version && lintian -I -E --pedantic --tag-display-limit 0 \
    tazmerin_${version}_source.changes tazmerin_${version}_$arch.changes" >"$log/lintian.txt" 2>&1 || true
  cat "$log/lintian.txt"
  echo "lintian tags: $(sed -nE 's/^([A-Z]): [^:]+: ([^ ]+).*/\1 \2/p' "$log/lintian.txt" | sort -u | paste -sd,)"
  ! grep -qE '^[EW]: ' "$log/lintian.txt"
}

# The core suites ran in the build (dh_auto_test) and passed.
core_suites_ran() {  # BUILD_LOG
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$1" || true)
  echo "ctest: $(paste -sd';' <<<"$summary")"
  [[ -n $summary ]] && ! grep -qvE ' 0 tests failed' <<<"$summary" &&
    grep -qE 'out of ([2-9][0-9]|[0-9]{3,})' <<<"$summary"
}

# The autopkgtest in a testbed of its own from the chroot tarball (the
# cache of downloaded packages stays outside: the testbed's root is not
# root outside it).
autopkgtest_of() {  # SUITE ARCH LOG_DIR DEBS...
  local suite=$1 arch=$2 log=$3
  shift 3
  local tar
  tar=$(tarball "$suite" "$arch")
  rm -rf "$log/autopkgtest"
  autopkgtest --output-dir "$log/autopkgtest" -U \
    "$source_root/dist/tazmerin_$version.dsc" "$@" \
    -- unshare -t "$tar" -a "$arch" -r "$suite"
  echo "autopkgtest: $(tr '\n' ' ' <"$log/autopkgtest/summary")"
}

# A check whose failure fails the target but lets the other checks run.
failures=()
soft() {  # NAME COMMAND...
  local name=$1 status
  shift
  # In a subshell of its own, outside an || list, so that errexit holds.
  set +e
  (
    set -e
    "$@"
  )
  status=$?
  set -e
  ((status == 0)) || { echo "FAILED: $name"; failures+=("$name"); }
}

check_native() {  # TARGET
  local target=$1 suite arch dir log
  suite=$(suite_of "$target")
  arch=$(arch_of "$target")
  log=$out/$target
  dir=$out/chroots/$target
  new_chroot "$dir" "$suite" "$arch"
  echo "== build in a clean $suite $arch chroot"
  build_in_chroot "$dir" "$suite-$arch" /build >"$log/build.log" 2>&1 || {
    tail -n 60 "$log/build.log"
    echo "the build failed (build.log)"
    return 1
  }
  grep '^archive: ' "$log/build.log"
  mkdir -p "$log/debs"
  cp "$dir"/build/*.deb "$dir"/build/*.changes "$dir"/build/*.buildinfo "$log/debs/"
  core_suites_ran "$log/build.log"
  echo "== lintian of $suite"
  soft lintian lintian_in_chroot "$dir" "$suite-$arch" /build "$log"
  local debs=("$log"/debs/tazmerin_*.deb "$log"/debs/tazmerin-convert_*.deb)
  echo "== hardening"
  local root
  root=$(mktemp -d)
  dpkg-deb -x "${debs[0]}" "$root"
  dpkg-deb -x "${debs[1]}" "$root"
  # Debian 12's hardening-check (devscripts) on the host: as in check_package.sh.
  soft hardening hardening-check --nocfprotection "$root/usr/bin/tazmerin" "$root/usr/bin/tazmerin-convert"
  cp -a "$root" "$dir/build/extracted"
  rm -rf "$root"
  echo "== the companion's dependencies: $(dpkg-deb -f "${debs[1]}" Depends)"
  dpkg-deb -f "${debs[1]}" Depends | tr ',' '\n' | sed 's/(.*//; s/ //g' | grep -vxE 'libc6|libgcc-s1|libstdc\+\+6' &&
    { echo "the companion needs more than the C and C++ libraries"; return 1; }
  echo "== the companion's answers"
  local convert=(env LC_ALL=C.UTF-8 chroot "$dir" /build/extracted/usr/bin/tazmerin-convert)
  if [[ $target == bookworm-amd64 ]]; then
    sweep_input "${convert[@]}" >"$out/sweep-input.txt"
    cp "$dir/build/extracted/usr/bin/tazmerin-convert" "$out/tazmerin-convert.amd64"
  fi
  sweep "$out/sweep-input.txt" "${convert[@]}" >"$log/sweep.txt"
  echo "$(wc -l <"$log/sweep.txt") lines"
  if [[ $target == bookworm-i386 ]]; then
    cmp "$out/bookworm-amd64/sweep.txt" "$log/sweep.txt" && echo "i386 answers as amd64, byte for byte" ||
      { diff "$out/bookworm-amd64/sweep.txt" "$log/sweep.txt" | head -n 20; return 1; }
  fi
  echo "== autopkgtest ($suite $arch, unshare)"
  soft autopkgtest autopkgtest_of "$suite" "$arch" "$log" "${debs[@]}"
  if [[ $target == bookworm-amd64 ]]; then
    soft upgrade check_upgrade "$log" "${debs[@]}"
    soft rebuild check_rebuild "$log"
  fi
  ((${#failures[@]} == 0)) || { echo "failed: ${failures[*]}"; return 1; }
}

# The package of 1.2 as it was first built, from its commit in a clean
# Debian 12 chroot, kept in the cache.
old_package() {
  local old=$cache/old-$upgrade_from
  if [[ ! -f $old/done ]]; then
    local dir=$out/chroots/old
    rm -rf "$old"
    mkdir -p "$old"
    new_chroot "$dir" bookworm amd64
    git archive --format=tar --prefix=src/ "$upgrade_from" | tar -x -C "$dir/build"
    in_chroot "$dir" bookworm-amd64 apt-get -q update >/dev/null
    in_chroot "$dir" bookworm-amd64 apt-get -o APT::Keep-Downloaded-Packages=true -y --no-install-recommends \
      build-dep /build/src >/dev/null
    in_chroot "$dir" bookworm-amd64 sh -c "cd /build/src && DEB_BUILD_OPTIONS='nocheck parallel=$jobs' dpkg-buildpackage -us -uc -b" \
      >"$old/build.log" 2>&1 || { tail -n 40 "$old/build.log"; return 1; }
    cp "$dir"/build/tazmerin_*.deb "$old/"
    rm -rf "$dir"
    touch "$old/done"
  fi
  ls "$old"/tazmerin_*_amd64.deb
}

# The upgrade from the package of 1.2 (both programs in tazmerin) to the two
# new packages, then the purge, in a clean Debian 12 chroot.
check_upgrade() {  # LOG_DIR DEBS...
  local log=$1
  shift
  echo "== upgrade from the package of 1.2 (commit ${upgrade_from:0:12})"
  local old dir=$out/chroots/upgrade
  old=$(old_package)
  new_chroot "$dir" bookworm amd64
  update_chroot "$dir" bookworm-amd64 >/dev/null
  mkdir -p "$dir/build/old" "$dir/build/new"
  cp "$old" "$dir/build/old/"
  cp "$@" "$dir/build/new/"
  dpkg-source -x dist/tazmerin_"$version".dsc "$dir/build/src" >/dev/null
  # The companion alone pulls in nothing beyond the minimal system.
  local before after
  before=$(in_chroot "$dir" bookworm-amd64 dpkg-query -W -f='${Package}\n' | wc -l)
  in_chroot "$dir" bookworm-amd64 "${apt_install[@]}" /build/new/tazmerin-convert_"$version"_amd64.deb >/dev/null
  after=$(in_chroot "$dir" bookworm-amd64 dpkg-query -W -f='${Package}\n' | wc -l)
  echo "the companion alone installs $((after - before)) package(s)"
  in_chroot "$dir" bookworm-amd64 sh -c 'cd /build/src && debian/tests/conversions'
  in_chroot "$dir" bookworm-amd64 apt-get -y purge tazmerin-convert >/dev/null
  in_chroot "$dir" bookworm-amd64 sh -c 'find / -xdev -path /build -prune -o -name "*tazmerin*" -print' >"$log/left.txt"
  [[ ! -s $log/left.txt ]] || { echo "left after the purge:"; cat "$log/left.txt"; return 1; }

  find "$dir" -xdev -path "$dir/build" -prune -o -path "$dir/var/cache" -prune -o -path "$dir/var/lib/apt" -prune \
    -o -path "$dir/var/log" -prune -o -path "$dir/var/lib/dpkg" -prune -o -print | sort >"$log/files-before.txt"
  in_chroot "$dir" bookworm-amd64 "${apt_install[@]}" "/build/old/$(basename "$old")" >/dev/null
  in_chroot "$dir" bookworm-amd64 sh -c 'tazmerin --version && tazmerin-convert 5 miles km &&
    dpkg-query -W -f="\${Package} \${Version}\n" tazmerin'
  in_chroot "$dir" bookworm-amd64 "${apt_install[@]}" /build/new/tazmerin_"$version"_amd64.deb \
    /build/new/tazmerin-convert_"$version"_amd64.deb >"$log/upgrade.log" 2>&1 || { cat "$log/upgrade.log"; return 1; }
  in_chroot "$dir" bookworm-amd64 sh -c '
    set -e
    dpkg-query -W -f="\${Package} \${Version} \${db:Status-Status}\n" tazmerin tazmerin-convert
    for f in /usr/bin/tazmerin /usr/share/tazmerin/Tazmerin.hlp /usr/share/man/man1/tazmerin.1.gz \
      /usr/share/applications/io.github.tazmerin.Tazmerin.desktop; do
      [ "$(dpkg-query -S "$f" | cut -d: -f1)" = tazmerin ] || { echo "$f is not tazmerin'"'"'s"; exit 1; }
    done
    for f in /usr/bin/tazmerin-convert /usr/share/man/man1/tazmerin-convert.1.gz \
      /usr/share/bash-completion/completions/tazmerin-convert \
      /usr/share/zsh/vendor-completions/_tazmerin-convert \
      /usr/share/fish/vendor_completions.d/tazmerin-convert.fish; do
      [ "$(dpkg-query -S "$f" | cut -d: -f1)" = tazmerin-convert ] || { echo "$f is not tazmerin-convert'"'"'s"; exit 1; }
    done
    dpkg-query -L tazmerin tazmerin-convert | while read -r f; do
      [ -z "$f" ] || [ -e "$f" ] || { echo "missing: $f"; exit 1; }
    done
    cd /build/src && debian/tests/conversions && debian/tests/first-start
    echo "both programs work after the upgrade"'
  in_chroot "$dir" bookworm-amd64 apt-get -y purge --autoremove tazmerin tazmerin-convert >/dev/null
  in_chroot "$dir" bookworm-amd64 sh -c 'find / -xdev -path /build -prune -o -name "*tazmerin*" -print' >"$log/left.txt"
  [[ ! -s $log/left.txt ]] || { echo "left after the purge:"; cat "$log/left.txt"; return 1; }
  find "$dir" -xdev -path "$dir/build" -prune -o -path "$dir/var/cache" -prune -o -path "$dir/var/lib/apt" -prune \
    -o -path "$dir/var/log" -prune -o -path "$dir/var/lib/dpkg" -prune -o -print | sort >"$log/files-after.txt"
  if ! diff "$log/files-before.txt" "$log/files-after.txt" >"$log/files.diff"; then
    echo "the purge did not give back the system it started from:"
    cat "$log/files.diff"
    return 1
  fi
  echo "the purge leaves the system as it was"
  rm -rf "$dir"
}

# A second build in another clean chroot, in another directory: the same
# packages bit for bit.
check_rebuild() {  # LOG_DIR
  local log=$1 dir=$out/chroots/rebuild
  echo "== a second build, in another directory"
  new_chroot "$dir" bookworm amd64
  build_in_chroot "$dir" bookworm-amd64 /build/elsewhere >"$log/rebuild.log" 2>&1 || {
    tail -n 40 "$log/rebuild.log"
    return 1
  }
  local deb status=0
  for deb in "$log"/debs/*.deb; do
    if cmp -s "$deb" "$dir/build/elsewhere/$(basename "$deb")"; then
      echo "same: $(basename "$deb")"
    else
      echo "DIFFERENT: $(basename "$deb")"
      status=1
    fi
  done
  rm -rf "$dir"
  return $status
}

check_cross() {  # TARGET
  local target=$1 host=${1#cross-} log=$out/$1 dir=$out/chroots/$1
  new_chroot "$dir" bookworm amd64
  echo "== cross build for $host in a clean bookworm amd64 chroot"
  build_in_chroot "$dir" bookworm-amd64 /build "$host" >"$log/build.log" 2>&1 || {
    tail -n 60 "$log/build.log"
    echo "the cross build failed (build.log)"
    return 1
  }
  grep '^archive: ' "$log/build.log"
  mkdir -p "$log/debs"
  cp "$dir"/build/*.deb "$log/debs/"
  local deb
  for deb in "$log"/debs/*.deb; do
    echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Architecture)"
    [[ $(dpkg-deb -f "$deb" Architecture) == "$host" ]] || return 1
  done
  mkdir -p "$dir/build/extracted"
  dpkg-deb -x "$log/debs/tazmerin-convert_${version}_$host.deb" "$dir/build/extracted"
  file "$dir/build/extracted/usr/bin/tazmerin-convert" 2>/dev/null || true
  [[ -f $out/sweep-input.txt && -f $out/bookworm-amd64/sweep.txt ]] ||
    { echo "the answers of amd64 are missing: check bookworm-amd64 in the same run"; return 1; }
  echo "== the companion under qemu-aarch64"
  local convert=(env LC_ALL=C.UTF-8 qemu-aarch64 -L "$dir" "$dir/build/extracted/usr/bin/tazmerin-convert")
  "${convert[@]}" --version
  sweep "$out/sweep-input.txt" "${convert[@]}" >"$log/sweep.txt"
  echo "$(wc -l <"$log/sweep.txt") lines"
  if cmp "$out/bookworm-amd64/sweep.txt" "$log/sweep.txt"; then
    echo "$host answers as amd64, byte for byte"
  else
    diff "$out/bookworm-amd64/sweep.txt" "$log/sweep.txt" | head -n 20
    return 1
  fi
  echo "== the table of conversions under qemu"
  TAZ_CONVERT="${convert[*]}" sh debian/tests/conversions debian/tests/conversions.tsv
}

echo "== the source package"
commit=$(git rev-parse --short HEAD 2>/dev/null || echo "no checkout")
scripts/package.sh --source >"$out/source.log" 2>&1 || { cat "$out/source.log"; exit 1; }
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
ls dist/tazmerin_"$version".dsc dist/tazmerin_"$upstream".orig.tar.xz
# The native targets first: the others compare with amd64's answers.
ordered=()
for target in "${all_targets[@]}"; do
  [[ " ${targets[*]} " == *" $target "* ]] && ordered+=("$target")
done

# One target, its output in build-distributions/TARGET/check.log (and on
# the terminal when the targets run one after another), its result in
# build-distributions/TARGET/result.
run_target() {  # TARGET
  local target=$1 start status seconds word check=check_native
  rm -rf "${out:?}/$target"
  mkdir -p "$out/$target"
  start=$(date +%s)
  [[ $target == cross-* ]] && check=check_cross
  # errexit holds inside the subshell only outside an || or && list.
  set +e
  if $parallel; then
    (
      set -e
      $check "$target"
    ) >"$out/$target/check.log" 2>&1
    status=$?
  else
    echo
    echo "######## $target"
    (
      set -e
      $check "$target"
    ) 2>&1 | tee "$out/$target/check.log"
    status=${PIPESTATUS[0]}
  fi
  set -e
  rm -rf "${out:?}/chroots/$target"
  seconds=$(($(date +%s) - start))
  word=PASS
  ((status == 0)) || word=FAIL
  printf '%-4s %-16s %4dm%02ds\n' "$word" "$target" $((seconds / 60)) $((seconds % 60)) >"$out/$target/result"
  $parallel && echo "$(cat "$out/$target/result") (build-distributions/$target/check.log)"
  return 0
}

# With --parallel, bookworm-amd64, trixie-amd64 and sid-amd64 run at once,
# then bookworm-i386 and cross-arm64 (which compare with bookworm-amd64).
if $parallel; then
  for group in "bookworm-amd64 trixie-amd64 sid-amd64" "bookworm-i386 cross-arm64"; do
    for target in $group; do
      [[ " ${ordered[*]} " == *" $target "* ]] && run_target "$target" &
    done
    wait
  done
else
  for target in "${ordered[@]}"; do run_target "$target"; done
fi

overall=0
echo
echo "== summary (source package tazmerin $version, commit $commit)"
for target in "${ordered[@]}"; do
  cat "$out/$target/result"
  grep -q '^PASS' "$out/$target/result" || overall=1
done
echo "indexes read (their dates from the Release files):"
sed -n 's/^archive: /  /p' "$out"/*/check.log | sort -u
exit $overall
}
