#!/usr/bin/python3
"""What a screen reader hears from the main window, read over AT-SPI.

Starts everything itself: a private session bus (dbus-run-session), an X
server, the accessibility bus and its registry, then the real program,
copied with its help file into a fresh directory, once for a first start in
the C locale (Japanese) and once in an English one. Each start is read
through pyatspi as Orca reads it, then ended by SIGTERM.

    python3 screen_reader_test.py PROGRAM HELP_FILE
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from a11y_session import (PATIENCE, Processes, descendants, in_own_session_bus, program_frame,
                          start_accessibility_bus, start_x_server, wait_until)

ROUNDS = [
    {
        "locale": {"LANG": "C"},
        "values": ["1番目の値 (Alt+1)", "2番目の値 (Alt+2)"],
        "units": ["1番目の値の単位", "2番目の値の単位"],
        "language": "言語",
        "panel": "JP",
    },
    {
        "locale": {"LANG": "en_US.UTF-8"},
        "values": ["Value 1 (Alt+1)", "Value 2 (Alt+2)"],
        "units": ["unit of the first value", "unit of the second value"],
        "language": "language",
        "panel": "US",
    },
]

failures = []


def expect(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def labelled_by(accessible):
    import pyatspi

    return [relation.getTarget(i)
            for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def shown_text(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def read_main_window(application, frame, expected):
    import pyatspi

    expect("application name", application.name, "tazmerin")
    expect("main window role", frame.getRoleName(), "frame")
    tree = list(descendants(frame))
    in_tree = {a.path for a in tree}

    boxes = [a for a in tree if a.getRole() == pyatspi.ROLE_TEXT]
    expect("value box names", [box.name for box in boxes], expected["values"])
    for box, name in zip(boxes, expected["values"]):
        captions = labelled_by(box)
        expect(f"{name}: labelled by", [c.name for c in captions], [name])
        # The caption is the hidden label that carries the box's access key:
        # reachable by the relation, never read on its own.
        for caption in captions:
            expect(f"{name}: caption role", caption.getRole(), pyatspi.ROLE_LABEL)
            expect(f"{name}: caption in the tree", caption.path in in_tree,
                   False)

    # The dimension list first, then one unit list beside each box. Over
    # AT-SPI a list's name is the unit it shows; its caption comes by relation.
    lists = [a for a in tree if a.getRole() == pyatspi.ROLE_COMBO_BOX]
    expect("lists", len(lists), 3)
    for unit_list, caption in zip(lists[1:], expected["units"]):
        expect(f"{caption}: labelled by", [c.name for c in labelled_by(unit_list)], [caption])
        shown = unit_list[0][0].name if unit_list.childCount and unit_list[0].childCount else None
        expect(f"{caption}: name", unit_list.name, shown)

    hidden = {"1", "2", "&1", "&2"}
    exposed = [(a.getRoleName(), a.name, shown_text(a)) for a in tree
               if a.name in hidden or shown_text(a) in hidden]
    expect("hidden labels exposed", exposed, [])

    panels = [a for a in tree if a.getRole() == pyatspi.ROLE_LABEL and a.name == expected["language"]]
    expect("language panels", len(panels), 1)
    expect("language panel text", [shown_text(p) for p in panels], [expected["panel"]])


def run_round(processes, environment, program, help_file, expected):
    with tempfile.TemporaryDirectory(prefix="taz-a11y-") as directory:
        shutil.copy(program, os.path.join(directory, "tazmerin"))
        shutil.copy(help_file, os.path.join(directory, "Tazmerin.hlp"))
        runtime = os.path.join(directory, "runtime")
        os.mkdir(runtime, 0o700)
        started = dict(environment, XDG_RUNTIME_DIR=runtime, QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **expected["locale"])
        program_process = processes.start([os.path.join(directory, "tazmerin")], env=started,
                                          cwd=tempfile.gettempdir())
        application, frame = wait_until("main window over AT-SPI",
                                        lambda: program_frame(program_process.pid))
        read_main_window(application, frame, expected)
        program_process.send_signal(signal.SIGTERM)
        try:
            expect("exit status after SIGTERM", program_process.wait(PATIENCE), 0)
        except subprocess.TimeoutExpired:
            failures.append(f"still running {PATIENCE} s after SIGTERM")
        expect("settings file written", os.path.exists(os.path.join(directory, "Tazmerin.ini")),
               True)


def main():
    program, help_file = sys.argv[1:3]
    environment = in_own_session_bus(__file__, "TAZ_A11Y_INNER")
    processes = Processes()
    runtime = tempfile.TemporaryDirectory(prefix="taz-a11y-bus-")
    # The accessibility bus's socket goes there, not into the home.
    environment["XDG_RUNTIME_DIR"] = runtime.name
    try:
        environment["DISPLAY"] = start_x_server(processes)
        os.environ["DISPLAY"] = environment["DISPLAY"]
        start_accessibility_bus(processes, environment)
        for expected in ROUNDS:
            before = len(failures)
            run_round(processes, environment, program, help_file, expected)
            for failure in failures[before:]:
                print(f"{expected['locale']}: {failure}", file=sys.stderr)
    finally:
        processes.end_all()
        runtime.cleanup()
    if failures:
        sys.exit(1)
    print("screen reader reads both languages as expected")


if __name__ == "__main__":
    main()
