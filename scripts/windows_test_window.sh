#!/usr/bin/env bash
# The Windows window under Wine on Xvfb, from a copy of the portable folder
# in a folder with a Japanese name: it starts in both languages, converts by
# keyboard what the Linux companion converts, and writes its settings file
# beside itself, leaving no temporary file; the end of the session saves.
#   scripts/windows_test_window.sh PORTABLE_FOLDER LINUX_COMPANION [SCREENSHOT_DIR]
set -euo pipefail
portable=$(realpath "$1")
linux=$(realpath "$2")
shots=${3:-}
work=$(mktemp -d)
source "$(dirname "$0")/windows_wine_session.sh"
start_display

copy="$work/単位の変換/Tazmerin"
mkdir -p "$(dirname "$copy")"
cp -r "$portable" "$copy"
for language in ja en; do
  rm -f "$copy/Tazmerin.ini"
  start_program "$copy/tazmerin.exe" "$language"
  wait_until "Tazmerin.ini is written beside the program" test -s "$copy/Tazmerin.ini"
  from=$("$linux" --lang "$language" --list 0 | sed -n 2p | cut -f1)
  to=$("$linux" --lang "$language" --list 0 | sed -n 1p | cut -f1)
  convert_by_keyboard 1.5 "$("$linux" 1.5 "$from" "$to")"
  if [ -n "$shots" ]; then
    import -window "$window" "$shots/windows-main-$language.png"
  fi
  close_program
  grep -q '^DIMENSION=0 ' "$copy/Tazmerin.ini"
  if ls -A "$copy" | grep -q '^\.Tazmerin'; then
    echo "FAILED: temporary files left beside the program" >&2
    exit 1
  fi
  echo "window in $language: passed"
done
# The end of the session (wineboot --end-session sends WM_QUERYENDSESSION
# and WM_ENDSESSION, as logging off does) closes the window and saves what
# changed: the dimension, moved with the arrow key.
start_program "$copy/tazmerin.exe" en
focus_main_window
xdotool key Down
wineboot --end-session >/dev/null 2>&1
wait_until "the session's end closes the program" program_ended
if ! grep -q '^DIMENSION=1 ' "$copy/Tazmerin.ini"; then
  echo "FAILED: the session's end did not save the dimension" >&2
  exit 1
fi
echo "session end: passed"
echo "3 passed, 0 failed"
