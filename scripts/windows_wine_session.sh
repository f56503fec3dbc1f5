# Sourced by the Windows tests: an Xvfb display and a Wine prefix of their
# own, and the steps a user takes with the window (started, a conversion
# typed, closed). Needs `work` (a temporary folder) set.

# Starts Xvfb on a free display and a new Wine prefix in $work; both end
# with the script.
start_display() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$fd_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -1 "$fd_file")"
  rm -f "$fd_file"
  # A window manager gives the keyboard to the window that is activated.
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  trap 'wineserver -k 2>/dev/null || true; kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  wineboot -i >/dev/null 2>&1
  wineserver -w
}

# Waits until `condition` (a command) succeeds, for at most 60 s.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "FAILED: $what" >&2
  [ ! -s "$work/program.log" ] || sed 's/^/  program: /' "$work/program.log" >&2
  return 1
}

main_window() { xdotool search --name '^Tazmerin$' 2>/dev/null | tail -1; }
has_main_window() { [ -n "$(main_window)" ]; }

# Starts PROGRAM.exe under Wine in LOCALE (ja or en) from a folder of its
# own, and waits for its main window. The locale is a UTF-8 one (from
# locales-all), so that Wine reads Japanese Unix names as they are.
start_program() {
  local program=$1 locale=$2
  local variable=ja_JP.UTF-8
  [ "$locale" = ja ] || variable=en_US.UTF-8
  (cd "$work" && LC_ALL=$variable exec wine "$program" >"$work/program.log" 2>&1) &
  program_pid=$!
  wait_until "the main window appears" has_main_window
  # The splash has gone and the main window is ready for keys once it has
  # its focus.
  wait_until "the main window takes the keyboard" focus_main_window
}
# The window named Tazmerin that is there now (the splash's name is the
# same while it shows), activated.
focus_main_window() {
  window=$(main_window)
  [ -n "$window" ] && xdotool windowactivate --sync "$window" 2>/dev/null
}

# Wine offers the text as UTF8_STRING, not as the STRING xclip asks by default.
clipboard_is() { [ "$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]; }

# Types VALUE into the value box, picks the second unit of the list to
# convert from with the arrow key, converts with Alt+C, and copies the
# result box: the copy must read EXPECTED.
convert_by_keyboard() {
  local value=$1 expected=$2
  printf '' | xclip -selection clipboard
  focus_main_window
  xdotool key Tab
  xdotool type --delay 50 "$value"
  xdotool key Tab
  xdotool key Down
  xdotool key alt+c
  # Up to 60 attempts of 2 s each.
  wait_until "the result box reads \"$expected\"" result_box_reads "$expected"
  echo "converted by keyboard: $value -> $expected"
}

# Copies the result box, reached from the dimension list (Alt+D) past the
# value box, the unit list and the button, and compares the copy. Keys
# that Wine receives while the window is still busy with the conversion
# can be lost: the caller asks again until the copy arrives.
result_box_reads() {
  focus_main_window
  xdotool key alt+d
  xdotool key Tab Tab Tab Tab
  xdotool key ctrl+a ctrl+c
  # The copy reaches the X clipboard through Wine's clipboard thread.
  for _ in $(seq 20); do
    if clipboard_is "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Closes the main window as a user does (Alt+F4) and waits for the program
# to end; its exit status must be 0.
close_program() {
  focus_main_window
  xdotool key alt+F4
  wait_until "the program ends" program_ended
  wait "$program_pid"
}
