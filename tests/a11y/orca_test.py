#!/usr/bin/python3
"""What Orca says while the window is used by keyboard alone.

Runs Orca itself on a private session bus (dbus-run-session), an X server
with a window manager, an accessibility bus and its registry, and a speech
server whose sound goes nowhere: Orca writes every utterance to its debug
file as a "SPEECH OUTPUT: '...'" line. Keys go to the program through
xdotool. Orca runs in a PID namespace of its own, because "orca --replace"
ends every other Orca of the same user. Every step waits for what Orca
says, never for a fixed time; a step that Orca never answers fails after
PATIENCE seconds. The program starts twice, in Japanese (the C locale) and
in English.

    python3 orca_test.py PROGRAM HELP_FILE
"""

import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

from a11y_session import (PATIENCE, Processes, descendants, in_own_session_bus, program_frame,
                          start_accessibility_bus, start_x_server, wait_until)

ROUNDS = [
    {
        "locale": "C",
        "language": "ja",
        "frame": "Tazmerin frame",
        "value": ["1番目の値", "2番目の値"],
        "unit": ["1番目の値の単位", "2番目の値の単位"],
        "live_item": "入力中に換算(L)",
        "precise_item": "有効数字15桁(P)",
        "seven_digits": "7桁表示",
        "fifteen_digits": "15桁表示",
        "language_item": "English(E)",
        "version_item": "バージョン情報(V)",
        "switched": "language US",
        "switched_back": "言語 JP",
        "help_frame": "Tazmerin ヘルプ frame",
        "all_units_frame": "Tazmerin - 全単位 frame",
        "search_found": "mi：ﾏｲﾙ",
        "search_not_found": "zzq：見つかりません",
    },
    {
        "locale": "en_US.UTF-8",
        "language": "en",
        "frame": "Tazmerin frame",
        "value": ["first value", "second value"],
        "unit": ["unit of the first value", "unit of the second value"],
        "live_item": "Live conversion",
        "precise_item": "Precise (15 digits)",
        "seven_digits": "7 digits",
        "fifteen_digits": "15 digits",
        "language_item": "日本語(J)",
        "version_item": "Version…",
        "switched": "言語 JP",
        "switched_back": "language US",
        "help_frame": "Tazmerin Help frame",
        "all_units_frame": "Tazmerin - All units frame",
        "search_found": "mi: miles",
        "search_not_found": "zzq: not found",
    },
]

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?\{", re.S)


class Orca:
    """Orca's speech, read from its debug file as Orca writes it.

    The debug file is a terminal: Python buffers what it writes into a
    plain file or a pipe until the buffer is full, and a terminal line by
    line."""

    def __init__(self):
        self.master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        self.slave = slave
        self.log = bytearray()
        self.lock = threading.Lock()
        self.mark = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.log += chunk

    def text(self):
        with self.lock:
            return self.log.decode("utf-8", errors="replace").replace("\r\n", "\n")

    def utterances(self):
        return UTTERANCE.findall(self.text())

    def since_mark(self):
        return self.utterances()[self.mark:]

    def set_mark(self):
        self.mark = len(self.utterances())

    def wait_for(self, what, matches):
        """The first utterance since the mark that `matches`; the mark moves
        past it, so the next step waits for speech that comes after."""
        def found():
            said = self.since_mark()
            for index, utterance in enumerate(said):
                if matches(utterance):
                    return index + 1, utterance
            return None

        try:
            index, utterance = wait_until(f"speech of {what}", found)
        except TimeoutError:
            said = [u if len(u) < 200 else u[:200] + "…" for u in self.since_mark()]
            raise AssertionError(f"Orca never said {what}; it said {said!r}")
        self.mark += index
        return utterance

    def wait_for_text(self, text):
        return self.wait_for(repr(text), lambda u: text in u)

    def wait_for_event(self, what, pattern, since):
        """Waits until Orca's log shows an event matching `pattern` after
        the log's first `since` characters."""
        wait_until(what, lambda: re.search(pattern, self.text()[since:]))


def speech_environment(home):
    """A speech server configuration of its own whose sound goes to ALSA's
    null device: no sound card is needed."""
    os.makedirs(os.path.join(home, "config", "speech-dispatcher"))
    with open(os.path.join(home, ".asoundrc"), "w") as file:
        file.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    with open(os.path.join(home, "config", "speech-dispatcher", "speechd.conf"), "w") as file:
        file.write('AudioOutputMethod "alsa"\nAddModule "dummy" "sd_dummy" "dummy.conf"\n'
                   'DefaultModule dummy\n')


def private_pids():
    """The command prefix that gives Orca a PID namespace of its own."""
    if os.geteuid() == 0:
        return ["unshare", "--pid", "--fork", "--mount-proc"]
    return ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc"]


def start_orca(processes, environment, home):
    speech_environment(home)
    runtime = environment["XDG_RUNTIME_DIR"]
    processes.start(["speech-dispatcher", "-s", "-t", "0"],
                    env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
    wait_until("speech server", lambda: os.path.exists(socket))
    processes.start(["openbox"], env=environment, stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    speech = Orca()
    orca = processes.start(
        private_pids() + ["orca", "--replace", f"--debug-file={speech.terminal}"],
        env=environment, stdout=open(os.path.join(home, "orca.out"), "w"),
        stderr=subprocess.STDOUT)

    def started():
        if orca.poll() is not None:
            with open(os.path.join(home, "orca.out"), errors="replace") as out:
                raise RuntimeError(f"Orca ended with status {orca.returncode}:\n{out.read()}")
        return any("Screen reader on" in u for u in speech.utterances())

    wait_until("Orca", started)
    speech.set_mark()
    return speech


def key(environment, *keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], env=environment, check=True)


def key_held_until(environment, name, happened):
    """Presses `name` and lets it go once `happened()` has returned, as a
    person's key is down for a while. Orca 43 takes the active window from
    the accessibility tree when it handles a key; where it handles the
    release before the event of the window's activation, it drops that
    event as one of the window already active and never names the window.
    The X server repeats no held key (start_x_server)."""
    subprocess.run(["xdotool", "keydown", name], env=environment, check=True)
    try:
        return happened()
    finally:
        subprocess.run(["xdotool", "keyup", name], env=environment, check=True)


def type_text(environment, text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], env=environment, check=True)


class Window:
    """The running program's main window over AT-SPI, read afresh each time."""

    def __init__(self, pid):
        self.pid = pid

    def controls(self, role):
        import pyatspi

        found = program_frame(self.pid)
        if not found:
            return []
        return [a for a in descendants(found[1]) if a.getRole() == role]

    def value_box(self, index):
        import pyatspi

        box = self.controls(pyatspi.ROLE_TEXT)[index]
        text = box.queryText()
        return text.getText(0, text.characterCount), box.description

    def unit_list(self, index):
        import pyatspi

        return self.controls(pyatspi.ROLE_COMBO_BOX)[1 + index].name

    def dimension_list(self):
        import pyatspi

        return self.controls(pyatspi.ROLE_COMBO_BOX)[0].name


def help_headings(help_file, language):
    """The heading of the conversion topic (F1's topic in a value box) and
    the heading after it, as the help shows them."""
    with open(help_file, encoding="utf-8") as file:
        text = file.read()
    headings = [html.unescape(re.sub(r"<[^>]+>", "", h)).strip()
                for h in re.findall(r"<h2>(.*?)</h2>", text, re.S)]
    topic = re.search(rf'<h2><a name="{language}-3000">(.*?)</a></h2>', text, re.S)
    title = html.unescape(re.sub(r"<[^>]+>", "", topic.group(1))).strip()
    return title, headings[headings.index(title) + 1]


def result_speech(window, output_box):
    """What the window shows as the result: the output box's text and unit."""
    text, _ = window.value_box(output_box)
    return f"{text} {window.unit_list(output_box)}"


def check_round(orca, environment, window, help_file, expected):
    env = environment
    say = orca.wait_for_text

    def open_menu():
        # The menu opens with no item chosen; Up then goes to its last item.
        # A key sent before the menu has the keyboard would go elsewhere.
        # Orca is told when the menu shows (Qt's popup menus are no
        # children of the application over AT-SPI).
        since = len(orca.text())
        key(env, "shift+F10")
        orca.wait_for_event("the context menu", r"showing for \[popup menu", since)

    # The window opens on the dimension list: its entry is spoken with it.
    say(expected["frame"])
    first_dimension = wait_until("a dimension", window.dimension_list)
    orca.wait_for("the dimension list with its entry",
                  lambda u: u.startswith(first_dimension))

    # 1. Choosing with the arrow keys speaks each new entry.
    key(env, "Down")
    second = wait_until("the next dimension",
                        lambda: window.dimension_list() != first_dimension
                        and window.dimension_list())
    say(second)
    key(env, "Up")
    wait_until("the first dimension again", lambda: window.dimension_list() == first_dimension)
    say(first_dimension)

    key(env, "alt+1")
    say(expected["value"][0])
    type_text(env, "2")
    key(env, "Tab")
    say(expected["unit"][0])
    first_unit = window.unit_list(0)
    key(env, "Down")
    unit = wait_until("the next unit", lambda: window.unit_list(0) != first_unit
                      and window.unit_list(0))
    say(unit)

    # Typing in a unit list speaks the text with the unit found, or that
    # nothing was found, and never the unit the list goes back to as found
    # (Orca ends the announcement with a period of its own).
    for typed, heard in (("zzq", expected["search_not_found"]), ("mi", expected["search_found"])):
        type_text(env, typed)
        orca.wait_for(repr(heard), lambda u, heard=heard: u == heard + ".")
        key(env, "Escape")

    # 2. Enter in a unit list converts; the result is spoken with its unit.
    key(env, "Return")
    wait_until("a result", lambda: window.value_box(1)[0])
    say(result_speech(window, 1))

    # Swap, then the convert button (Alt+C).
    key(env, "alt+s")
    wait_until("the swapped values", lambda: window.value_box(1)[0] == "2")
    say(result_speech(window, 0))
    key(env, "alt+c")
    say(result_speech(window, 0))

    # A pick in the all-units window converts to that unit and is spoken
    # while that window keeps the focus.
    key(env, "alt+a")
    say(expected["all_units_frame"])
    before = window.unit_list(0)
    key(env, "Down", "Down", "Return")
    wait_until("the picked unit", lambda: window.unit_list(0) != before)
    say(result_speech(window, 0))
    key_held_until(env, "Escape", lambda: say(expected["frame"]))

    # 7. After a message box the focus is back where it was.
    key(env, "alt+1", "ctrl+a")
    say(expected["value"][0])
    type_text(env, "1e39")
    key(env, "Return")
    say("alert")
    key(env, "Return")
    say(expected["value"][0])

    # 6. The live-conversion and precise items are check items with their
    # states.
    open_menu()
    key(env, "Up")
    say(expected["version_item"])
    key(env, "Up", "Up")
    orca.wait_for(f"{expected['precise_item']} not checked",
                  lambda u: u.startswith(expected["precise_item"]) and "not checked" in u)
    key(env, "Up")
    orca.wait_for(f"{expected['live_item']} not checked",
                  lambda u: u.startswith(expected["live_item"]) and "not checked" in u)
    key(env, "Return")
    say(expected["value"][0])
    open_menu()
    key(env, "Up", "Up", "Up", "Up")
    orca.wait_for(f"{expected['live_item']} checked",
                  lambda u: u.startswith(expected["live_item"]) and " checked" in u
                  and "not checked" not in u)
    key(env, "Escape")
    say(expected["value"][0])

    # Live conversion speaks the result once typing pauses, and the reason
    # when there is none.
    key(env, "ctrl+a")
    type_text(env, "5")
    wait_until("a live result", lambda: window.value_box(1)[0] not in ("", "0"))
    say(result_speech(window, 1))
    key(env, "ctrl+a")
    type_text(env, "1e39")
    reason = wait_until("the reason in the tooltip",
                        lambda: window.value_box(1)[0] == "" and window.value_box(1)[1])
    say(reason)

    # The precise item speaks the mode it turns on, and off again.
    for mode in ("fifteen_digits", "seven_digits"):
        open_menu()
        key(env, "Up", "Up", "Up")
        orca.wait_for(f"{expected['precise_item']}",
                      lambda u: u.startswith(expected["precise_item"]))
        key(env, "Return")
        say(expected[mode])

    # 4. Alt+L switches the language, and the switch is spoken.
    key(env, "alt+l")
    say(expected["switched"])
    key(env, "alt+l")
    say(expected["switched_back"])

    # 5. The context menu opens the version window, which speaks its texts.
    open_menu()
    key(env, "Up")
    say(expected["version_item"])
    key(env, "Return")
    orca.wait_for("the version window with its version",
                  lambda u: expected["version"] in u and "Unit converter" in u)
    key(env, "Escape")
    say(expected["value"][0])

    # 3. F1 opens the help at the topic; it is read line by line and by
    # heading; Escape closes it.
    topic, next_topic = help_headings(help_file, expected["language"])
    key(env, "F1")
    say(expected["help_frame"])
    orca.wait_for("the help as a document at the topic",
                  lambda u: "document" in u and topic in u)
    key(env, "Down")
    orca.wait_for("the line after the topic's heading",
                  lambda u: u.strip() not in ("", "down") and topic not in u)
    key(env, "Up")
    say(topic)
    key(env, "h")
    say(next_topic)
    key(env, "shift+h")
    say(topic)
    key_held_until(env, "Escape", lambda: say(expected["frame"]))

    # 8. A refused value's reason is heard as it is written, once typing
    # pauses (live conversion is on).
    refusal = {"ja": "tsuboは面積の単位です", "en": "tsubo is an AREA"}[expected["language"]]
    key(env, "alt+1", "ctrl+a")
    say(expected["value"][0])
    type_text(env, "1 tsubo")
    wait_until("the refusal in the tooltip", lambda: window.value_box(1)[1] == refusal)
    orca.wait_for(repr(refusal), lambda u: u in (refusal, refusal + "."))


def run_round(processes, environment, orca, program, help_file, expected):
    with tempfile.TemporaryDirectory(prefix="taz-orca-") as directory:
        shutil.copy(program, os.path.join(directory, "tazmerin"))
        shutil.copy(help_file, os.path.join(directory, "Tazmerin.hlp"))
        runtime = os.path.join(directory, "runtime")
        os.mkdir(runtime, 0o700)
        started = dict(environment, XDG_RUNTIME_DIR=runtime, QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=expected["locale"])
        program_process = processes.start([os.path.join(directory, "tazmerin")], env=started,
                                          cwd=directory, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
        window = Window(program_process.pid)
        wait_until("main window over AT-SPI", lambda: program_frame(program_process.pid))
        try:
            check_round(orca, environment, window, os.path.join(directory, "Tazmerin.hlp"),
                        expected)
        finally:
            program_process.send_signal(signal.SIGTERM)
            program_process.wait(PATIENCE)


# The status CTest takes for a skipped run (SKIP_RETURN_CODE).
SKIPPED = 77


def skip_without_private_pids():
    """Ends the test as skipped, saying why, where Orca cannot be given a PID
    namespace of its own: in a chroot, whose root is no mount point, unshare
    cannot mount the namespace's /proc."""
    probe = subprocess.run(private_pids() + ["true"], stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if probe.returncode != 0:
        print("SKIPPED: Orca needs a PID namespace of its own with its own /proc, and "
              f"{' '.join(private_pids())} fails here: {probe.stderr.strip()}")
        sys.exit(SKIPPED)


def main():
    program, help_file, version = sys.argv[1:4]
    skip_without_private_pids()
    environment = in_own_session_bus(__file__, "TAZ_ORCA_INNER")
    processes = Processes()
    home = tempfile.TemporaryDirectory(prefix="taz-orca-home-")
    runtime = os.path.join(home.name, "runtime")
    os.mkdir(runtime, 0o700)
    environment.update(HOME=home.name, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                       XDG_CONFIG_HOME=os.path.join(home.name, "config"),
                       XDG_DATA_HOME=os.path.join(home.name, "data"),
                       XDG_CACHE_HOME=os.path.join(home.name, "cache"),
                       GSETTINGS_BACKEND="memory")
    failed = False
    orca = None
    try:
        environment["DISPLAY"] = start_x_server(processes)
        os.environ["DISPLAY"] = environment["DISPLAY"]
        start_accessibility_bus(processes, environment)
        orca = start_orca(processes, environment, home.name)
        for expected in ROUNDS:
            expected = dict(expected, version=version)
            try:
                run_round(processes, environment, orca, program, help_file, expected)
            except (AssertionError, TimeoutError) as failure:
                print(f"{expected['locale']}: {failure}", file=sys.stderr)
                failed = True
    finally:
        processes.end_all()
        # TAZ_ORCA_LOG names a file that keeps Orca's debug log of the run.
        kept = os.environ.get("TAZ_ORCA_LOG")
        if kept and orca:
            with open(kept, "w", encoding="utf-8") as file:
                file.write(orca.text())
        home.cleanup()
    if failed:
        sys.exit(1)
    print("Orca speaks every step in both languages")


if __name__ == "__main__":
    main()
