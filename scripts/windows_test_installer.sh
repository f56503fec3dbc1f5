#!/usr/bin/env bash
# The NSIS installer under Wine, in a new Wine prefix: a silent install for
# the current user (/S /CurrentUser), the installed window started from its
# Start-menu folder's target and used by keyboard, then a silent uninstall,
# after which nothing of Tazmerin is left but the user's settings in
# %APPDATA%\Tazmerin.
#   scripts/windows_test_installer.sh SETUP.exe LINUX_COMPANION
set -euo pipefail
setup=$(realpath "$1")
linux=$(realpath "$2")
work=$(mktemp -d)
source "$(dirname "$0")/windows_wine_session.sh"
start_display

drive="$WINEPREFIX/drive_c"
user_dir=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
appdata="$user_dir/AppData/Roaming"
install_dir="$user_dir/AppData/Local/Programs/Tazmerin"
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Tazmerin.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tazmerin'

LC_ALL=C.UTF-8 wine "$setup" /S /CurrentUser
for path in "$install_dir/bin/tazmerin.exe" "$install_dir/bin/tazmerin-convert.exe" \
  "$install_dir/share/tazmerin/Tazmerin.hlp" "$install_dir/Uninstall.exe" "$shortcut"; do
  [ -f "$path" ] || { echo "FAILED: not installed: $path" >&2; exit 1; }
done
wine reg query "$key" /v DisplayVersion | grep -q "$("$linux" --version | awk '{ print $NF }')"
echo "installed for the current user"

start_program "$install_dir/bin/tazmerin.exe" en
settings="$appdata/Tazmerin/Tazmerin.ini"
wait_until "the settings go to %APPDATA%\\Tazmerin" test -s "$settings"
from=$("$linux" --lang en --list 0 | sed -n 2p | cut -f1)
to=$("$linux" --lang en --list 0 | sed -n 1p | cut -f1)
convert_by_keyboard 1.5 "$("$linux" 1.5 "$from" "$to")"
close_program
[ ! -e "$install_dir/bin/Tazmerin.ini" ] || { echo "FAILED: settings beside the installed program" >&2; exit 1; }

LC_ALL=C.UTF-8 wine "$install_dir/Uninstall.exe" /S /CurrentUser
# The uninstaller runs from a copy of itself in the temporary folder.
gone() { [ ! -e "$install_dir" ]; }
wait_until "the uninstaller removes the program's folder" gone
wineserver -w
# What stays is the user's own: the settings and the history of the
# conversion made above.
left=$(cd "$drive" && find . -ipath '*tazmerin*' | sort)
expected=$(printf '%s\n' "./users/$(basename "$user_dir")/AppData/Roaming/Tazmerin" \
  "./users/$(basename "$user_dir")/AppData/Roaming/Tazmerin/Tazmerin.history" \
  "./users/$(basename "$user_dir")/AppData/Roaming/Tazmerin/Tazmerin.ini")
if [ "$left" != "$expected" ]; then
  echo "FAILED: left after the uninstall:" >&2
  echo "$left" >&2
  exit 1
fi
if wine reg query "$key" >/dev/null 2>&1; then
  echo "FAILED: the uninstall entry is still registered" >&2
  exit 1
fi
if wine reg export 'HKEY_CURRENT_USER' "$(LC_ALL=C.UTF-8 winepath -w "$work/hkcu.reg")" >/dev/null 2>&1 &&
  iconv -f UTF-16 -t UTF-8 "$work/hkcu.reg" | grep -qi tazmerin; then
  echo "FAILED: the registry still names Tazmerin:" >&2
  iconv -f UTF-16 -t UTF-8 "$work/hkcu.reg" | grep -i tazmerin >&2
  exit 1
fi
echo "uninstalled, the user's settings kept"
echo "3 passed, 0 failed"
