"""A private desktop for one test run.

A session owns a runtime folder of its own (XDG_RUNTIME_DIR, mode 0700), an X server with a
window manager (Xvfb and openbox) or a Wayland compositor (weston, headless, or in a window
of its own on Xvfb where a test clicks and types), a session bus
with the accessibility bus behind it, and every program started in it. Each of them leads a
process group of its own; close() ends the groups, and then looks for any process that still
carries the session's mark in its environment, so that nothing outlives the run unnoticed.
"""

import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from gi.repository import Gio, GLib

from velqorn_desktop.waiting import wait_for

# Every process started in a session carries VELQORN_DESKTOP_SESSION=<tag>/<folder>. The
# tag (VELQORN_DESKTOP_TAG, the build folder under CTest) lets a later check find what any
# session of that build left behind.
MARK_VARIABLE = "VELQORN_DESKTOP_SESSION"
HERE = os.path.dirname(os.path.abspath(__file__))
OPENBOX_CONFIG = os.path.join(os.path.dirname(HERE), "openbox-rc.xml")
SCREEN_SIZE = (1280, 1024)
# Below weston's output on the X screen: where the pointer leaves it (_hand_weston_the_pointer).
POINTER_STRIP = 64

# What the calling environment may carry that would lead a program to another desktop.
_FOREIGN_VARIABLES = (
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "WAYLAND_SOCKET",
    "XAUTHORITY",
    "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS",
    "XDG_RUNTIME_DIR",
    "XDG_SESSION_TYPE",
    "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION",
    "QT_QPA_PLATFORM",
    "QT_QPA_PLATFORMTHEME",
    "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
    "LC_ALL",
    "LANGUAGE",
)


def session_tag():
    return os.environ.get("VELQORN_DESKTOP_TAG", "velqorn")


def marked_processes(prefix):
    """The processes whose environment holds MARK_VARIABLE with a value starting with
    prefix, as (pid, command line) pairs. Processes that cannot be read are not ours."""
    needle = f"{MARK_VARIABLE}={prefix}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
            if not any(v.startswith(needle) for v in variables):
                continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        found.append((int(entry), command))
    return found


def _read_line(fd, timeout, what):
    """Reads one line that a child writes into the pipe fd (a display number, a bus
    address); gives up after timeout seconds."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise RuntimeError(f"{what} did not start within {timeout} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what} ended before it was ready")
        data += chunk
    return data.decode().strip()


class Session:
    def __init__(self, screen=SCREEN_SIZE):
        self.screen = screen
        self.folder = tempfile.mkdtemp(prefix="velqorn-desktop-")
        self.mark = f"{session_tag()}/{self.folder}"
        self.env = {k: v for k, v in os.environ.items() if k not in _FOREIGN_VARIABLES}
        self.env.update(
            {
                MARK_VARIABLE: self.mark,
                "XDG_RUNTIME_DIR": self.folder,
                "LANG": "C.UTF-8",
                "LC_ALL": "C.UTF-8",
            }
        )
        self.a11y_bus_address = None
        self._groups = []  # (name, Popen), each the leader of its own process group

    # ---- starting --------------------------------------------------------------------

    def spawn(self, name, args, env=None, pass_fds=(), cwd=None):
        """Starts args as the leader of a new process group, its output in <name>.log."""
        log = open(os.path.join(self.folder, f"{name}.log"), "ab")
        try:
            process = subprocess.Popen(
                args,
                env=env if env is not None else self.env,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=subprocess.STDOUT,
                pass_fds=pass_fds,
                cwd=cwd,
                start_new_session=True,
            )
        finally:
            log.close()
        self._groups.append((name, process))
        return process

    def describe(self, name):
        """Whether the session's process of that name runs, and the end of its log."""
        process = next((p for n, p in self._groups if n == name), None)
        if process is None:
            return f"{name} not started"
        code = process.poll()
        state = "running" if code is None else f"ended with exit code {code}"
        output = self.log(name)[-1000:].strip()
        return f"{name} {state}; its output: {output or '(none)'}"

    def log(self, name):
        path = os.path.join(self.folder, f"{name}.log")
        try:
            with open(path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return ""

    def _spawn_and_read(self, name, command, timeout=30):
        """Starts command(fd) and gives the line it writes into fd once it is ready (Xvfb
        its display number, dbus-daemon its address)."""
        read_end, write_end = os.pipe()
        try:
            self.spawn(name, command(write_end), pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            return _read_line(read_end, timeout, name)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def start_x11(self):
        """Xvfb on a display it picks itself, the session bus, and openbox."""
        self._start_xvfb()
        self._start_buses()
        self.spawn("openbox", ["openbox", "--config-file", OPENBOX_CONFIG, "--sm-disable"])
        wait_for(self._window_manager_runs, "openbox to manage the display", timeout=30,
                 seen=lambda: self.describe("openbox"))

    def start_wayland(self):
        """weston with its headless back end on a socket of its own, and the session bus."""
        self._start_weston("headless-backend.so")
        self._start_buses()

    def start_wayland_with_input(self):
        """weston with its x11 back end, its output a window on a private Xvfb, so that
        xdotool's clicks and keys reach it as a user's would; weston's debugging interface
        on, so that weston-debug can tell where its windows are; and the session bus. The
        output lies at the X screen's top left: a point of the screen is the same point of
        the output. weston draws with its CPU renderer whether or not Mesa's drivers are
        installed (a browser brings them), so that the desktop is the same everywhere."""
        self._start_xvfb(below=POINTER_STRIP)
        self._start_weston("x11-backend.so", "--use-pixman", "--debug")
        self._start_buses()
        self._hand_weston_the_pointer()

    def _hand_weston_the_pointer(self):
        """weston's x11 back end learns where the pointer is when it enters the output's
        window. On an idle machine the window can map under the pointer before weston
        listens, and then weston never hears of the pointer again: every click lands at
        the output's top left, on the panel's terminal launcher. So the pointer leaves the
        window, into a strip of the X screen below it, and comes back."""
        wait_for(self._weston_window_shows, "weston's output window on the X screen",
                 timeout=30)
        x = self.screen[0] // 2
        for y in (self.screen[1] + POINTER_STRIP // 2, self.screen[1] // 2):
            subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], env=self.env,
                           check=True)

    def _weston_window_shows(self):
        result = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                                capture_output=True, text=True)
        return '"Weston Compositor' in result.stdout

    def _start_xvfb(self, below=0):
        display = self._spawn_and_read(
            "xvfb", lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0",
                                f"{self.screen[0]}x{self.screen[1] + below}x24", "-nolisten",
                                "tcp", "-noreset"])
        self.env["DISPLAY"] = f":{display}"

    def _start_weston(self, backend, *options):
        socket = f"velqorn-{os.getpid()}"
        self.spawn(
            "weston",
            ["weston", f"--backend={backend}", f"--socket={socket}", "--idle-time=0",
             "--no-config", f"--width={self.screen[0]}", f"--height={self.screen[1]}",
             *options],
        )
        wait_for(lambda: os.path.exists(os.path.join(self.folder, socket)),
                 f"weston's socket {socket}", timeout=30, seen=lambda: self.log("weston")[-2000:])
        self.env["WAYLAND_DISPLAY"] = socket

    def _window_manager_runs(self):
        """openbox names itself (_NET_SUPPORTING_WM_CHECK) as soon as it holds the screen,
        then loads its theme and fonts, and publishes its list of clients, empty, last of
        all, just before it manages the first window."""
        result = subprocess.run(["xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK",
                                 "_NET_CLIENT_LIST"],
                                env=self.env, capture_output=True, text=True)
        values = dict(line.partition(":")[::2] for line in result.stdout.splitlines())
        return result.returncode == 0 and all(
            "window id" in values.get(name, "")
            for name in ("_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST"))

    def _start_buses(self):
        address = self._spawn_and_read(
            "dbus", lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The driver itself talks to this desktop's buses (the accessibility library reads
        # these variables when it first connects), and to no other desktop's.
        for name in _FOREIGN_VARIABLES:
            os.environ.pop(name, None)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if name in self.env:
                os.environ[name] = self.env[name]
        # A program joins the accessibility bus only if it exists when the program starts:
        # asking for its address starts it now.
        connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )
        reply = connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                     "GetAddress", None, GLib.VariantType("(s)"),
                                     Gio.DBusCallFlags.NONE, 30000, None)
        self.a11y_bus_address = reply.unpack()[0]
        connection.close_sync(None)

    # ---- ending ------------------------------------------------------------------------

    def end(self, process, timeout=10):
        """Ends the process group that process leads: SIGTERM, then SIGKILL."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout)
                break
            except subprocess.TimeoutExpired:
                continue
        process.wait()

    def close(self):
        """Ends every process group of the session, newest first, and removes the folder.
        Gives the processes with the session's mark that were still there afterwards (and
        had to be killed), which a test reports as a failure."""
        for _, process in reversed(self._groups):
            self.end(process)
        self._groups.clear()
        # Members of a group whose leader went first still end on their signal; give them
        # a moment, then kill what is left.
        try:
            wait_for(lambda: not marked_processes(self.mark), "the session's processes to end",
                     timeout=5)
            leftovers = []
        except AssertionError:
            leftovers = marked_processes(self.mark)
            for pid, _ in leftovers:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        shutil.rmtree(self.folder, ignore_errors=True)
        return leftovers
