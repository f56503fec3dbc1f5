#!/usr/bin/env bash
# Builds Tazmerin for 64-bit Windows on Debian 12 and tests it under Wine:
#   scripts/windows.sh [BUILD_DIR]      (default build-windows)
# 1. installs what it needs from Debian (MinGW-w64, Wine, NSIS, GoogleTest's
#    sources, Qt's source package through a deb-src line for the archive
#    this machine already uses);
# 2. builds Qt 6 (Core, Gui, Widgets, Test) for Windows once, into the
#    user's cache ($XDG_CACHE_HOME/tazmerin/windows), reused while its inputs
#    (the source package's version, the options below, the toolchain file)
#    are unchanged;
# 3. cross-builds the project with the same warnings as the Linux build,
#    turned into errors;
# 4. runs the core suites (GoogleTest built for Windows) under Wine, and
#    compares the companion's output with the Linux build's on every pair of
#    units of every dimension at a spread of values, in both modes;
# 5. lays out the portable folder, starts its window under Wine on Xvfb and
#    converts by keyboard, in a folder with a Japanese name;
# 6. packs dist/tazmerin-VERSION-windows-x64.zip and the NSIS installer
#    dist/tazmerin-VERSION-setup-x64.exe, and tests the installer under Wine
#    (silent install, start, convert, silent uninstall).
# Not part of .ci/run: the Qt build alone takes minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir="${1:-build-windows}"
jobs=$(nproc)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tazmerin/windows"
mkdir -p "$cache"

step() { printf '\n== %s (%ds)\n' "$*" "$SECONDS"; }

step "Packages"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
source_list=/etc/apt/sources.list.d/tazmerin-qt-source.sources
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
  # The deb-src twin of the archive this machine installs from.
  uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
    true)
  [ -n "$uri" ] || uri=http://deb.debian.org/debian
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
    "$uri" "$codename" /usr/share/keyrings/debian-archive-keyring.gpg | $sudo tee "$source_list" >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
fi
mapfile -t build_packages < <(scripts/build_depends.sh)
scripts/install_packages.sh "${build_packages[@]}" g++ \
  g++-mingw-w64-x86-64-posix wine wine64 nsis zip dpkg-dev googletest libgtest-dev libgmock-dev imagemagick \
  xvfb xauth xdotool xclip locales-all fonts-ipafont-gothic qt6-translations-l10n

step "Qt for Windows"
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Debian's source package lacks the tablet header; the Windows platform
  # plugin of 6.4 needs OpenGL, which is Windows' own desktop OpenGL.
  -DFEATURE_tabletevent=OFF -DINPUT_opengl=desktop
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
)
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
qt_version=$(apt-cache showsrc qt6-base | awk '/^Version:/ { print $2; exit }')
qt_key=$( (echo "$qt_version" "${qt_options[*]}"; cat "$toolchain") | sha256sum | cut -c1-16)
qt_prefix="$cache/qt-$qt_key"
if [ ! -f "$qt_prefix/.complete" ]; then
  work="$cache/qt-work"
  rm -rf "$work" "$qt_prefix"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq qt6-base >/dev/null)
  source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >"$work/configure.log"
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log"
  cmake --install "$work/build" >/dev/null
  touch "$qt_prefix/.complete"
  rm -rf "$work"
fi
echo "Qt for Windows: $qt_prefix"

# Wine: a prefix of the cache's, the MinGW runtime DLLs on its path.
export WINEPREFIX="$cache/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)");/usr/x86_64-w64-mingw32/lib"
# One server for the whole run, started before any program: a server that
# quits after its idle seconds while the next program starts leaves that
# program with "recvmsg: Connection reset by peer" on its standard error.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1 || true

step "Cross build"
# Qt's toolchain file finds the Windows Qt and hands on to ours.
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DTAZ_WERROR=ON -DTAZ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

step "Core suites under Wine"
(cd "$build_dir" && ctest --output-on-failure --parallel "$jobs")

step "The companion against the Linux build"
scripts/setup.sh build >/dev/null
scripts/windows_compare_convert.sh build/src/cli/tazmerin-convert \
  "$build_dir/src/cli/tazmerin-convert.exe"

step "Portable folder"
version=$(sed -n 's/^inline constexpr std::string_view kProductVersion = "\(.*\)";$/\1/p' \
  "$build_dir/generated/version.h")
file_version=$(sed -n 's/^FILEVERSION \([0-9,]*\)$/\1/p' "$build_dir/generated/tazmerin.exe.rc" | tr , .)
IFS=';' read -r -a runtime_dirs <<<"$WINEPATH"
# The programs, their DLLs, the platform plugin and the style, Qt's
# Japanese translation, the IPA Gothic faces and the licences, in FOLDER;
# the help in HELP_FOLDER (beside the programs in the portable folder,
# share\tazmerin in the installed layout).
lay_out() {
  local folder=$1 help_folder=$2 licences=$3
  mkdir -p "$folder"/{platforms,styles,translations,fonts} "$help_folder" "$licences"
  cp "$build_dir/src/ui/tazmerin.exe" "$build_dir/src/cli/tazmerin-convert.exe" "$folder/"
  cp "$build_dir/src/ui/Tazmerin.hlp" "$help_folder/"
  cp "$qt_prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$folder/"
  cp "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
  cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
  cp /usr/share/qt6/translations/qtbase_ja.qm "$folder/translations/"
  cp /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf \
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf "$folder/fonts/"
  printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$folder/qt.conf"
  local dll d
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    for d in "${runtime_dirs[@]}"; do
      if [ -f "$d/$dll" ]; then
        cp "$d/$dll" "$folder/"
        break
      fi
    done
    [ -f "$folder/$dll" ] || { echo "windows.sh: $dll not found" >&2; exit 1; }
  done
  cp LICENSE "$licences/LICENSE.txt"
  cp /usr/share/doc/libqt6core6/copyright "$licences/LICENSE-Qt.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$licences/LICENSE-GCC-runtime.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$licences/LICENSE-MinGW-w64.txt"
  cp /usr/share/doc/fonts-ipafont-gothic/copyright "$licences/LICENSE-IPA-Font.txt"
}
portable="$build_dir/dist/Tazmerin"
installed="$build_dir/dist/installed"
rm -rf "$build_dir/dist"
lay_out "$portable" "$portable" "$portable"
lay_out "$installed/bin" "$installed/share/tazmerin" "$installed"

step "The window under Wine"
scripts/windows_test_window.sh "$portable" build/src/cli/tazmerin-convert

step "Packages"
mkdir -p dist
zip_file="$root/dist/tazmerin-$version-windows-x64.zip"
setup_file="$root/dist/tazmerin-$version-setup-x64.exe"
rm -f "$zip_file" "$setup_file"
(cd "$build_dir/dist" && zip -qr "$zip_file" Tazmerin)
makensis -V2 -DVERSION="$version" -DFILE_VERSION="$file_version" \
  -DICON="$(realpath "$build_dir/generated/tazmerin.ico")" -DOUTPUT="$setup_file" \
  -DSOURCE="$(realpath "$installed")" packaging/windows/tazmerin.nsi
ls -l "$zip_file" "$setup_file"

step "The installer under Wine"
scripts/windows_test_installer.sh "$setup_file" build/src/cli/tazmerin-convert
step "Done"
