#!/usr/bin/env bash
# Checks of what an installation holds, run by CTest:
#   install_test.sh files BUILD_DIR        an install into a temporary DESTDIR
#   install_test.sh validate DESKTOP METAINFO
#   install_test.sh man PAGE...
#   install_test.sh completion BASH_FILE ZSH_FILE FISH_FILE
#   install_test.sh changelog SOURCE_DIR
# TAZ_DISPLAYED_VERSION is the version the programs show ("1.02"),
# TAZ_PACKAGE_VERSION the project's (1.2), both as the build has them.
set -euo pipefail
: "${TAZ_DISPLAYED_VERSION:?the version the programs show}"
: "${TAZ_PACKAGE_VERSION:?the version of the project}"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_equal() {  # what, expected, actual
  [[ "$2" == "$3" ]] || fail "$1: expected [$2], got [$3]"
}

files() {
  local build=$1
  root=$(mktemp -d)
  trap 'rm -rf "$root"' EXIT
  DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
  local id=io.github.tazmerin.Tazmerin
  local expected=(
    usr/bin/tazmerin
    usr/bin/tazmerin-convert
    usr/share/tazmerin/Tazmerin.hlp
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/man/man1/tazmerin.1.gz
    usr/share/man/man1/tazmerin-convert.1.gz
    usr/share/bash-completion/completions/tazmerin-convert
    usr/share/zsh/site-functions/_tazmerin-convert
    usr/share/fish/vendor_completions.d/tazmerin-convert.fish
    usr/share/doc/tazmerin/copyright
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
  )
  local size
  for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  local file
  for file in "${expected[@]}"; do
    [[ -s "$root/$file" ]] || fail "not installed: $file"
  done
  for size in 16 32 48 64 128 256; do
    file="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ -f $file ]] && expect_equal "icon size" "${size}x${size}" \
      "$(identify -format '%wx%h' "$file")"
  done
  # Nothing else: every installed file is one of the above.
  local extra
  extra=$(cd "$root" && find . -type f -printf '%P\n' | sort |
    grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
  expect_equal "files nobody asked for" "" "$extra"
  # The installed program's help, where it looks for it: ../share/tazmerin
  # relative to its own directory (nothing beside it).
  [[ ! -e "$root/usr/bin/Tazmerin.hlp" ]] || fail "a help file beside the installed program"
  [[ -s "$root/usr/bin/../share/tazmerin/Tazmerin.hlp" ]] || fail "no help at ../share/tazmerin"
  grep -qF "<h1>Tazmerin $TAZ_DISPLAYED_VERSION</h1>" "$root/usr/share/tazmerin/Tazmerin.hlp" ||
    fail "the installed help has no version title"

  # Both answer --version and --help as an ordinary user with no display.
  chmod 755 "$root"
  local as_user=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${as_user[@]}")
  fi
  expect_equal "tazmerin --version" "tazmerin $TAZ_DISPLAYED_VERSION" \
    "$("${as_user[@]}" "$root/usr/bin/tazmerin" --version)"
  local usage
  usage=$("${as_user[@]}" "$root/usr/bin/tazmerin" --help)
  local word
  for word in "Usage: tazmerin" "XDG_CONFIG_HOME/tazmerin/Tazmerin.ini" LC_ALL tazmerin-convert; do
    [[ $usage == *"$word"* ]] || fail "tazmerin --help does not say $word"
  done
  expect_equal "tazmerin-convert converts" "8046.72" \
    "$("${as_user[@]}" "$root/usr/bin/tazmerin-convert" 5 miles 'm(meter)')"
  installed_places "$build"
}

# Installed under another prefix than the configured one, the desktop entry
# and the manual pages name that prefix's places, and nothing of /usr.
installed_places() {
  local build=$1 home
  home=$(mktemp -d)
  cmake --install "$build" --prefix "$home/.local" >/dev/null
  local share=$home/.local/share
  local entry=$share/applications/io.github.tazmerin.Tazmerin.desktop
  expect_equal "desktop entry's Exec" "Exec=$home/.local/bin/tazmerin" "$(grep '^Exec=' "$entry")"
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  local text
  text=$(MANWIDTH=200 man -l "$share/man/man1/tazmerin.1.gz" 2>/dev/null)
  [[ $text == *"$share/tazmerin/Tazmerin.hlp"* ]] || fail "tazmerin(1) does not name $share/tazmerin"
  text=$(MANWIDTH=200 man -l "$share/man/man1/tazmerin-convert.1.gz" 2>/dev/null)
  local place
  for place in "$share/bash-completion/completions/tazmerin-convert" \
    "$share/zsh/site-functions/_tazmerin-convert" \
    "$share/fish/vendor_completions.d/tazmerin-convert.fish"; do
    [[ -s $place ]] || fail "not installed: $place"
    [[ $text == *"$place"* ]] || fail "tazmerin-convert(1) does not name $place"
  done
  if zcat "$share"/man/man1/*.gz | grep -q '/usr/'; then
    fail "a manual page installed under $home/.local names /usr"
  fi
  rm -rf "$home"
}

validate() {
  desktop-file-validate "$1" || fail "desktop-file-validate $1"
  appstreamcli validate --no-net "$2" || fail "appstreamcli validate $2"
  appstreamcli validate --pedantic --no-net "$2" || fail "appstreamcli validate --pedantic $2"
  grep -q '<release version="1.2" date="2026-12-25"' "$2" || fail "the metainfo has no release 1.2"
  grep -q '<release version="1.0.2" date="2026-12-23"' "$2" || fail "the metainfo has no release 1.0.2"
}

# debian/changelog is written from CHANGELOG.md (cmake/changelog.cmake) and
# must be what it writes now; CHANGELOG.md's newest release is the project's
# version (the configure step checks that), and the package's version is it
# with the Debian revision.
changelog() {
  local source=$1 written
  written=$(mktemp)
  cmake -DOUTPUT="$written" -P "$source/cmake/changelog.cmake"
  if ! diff -u "$source/debian/changelog" "$written"; then
    fail "debian/changelog is not CHANGELOG.md's: cmake -DOUTPUT=debian/changelog -P cmake/changelog.cmake"
  fi
  rm -f "$written"
  if command -v dpkg-parsechangelog >/dev/null; then
    # Every release is packaged with the Debian revision 1.
    expect_equal "the package's version" "$TAZ_PACKAGE_VERSION-1" \
      "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)"
    expect_equal "the versions of the packages" \
      "$(sed -n 's/^## \([0-9.]*\) (.*/\1-1/p' "$source/CHANGELOG.md" | paste -sd' ')" \
      "$(dpkg-parsechangelog -l "$source/debian/changelog" --format rfc822 --all |
        sed -n 's/^Version: //p' | paste -sd' ')"
  fi
}

man_pages() {
  local page warnings text
  for page in "$@"; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    expect_equal "warnings of $page" "" "$warnings"
    text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
      [[ $text == *"$section"* ]] || fail "$page has no $section"
    done
    [[ $text == *"$TAZ_DISPLAYED_VERSION"* ]] || fail "$page names no version"
    # The companion refuses a VALUE it cannot read whole; its page must say so.
    if [[ $page == *tazmerin-convert.1 && $(tr -s ' \n' '  ' <<<"$text") != *"is read whole"* ]]; then
      fail "$page does not say that a VALUE it cannot read is refused"
    fi
  done
}

# Completes the command line "$@" (the last word is the one being typed)
# and prints the candidates, one a line. The line is the words with blanks
# between them, or $line_typed when bash split words without them.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=${line_typed:-"${COMP_WORDS[*]}"}
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tazmerin_convert
  printf '%s\n' "${COMPREPLY[@]}"
}

completion() {
  local script=$1
  export LC_ALL=C.UTF-8
  completion_in_every_shell "$@"
  local with
  for with in "the script alone" "bash-completion"; do
    if [[ $with == bash-completion ]]; then
      # shellcheck disable=SC1091
      source /usr/share/bash-completion/bash_completion
    fi
    # shellcheck disable=SC1090
    source "$script"
    local line expected
    # Each case: the words typed (the last one being completed), "=>", then
    # the candidates expected, in order, or "+" before some that must be among
    # them.
    while IFS= read -r line; do
      [[ -z $line ]] && continue
      local typed=${line%% => *} want=${line#* => }
      eval "local words=($typed)"
      local got
      got=$(complete_line tazmerin-convert "${words[@]}" | paste -sd' ')
      if [[ $want == +* ]]; then
        local one
        for one in ${want#+}; do
          [[ " $got " == *" $one "* ]] || fail "$with: [$typed] lacks $one (got: $got)"
        done
      else
        expect_equal "$with: [$typed]" "$want" "$got"
      fi
    done <<'CASES'
'--l' => --lang --list
'--' => --all --batch --help --history --lang --list --precise --version
'--p' => --precise
'--precise' '1' 'tsu' => tsubo
'--lang' '' => en ja
'--list' 'LEN' => LENGTH
'--list' '2' => 2 20 21 22 23 24 25 26 27 28 29
'--list' '温' => 温度
'5' 'kilo\ m' => kilo\ meters
'5' '"kilo m' => kilo meters
'5' 'miles' 'K\(K' => K\(Kelvin\)
'5' 'miles' '10' => +100 101 109
'5' '坪' => 坪
'--all' '1' 'inc' => inch inch/sec\^2 inches
'-40' 'Cels' => Celsius
'5' => 
'--batch' 'mi' => 
'5' 'miles' 'm' 'm' => 
'--lang' 'ja' '5' '--' '-' => 
CASES
  done
  # A unit name with a colon, which bash splits into three words.
  # bash-completion joins them again; readline replaces only the part after
  # the colon.
  expect_equal "a name with a colon" '東京-博多表定速度\)' \
    "$(line_typed='tazmerin-convert 5 倍\(新幹線のぞみ:東' \
      complete_line tazmerin-convert 5 '倍\(新幹線のぞみ' ':' '東')"
}

# The candidates of each shell for the line typed after "tazmerin-convert ",
# one a line, unquoted (bash's are as it would insert them).
bash_candidates() {
  local -a typed_words
  read -ra typed_words <<<"$1"
  [[ $1 == *' ' ]] && typed_words+=('')
  complete_line tazmerin-convert "${typed_words[@]}"
}
zsh_candidates() {
  timeout 60 zsh "$tests_dir/zsh_complete.zsh" "$2" "tazmerin-convert $1" ||
    fail "zsh did not complete [$1]"
}
fish_candidates() {
  HOME=$fish_home XDG_CONFIG_HOME=$fish_home XDG_DATA_HOME=$fish_home TAZ_LINE="tazmerin-convert $1" \
    timeout 60 fish -N -c 'source $argv[1]; complete -C $TAZ_LINE' "$2" | cut -f1 ||
    fail "fish did not complete [$1]"
}

# The same completions in bash, zsh and fish: the words are the catalogue's
# names and aliases, each completed in the form it was begun.
completion_in_every_shell() {
  local -A files=([bash]=$1 [zsh]=$2 [fish]=$3)
  fish_home=$(mktemp -d)
  local shell line
  for shell in bash zsh fish; do
    if ! command -v "$shell" >/dev/null; then
      fail "$shell is not installed (scripts/setup.sh installs it)"
      continue
    fi
    # shellcheck disable=SC1090
    [[ $shell == bash ]] && source "${files[bash]}"
    while IFS= read -r line; do
      [[ -z $line ]] && continue
      local typed=${line%% =>*} want=${line#*=>}
      want=${want# }
      local got
      got=$("${shell}_candidates" "$typed" "${files[$shell]}" | sort -u | paste -sd' ')
      if [[ $want == +* ]]; then
        local one
        for one in ${want#+}; do
          [[ " $got " == *" $one "* ]] || fail "$shell: [$typed] lacks $one (got: $got)"
        done
      else
        expect_equal "$shell: [$typed]" "$(tr ' ' '\n' <<<"$want" | sort -u | paste -sd' ')" "$got"
      fi
    done <<'CASES'
--l => --lang --list
--p => --precise
--precise 1 tsu => tsubo
--lang  => en ja
--list LEN => LENGTH
--list 2 => 2 20 21 22 23 24 25 26 27 28 29
--list 温 => 温度
5 tsu => tsubo
5 つ => つぼ
5 ts => +tsubo
5 c => +cm celsius centimetre
5 miles 10 => +100 101 109
-40 kelv => +kelvin
5 =>
--batch mi =>
5 miles m m =>
CASES
  done
  # A name with a blank: zsh offers it quoted as it inserts it, fish
  # unquoted (it quotes when inserting); bash's quoting is checked below.
  expect_equal "zsh: a blank" 'kilo\ meters' "$(zsh_candidates '5 kilo\ m' "${files[zsh]}")"
  expect_equal "fish: a blank" 'kilo meters' "$(fish_candidates '5 kilo\ m' "${files[fish]}")"
  rm -rf "$fish_home"
}

tests_dir=$(cd "$(dirname "$0")" && pwd)
case $1 in
  files) files "$2" ;;
  validate) validate "$2" "$3" ;;
  man) shift; man_pages "$@" ;;
  completion) completion "$2" "$3" "$4" ;;
  changelog) changelog "$2" ;;
  *) echo "unknown check $1" >&2; exit 2 ;;
esac
((failures == 0))
