"""What the screen-reader tests share: a private X server and AT-SPI bus,
children that never outlive the test, waiting for states, and finding the
program's main window over AT-SPI."""

import ctypes
import os
import select
import signal
import subprocess
import sys
import time

PATIENCE = 60  # seconds to wait for anything that should happen at once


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


def in_own_session_bus(script, marker):
    """Runs `script` again, with this process's arguments, inside a session
    bus of its own, and ends with its status; returns in that inner run.
    dbus-run-session leaves its daemon unreaped, so the outer run stays to
    reap it. Returns the environment for the program: no locale, platform,
    desktop accessibility bus or marker of ours."""
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)  # a desktop's own bus, not ours
    if marker not in os.environ:
        adopt_orphans()
        inner = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(script), *sys.argv[1:]],
            env=dict(os.environ, **{marker: "1"}), stdin=subprocess.DEVNULL)
        reap_orphans()
        sys.exit(inner.returncode)
    return {k: v for k, v in os.environ.items()
            if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "QT_QPA_PLATFORM",
                                                      "AT_SPI_BUS_ADDRESS", marker)}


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
    """An X server on a free display; a key held down is not repeated for an
    hour, so a test may hold one while it waits."""
    read_end, write_end = os.pipe()
    processes.start(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-ardelay", "3600000"],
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


def is_main_window(window):
    """The main window is the frame that holds the value boxes; the splash,
    also titled "Tazmerin", is neither."""
    import pyatspi

    if window.getRole() != pyatspi.ROLE_FRAME or window.name != "Tazmerin":
        return False
    boxes = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_TEXT]
    return len(boxes) == 2


def program_frame(pid):
    """The main window of the running program's application, once it is up.
    An object that vanishes while it is read (the splash goes away a moment
    after the main window appears) means: not there yet."""
    import pyatspi
    from gi.repository import GLib

    while GLib.MainContext.default().iteration(False):
        pass
    try:
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != pid:
                continue
            for window in application:
                if window is not None and is_main_window(window):
                    return application, window
    except GLib.Error:
        return None
    return None
