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
        "dimension_list": "次元(D) combo box",
        "value": ["1番目の値 (Alt+1)", "2番目の値 (Alt+2)"],
        "unit": ["1番目の値の単位", "2番目の値の単位"],
        "convert": "換算 (Alt+C) push button",
        "live_item": "入力中に換算(L)",
        "precise_item": "有効数字15桁(P)",
        "live_on": "入力中に換算 オン",
        "menu_first": "元に戻す(U)\tCtrl+Z",
        "seven_digits": "7桁表示",
        "fifteen_digits": "15桁表示",
        "language_item": "English(E)",
        "version_item": "バージョン情報(V)",
        "switched": "language US",
        "switched_back": "言語 JP",
        "help_frame": "Tazmerin ヘルプ frame",
        "other_help_frame": "Tazmerin Help frame",
        "all_units_frame": "Tazmerin - 全単位 frame",
        "history_frame": "Tazmerin - 履歴 frame",
        "all_units": "{value} {unit} を{dimension}の全単位で、{row}行目: {shown}",
        "version_window": "Tazmerin - ﾊﾞｰｼﾞｮﾝ情報 dialog Tazmerin. Version. {version}. "
                          "単位換算プログラム {version}. Qt 6 で作成、GNU LGPL v3 のもとで使用しています. "
                          "Tazmerin は MIT ライセンスのフリーソフトウェアです. English / 日本語",
        "link": "{} リンク",
        "heading": "{} 見出し レベル {}",
        "other_heading": "{} heading level {}",
        "search_found": "mi：ﾏｲﾙ",
        "search_not_found": "zzq：見つかりません",
    },
    {
        "locale": "en_US.UTF-8",
        "language": "en",
        "frame": "Tazmerin frame",
        "dimension_list": "DIMENSION combo box",
        "value": ["Value 1 (Alt+1)", "Value 2 (Alt+2)"],
        "unit": ["unit of the first value", "unit of the second value"],
        "convert": "Convert (Alt+C) push button",
        "live_item": "Live conversion",
        "precise_item": "Precise (15 digits)",
        "live_on": "Live conversion on",
        "menu_first": "Undo\tCtrl+Z",
        "seven_digits": "7 digits",
        "fifteen_digits": "15 digits",
        "language_item": "日本語(J)",
        "version_item": "Version…",
        "switched": "言語 JP",
        "switched_back": "language US",
        "help_frame": "Tazmerin Help frame",
        "other_help_frame": "Tazmerin ヘルプ frame",
        "all_units_frame": "Tazmerin - All units frame",
        "history_frame": "Tazmerin - History frame",
        "all_units": "{value} {unit} in every unit of {dimension}, row {row}: {shown}",
        "version_window": "Tazmerin - Version Information dialog Tazmerin. Version. {version}. "
                          "Unit converter {version}. Built with Qt 6, used under the GNU LGPL v3. "
                          "Tazmerin is free software: MIT License. English / 日本語",
        "link": "{} link",
        "heading": "{} heading level {}",
        "other_heading": "{} 見出し レベル {}",
        "search_found": "mi: miles",
        "search_not_found": "zzq: not found",
    },
]

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s?\{", re.S)


def spoken(utterance):
    """An utterance as it is heard: without the blanks around it and the full
    stop Orca closes a sentence with."""
    utterance = utterance.strip()
    return utterance[:-1] if utterance.endswith(".") else utterance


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
        """The utterance that is `text`, whole: Orca's closing full stop and
        blanks aside, nothing more and nothing less."""
        return self.wait_for(repr(text), lambda u: spoken(u) == text)

    def heard_since(self, start, echoes=True):
        """What Orca said from utterance `start` to the mark, each as
        spoken(); without the keys' echoes (which end in a blank) unless
        `echoes`."""
        return [spoken(u) for u in self.utterances()[start:self.mark]
                if echoes or not u.endswith(" ")]

    def wait_for_event(self, what, pattern, since):
        """Waits until Orca's log shows an event matching `pattern` after
        the log's first `since` characters."""
        wait_until(what, lambda: re.search(pattern, self.text()[since:]))


PROGRAM_EVENT = re.compile(r"EVENT MANAGER: (\S+) for \[([^|\]]*?) ?\|(.*?)\] in \[application \| tazmerin\]")


def program_events_before_showing(log, notification):
    """The events Orca got from the program in `log` up to the showing of
    the notification `notification`, each as (event, role, name)."""
    events = []
    for line in log.split("\n"):
        found = PROGRAM_EVENT.search(line)
        if not found:
            continue
        event, role, name = found.group(1), found.group(2).strip(), found.group(3).strip()
        events.append((event, role, name))
        if event == "object:state-changed:showing" and role == "notification" \
                and name == notification:
            return events
    raise AssertionError(f"Orca's log has no showing of {notification!r}")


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

    def help_document(self):
        """The help window's text and caret offset, or None while it is not
        there."""
        import pyatspi
        from gi.repository import GLib

        while GLib.MainContext.default().iteration(False):
            pass
        try:
            for application in pyatspi.Registry.getDesktop(0):
                if application is None or application.get_process_id() != self.pid:
                    continue
                for window in application:
                    if window is None or not window.name.startswith("Tazmerin "):
                        continue
                    for item in descendants(window):
                        if item.getRole() == pyatspi.ROLE_DOCUMENT_FRAME:
                            text = item.queryText()
                            return text.getText(0, text.characterCount), text.caretOffset
        except GLib.Error:
            return None
        return None

    def unit_list(self, index):
        import pyatspi

        return self.controls(pyatspi.ROLE_COMBO_BOX)[1 + index].name

    def unit_position(self, index):
        """The position of the entry unit list `index` stands on."""
        import pyatspi

        combo = self.controls(pyatspi.ROLE_COMBO_BOX)[1 + index]
        entries = [item.name for item in descendants(combo)
                   if item.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_MENU_ITEM)]
        return entries.index(combo.name)

    def dimension_list(self):
        import pyatspi

        return self.controls(pyatspi.ROLE_COMBO_BOX)[0].name


def help_texts(help_file, language):
    """The help's headings of `language` in order, the conversion topic
    (F1's topic in a value box), the line after its heading, and the first
    link of the contents, as the help shows them."""
    with open(help_file, encoding="utf-8") as file:
        text = file.read()

    def plain(markup):
        return " ".join(html.unescape(re.sub(r"<[^>]+>", "", markup)).split())

    part = text[text.index(f'<a name="{language}">'):]
    if language == "en":
        part = part[:part.index('<a name="ja">')]
    topic = plain(re.search(rf'<h2><a name="{language}-3000">(.*?)</a></h2>', part, re.S).group(1))
    after = re.search(rf'<a name="{language}-3000">.*?</h2>\s*<p>(.*?)</p>', part, re.S).group(1)
    headings = [plain(h) for h in re.findall(r"<h2>(.*?)</h2>", part, re.S)]
    first_link = plain(re.search(r"<li><a href=\"#[^\"]+\">(.*?)</a></li>", part, re.S).group(1))
    return {"topic": topic, "after_topic": plain(after), "next_topic":
            headings[headings.index(topic) + 1], "first_link": first_link,
            "title": plain(re.search(rf'<h1><a name="{language}">(.*?)</a></h1>', text).group(1))}


def result_speech(window, output_box):
    """What the window shows as the result: the output box's text and unit."""
    text, _ = window.value_box(output_box)
    return f"{text} {window.unit_list(output_box)}"


def check_round(orca, environment, window, help_file, expected):
    env = environment
    say = orca.wait_for_text
    other_language = "en" if expected["language"] == "ja" else "ja"

    def open_menu():
        # A key sent before the menu has the keyboard would go elsewhere.
        # Orca is told when the menu shows (Qt's popup menus are no
        # children of the application over AT-SPI).
        since = len(orca.text())
        key(env, "shift+F10")
        orca.wait_for_event("the context menu", r"showing for \[popup menu", since)

    def never_said(start, *texts):
        heard = orca.heard_since(start)
        for text in texts:
            assert text not in heard, f"Orca said {text!r} in {heard!r}"

    def said_once(start, text):
        heard = orca.heard_since(start)
        assert heard.count(text) == 1, f"Orca said {text!r} {heard.count(text)} times: {heard!r}"

    # The window opens on the dimension list: its entry is spoken with it.
    say(expected["frame"])
    say(expected["dimension_list"])
    first_dimension = wait_until("a dimension", window.dimension_list)
    say(first_dimension)

    # Choosing with the arrow keys speaks each new entry.
    key(env, "Down")
    second = wait_until("the next dimension",
                        lambda: window.dimension_list() != first_dimension
                        and window.dimension_list())
    say(second)
    key(env, "Up")
    wait_until("the first dimension again", lambda: window.dimension_list() == first_dimension)
    say(first_dimension)

    # A value box is named once, by the caption its tooltip shows.
    start = orca.mark
    key(env, "alt+1")
    say(f"{expected['value'][0]} text")
    type_text(env, "2")
    key(env, "Tab")
    say(f"{expected['unit'][0]} combo box")
    first_unit = window.unit_list(0)
    say(first_unit)
    # Leaving the box says nothing of its selection.
    never_said(start, expected["value"][0], "Text unselected")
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

    unit = window.unit_list(0)

    # Enter in a unit list converts; the result is spoken with its unit and
    # the focus stays in the list: Down and Up go on choosing units.
    start = orca.mark
    key(env, "Return")
    wait_until("a result", lambda: window.value_box(1)[0])
    say(result_speech(window, 1))
    key(env, "Down")
    below = wait_until("the unit below", lambda: window.unit_list(0) != unit
                       and window.unit_list(0))
    say(below)
    key(env, "Up")
    wait_until("the unit again", lambda: window.unit_list(0) == unit)
    say(unit)
    never_said(start, f"{expected['value'][0]} text")

    # The convert button is named once; pressed, it speaks the result and
    # keeps the focus: Tab then goes on to the second box.
    key(env, "Tab")
    start = orca.mark
    say(expected["convert"])
    key(env, "space")
    say(result_speech(window, 1))
    key(env, "Tab")
    say(f"{expected['value'][1]} text")
    said_once(start, expected["convert"])
    never_said(start, expected["convert"].rsplit(" push button", 1)[0], expected["value"][1],
               "Text unselected")

    # Swap, then the convert button by its key (Alt+C).
    key(env, "alt+s")
    wait_until("the swapped values", lambda: window.value_box(1)[0] == "2")
    say(result_speech(window, 0))
    key(env, "alt+c")
    say(result_speech(window, 0))

    # The all-units window says what it lists and starts on the output's
    # unit; a pick converts to that unit and is spoken while that window
    # keeps the focus. Opened again, it starts on the output's unit again.
    dimension = window.dimension_list()
    for opening in range(2):
        key(env, "alt+a")
        say(expected["all_units_frame"])
        value, _ = window.value_box(1)
        row = window.unit_position(0) + 1
        say(expected["all_units"].format(value=value, unit=window.unit_list(1),
                                         dimension=dimension, row=row,
                                         shown=result_speech(window, 0)))
        if opening == 0:
            before = window.unit_list(0)
            key(env, "Down", "Return")
            wait_until("the picked unit", lambda: window.unit_list(0) != before)
            say(result_speech(window, 0))
        key_held_until(env, "Escape", lambda: say(expected["frame"]))

    # After a report the focus is back where it was, and no result is
    # spoken: the output's 0 is no answer.
    key(env, "alt+1", "ctrl+a")
    say(f"{expected['value'][0]} text")
    type_text(env, "1e39")
    key(env, "Return")
    say("alert Tazmerin")
    say("OK push button")
    start = orca.mark
    key(env, "Return")
    say(f"{expected['value'][0]} text")
    # The whole value, however long or short.
    say("1e39 selected")
    never_said(start, result_speech(window, 1))

    # A menu opens on its first item; toggling an option speaks its new
    # state; the items are check items with their states.
    open_menu()
    say(expected["menu_first"])
    key(env, "Up")
    say(expected["version_item"])
    key(env, "Up")
    say(expected["language_item"])
    key(env, "Up")
    say(f"{expected['precise_item']} check box not checked")
    key(env, "Up")
    say(f"{expected['live_item']} check box not checked")
    key(env, "Return")
    say(expected["live_on"])
    open_menu()
    say(expected["menu_first"])
    key(env, "Up", "Up", "Up", "Up")
    say(f"{expected['live_item']} check box checked")
    key(env, "Escape")
    say(f"{expected['value'][0]} text")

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
    # A refused text's reason is heard as it is written.
    refusal = {"ja": "tsuboは面積の単位です", "en": "tsubo is an AREA"}[expected["language"]]
    key(env, "ctrl+a")
    type_text(env, "1 tsubo")
    wait_until("the refusal in the tooltip", lambda: window.value_box(1)[1] == refusal)
    say(refusal)

    # The precise item speaks the mode it turns on, and off again.
    for mode in ("fifteen_digits", "seven_digits"):
        open_menu()
        key(env, "Up", "Up", "Up")
        orca.wait_for(f"{expected['precise_item']}",
                      lambda u: u.startswith(expected["precise_item"]))
        key(env, "Return")
        say(expected[mode])

    # 4. Alt+L switches the language, and the switch is spoken. The program
    # tells Orca of few changes on the way, a handful for each list: Orca 43
    # drops a notification that comes while more than 50 of its events wait,
    # and a switch that told of every entry of the refilled lists (about a
    # hundred changes) went unspoken now and then.
    for switch in ("switched", "switched_back"):
        since = len(orca.text())
        key(env, "alt+l")
        say(expected[switch])
        told = program_events_before_showing(orca.text()[since:], expected[switch])
        of_lists = [event for event in told if event[1] == "combo box"]
        assert len(of_lists) <= 12 and len(told) <= 40, (len(of_lists), len(told), told)

    # The context menu opens the version window, which speaks its texts in
    # the language in force.
    open_menu()
    key(env, "Up")
    say(expected["version_item"])
    key(env, "Return")
    say(expected["version_window"].format(version=expected["version"]))
    key(env, "Escape")
    say(f"{expected['value'][0]} text")

    # F1 opens the help at the topic, in the language in force alone: it is
    # read line by line, by heading and by link; Alt+L shows the other
    # language; Escape closes it.
    texts = help_texts(help_file, expected["language"])
    other = help_texts(help_file, other_language)
    heading = expected["heading"]
    key(env, "F1")
    say(expected["help_frame"])
    say(f"read only document frame {texts['topic']}")
    key(env, "Down")
    say(texts["after_topic"])
    key(env, "Up")
    say(texts["topic"])
    start = orca.mark
    key(env, "h")
    say(heading.format(texts["next_topic"], 2))
    key(env, "shift+h")
    say(heading.format(texts["topic"], 2))
    # Each heading once, as a heading: no line of it before.
    heard = orca.heard_since(start, echoes=False)
    assert heard == [heading.format(texts["next_topic"], 2),
                     heading.format(texts["topic"], 2)], heard
    # The document holds the language in force alone: its start is this
    # language's title, and the other language's is nowhere.
    key(env, "ctrl+Home")
    document, _ = wait_until("the reading point at the start",
                             lambda: (window.help_document() or ("", -1))[1] == 0
                             and window.help_document())
    assert document.startswith(texts["title"]), document[:80]
    assert other["title"] not in document
    key(env, "Tab")
    say(expected["link"].format(texts["first_link"]))
    key(env, "Return")
    say(heading.format(texts["topic"], 2))
    key(env, "Down")
    say(texts["after_topic"])
    key(env, "alt+l")
    say(expected["other_heading"].format(other["topic"], 2))
    key(env, "Down")
    say(other["after_topic"])
    key(env, "alt+l")
    say(heading.format(texts["topic"], 2))
    key_held_until(env, "Escape", lambda: say(expected["frame"]))

    # Opened again in the other language, the help speaks its window, then
    # its topic, and nothing of the last visit.
    key(env, "alt+l")
    say(expected["switched"])
    start = orca.mark
    key(env, "F1")
    say(expected["other_help_frame"])
    say(f"read only document frame {other['topic']}")
    heard = orca.heard_since(start, echoes=False)
    assert heard == [expected["other_help_frame"],
                     f"read only document frame {other['topic']}"], heard
    key_held_until(env, "Escape", lambda: say(expected["frame"]))
    key(env, "alt+l")
    say(expected["switched_back"])

    # The history window (Alt+H) reads an entry as one line, word for word
    # ("5 km(kilometer) = 3.106856 miles."): the value, its unit, "=",
    # the result and its unit, as the window shows them.
    # The help gave the focus back to the upper box: through the lower one,
    # so that the upper box's name is spoken when it gets the focus again.
    key(env, "alt+2")
    say(f"{expected['value'][1]} text")
    key(env, "alt+1", "ctrl+a")
    say(f"{expected['value'][0]} text")
    type_text(env, "5")
    key(env, "Return")
    wait_until("the result of 5", lambda: window.value_box(1)[0] not in ("", "0"))
    line = f"5 {window.unit_list(0)} = {window.value_box(1)[0]} {window.unit_list(1)}"
    say(result_speech(window, 1))
    key(env, "alt+h")
    say(expected["history_frame"])
    key(env, "Down", "Up")
    orca.wait_for(repr(line), lambda u: u == line + ".")
    key_held_until(env, "Escape", lambda: say(expected["frame"]))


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
