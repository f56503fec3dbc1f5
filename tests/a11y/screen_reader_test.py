#!/usr/bin/python3
"""What a screen reader hears from the main window, read over AT-SPI.

Starts everything itself: a private session bus (dbus-run-session), an X
server, the accessibility bus and its registry, then the real program,
copied with its help file into a fresh directory, once for a first start in
the C locale (Japanese) and once in an English one. Each start is read
through pyatspi as Orca reads it, then ended by SIGTERM.

    python3 screen_reader_test.py PROGRAM HELP_FILE
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PATIENCE = 60  # seconds to wait for anything that should happen at once

ROUNDS = [
    {
        "locale": {"LANG": "C"},
        "values": ["1番目の値", "2番目の値"],
        "units": ["1番目の値の単位", "2番目の値の単位"],
        "language": "言語",
        "panel": "JP",
    },
    {
        "locale": {"LANG": "en_US.UTF-8"},
        "values": ["first value", "second value"],
        "units": ["unit of the first value", "unit of the second value"],
        "language": "language",
        "panel": "US",
    },
]

failures = []


def expect(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def wait_until(what, condition):
    """The condition's first true result, polled until the deadline."""
    deadline = time.monotonic() + PATIENCE
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"no {what} within {PATIENCE} s")
        time.sleep(0.05)


def adopt_orphans():
    """Makes this process the one that reaps what its children leave behind
    (the buses' daemons), so nothing outlives the test, not even a zombie."""
    PR_SET_CHILD_SUBREAPER = 36
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def reap_orphans():
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                time.sleep(0.05)
        except ChildProcessError:
            return


class Processes:
    """Children started in process groups of their own, all ended on exit."""

    def __init__(self):
        adopt_orphans()
        self.started = []

    def start(self, argv, **kwargs):
        process = subprocess.Popen(argv, start_new_session=True, stdin=subprocess.DEVNULL, **kwargs)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()
        reap_orphans()


def start_x_server(processes):
    read_end, write_end = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end],
    )
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + PATIENCE
    while not number.endswith(b"\n"):
        if not select.select([read_end], [], [], max(0, deadline - time.monotonic()))[0]:
            raise TimeoutError("Xvfb gave no display")
        byte = os.read(read_end, 1)
        if not byte:
            raise RuntimeError("Xvfb ended without a display")
        number += byte
    os.close(read_end)
    return ":" + number.decode().strip()


def has_owner(bus, name):
    from gi.repository import GLib

    reply = bus.call_sync(
        "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        GLib.Variant("(s)", (name,)), None, 0, -1, None)
    return reply.unpack()[0]


def start_accessibility_bus(processes, environment):
    from gi.repository import Gio

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=environment)
    wait_until("accessibility bus", lambda: has_owner(session, "org.a11y.Bus"))
    address = wait_until("accessibility bus address", lambda: session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, 0, -1,
        None).unpack()[0])
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    processes.start(["/usr/libexec/at-spi2-registryd"], env=environment)
    wait_until("accessibility registry", lambda: has_owner(bus, "org.a11y.atspi.Registry"))


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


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


def program_frame(pid):
    """The frame of the running program's application, once its window is up."""
    import pyatspi
    from gi.repository import GLib

    while GLib.MainContext.default().iteration(False):
        pass
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        for window in application:
            if window is None or window.name != "Tazmerin" or not window.childCount:
                continue
            # The splash has the same title and goes away: the main window is
            # the one with the value boxes.
            try:
                if any(a.getRole() == pyatspi.ROLE_TEXT for a in descendants(window)):
                    return application, window
            except GLib.Error:
                continue  # gone while it was read
    return None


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
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)  # a desktop's own bus, not ours
    if "TAZ_A11Y_INNER" not in os.environ:
        # Again, inside a session bus of its own; dbus-run-session leaves its
        # daemon unreaped, so this outer run stays to reap it.
        adopt_orphans()
        inner = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program, help_file],
            env=dict(os.environ, TAZ_A11Y_INNER="1"), stdin=subprocess.DEVNULL)
        reap_orphans()
        sys.exit(inner.returncode)
    environment = {k: v for k, v in os.environ.items()
                   if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "QT_QPA_PLATFORM",
                                                             "AT_SPI_BUS_ADDRESS",
                                                             "TAZ_A11Y_INNER")}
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
